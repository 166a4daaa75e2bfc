#include "Generator.h"

#include <Brenvik/Schema/Results_schema.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>

namespace Brenvik
{
namespace Generator
{

Generation_summary generate_database(const Generator_options& options)
{
    namespace fs = boost::filesystem;
    const fs::path output = output_path(options);
    if (fs::exists(output) && !options.force)
        throw Output_exists_error("\"" + output.string() + "\" exists; give --force to replace it");
    if (fs::is_directory(output))
        throw Output_exists_error("\"" + output.string() + "\" is a folder");
    const fs::path partial = output.string() + ".partial";
    fs::remove(partial);
    try
    {
        Generation_summary summary;
        {
            Kovra::SQLite::Database db(partial);
            // The file is renamed into place only when complete, so no journal is needed.
            Kovra::SQLite::step(db, "PRAGMA journal_mode = OFF");
            Kovra::SQLite::step(db, "PRAGMA synchronous = OFF");
            Kovra::SQLite::step(db, "PRAGMA cache_size = -65536");
            // No ANALYZE: the schema's indexes serve the program's queries best without statistics.
            summary = fill_database(db, options.size, options.seed);
        }
        fs::rename(partial, output);
        return summary;
    }
    catch (...)
    {
        boost::system::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

} // namespace Generator
} // namespace Brenvik
