#pragma once

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brenvik
{
namespace Generator
{

enum class Database_size
{
    demo,
    full
};

struct Generator_options
{
    Database_size size = Database_size::demo;
    std::uint64_t seed = 2014;
    boost::filesystem::path output; // empty: "Brenvik_demo.db" or "Brenvik_full.db" in the current folder
    bool force = false;             // replace an existing output file
    bool help = false;
};

// A command line that cannot be understood; what() says why.
class Usage_error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Throws Usage_error.
Generator_options parse_command_line(const std::vector<std::string>& arguments);

std::string usage_text();

// The output path the options name, with the default filled in.
boost::filesystem::path output_path(const Generator_options& options);

} // namespace Generator
} // namespace Brenvik
