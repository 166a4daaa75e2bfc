#pragma once

#include "Generator_options.h"

#include <cstdint>
#include <stdexcept>

namespace Kovra
{
namespace SQLite
{
class Database;
}
} // namespace Kovra

namespace Brenvik
{
namespace Generator
{

struct Generation_summary
{
    int seasons = 0;
    int athletes = 0;
    int races = 0;
    long long entries = 0;
    long long loops = 0;
};

// The output file exists and replacing it was not asked for.
class Output_exists_error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Fills an empty database with the schema, the dictionaries and a results history of the size,
// deterministic for the seed. Runs in one transaction. Throws Kovra::SQLite::Error.
Generation_summary fill_database(Kovra::SQLite::Database& db, Database_size size, std::uint64_t seed);

// Writes a new database file at output_path(options): builds it beside the target under the name
// "<output>.partial" and renames it into place only when complete, so a failure leaves no broken
// file and an existing file is kept. Throws Output_exists_error when the output exists and
// options.force is false, Kovra::SQLite::Error, or boost::filesystem::filesystem_error.
Generation_summary generate_database(const Generator_options& options);

} // namespace Generator
} // namespace Brenvik
