/*
 * Turns the program's argument list into Generator_options, and supplies the usage text and the
 * output file name with its default filled in. parse_command_line reads the arguments from left to
 * right and hands the values of --size and --seed to the two parsers in the anonymous namespace.
 * Every failure is a Usage_error whose message names the argument at fault. output_path runs after
 * parsing, so the default name follows whatever --size ended up as.
 */
#include "Generator_options.h"

namespace Brenvik
{
namespace Generator
{

namespace
{

std::uint64_t parse_seed(const std::string& text)
{
    // Only plain digits get through. std::stoull on its own would skip leading spaces and accept a
    // sign, turning "-1" into the largest value, so " 5", "+5" and "-1" are all rejected here.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        throw Usage_error("--seed needs a non-negative integer, not \"" + text + "\"");
    try
    {
        return std::stoull(text);
    }
    catch (const std::out_of_range&)
    {
        throw Usage_error("--seed " + text + " is too large");
    }
}

Database_size parse_size(const std::string& text)
{
    if (text == "demo")
        return Database_size::demo;
    if (text == "full")
        return Database_size::full;
    throw Usage_error("--size must be demo or full, not \"" + text + "\"");
}

} // namespace

Generator_options parse_command_line(const std::vector<std::string>& arguments)
{
    Generator_options options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        // Takes the next argument as this option's value and moves i past it, so that value is
        // never read as an option. An option given as the last argument throws.
        auto value = [&]() -> const std::string&
        {
            if (i + 1 >= arguments.size())
                throw Usage_error(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--size")
            options.size = parse_size(value());
        else if (argument == "--seed")
            options.seed = parse_seed(value());
        else if (argument == "--output" || argument == "-o")
        {
            options.output = value();
            if (options.output.empty())
                throw Usage_error(argument + " needs a path");
        }
        else if (argument == "--force")
            options.force = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else
            throw Usage_error("unknown argument \"" + argument + "\"");
    }
    return options;
}

std::string usage_text()
{
    return "Usage: brenvik_generate_db [--size demo|full] [--seed N] [--output PATH] [--force]\n"
           "Writes a results database of fictional athletes, deterministic for a given seed.\n"
           "  --size demo   about ten seasons up to 2014 (default)\n"
           "  --size full   about forty seasons: some 6,000 races, 600,000 entries, 3 million loops\n"
           "  --seed N      the random seed (default 2014)\n"
           "  --output PATH the database file (default Brenvik_demo.db or Brenvik_full.db)\n"
           "  --force       replace PATH when it exists (otherwise an existing file is an error)\n";
}

boost::filesystem::path output_path(const Generator_options& options)
{
    if (!options.output.empty())
        return options.output;
    return options.size == Database_size::full ? "Brenvik_full.db" : "Brenvik_demo.db";
}

} // namespace Generator
} // namespace Brenvik
