#include "Generator.h"

#include <Kovra/SQLite/Error.h>

#include <boost/filesystem/operations.hpp>

#include <chrono>
#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace Brenvik::Generator;
    Generator_options options;
    try
    {
        options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const Usage_error& error)
    {
        std::cerr << "brenvik_generate_db: " << error.what() << "\n" << usage_text();
        return 2;
    }
    if (options.help)
    {
        std::cout << usage_text();
        return 0;
    }
    try
    {
        const auto start = std::chrono::steady_clock::now();
        const Generation_summary summary = generate_database(options);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::cout << "Wrote " << output_path(options).string() << ": " << summary.seasons << " seasons, "
                  << summary.athletes << " athletes, " << summary.races << " races, " << summary.entries
                  << " race entries, " << summary.loops << " loops (seed " << options.seed << ", "
                  << elapsed.count() << " s)\n";
        return 0;
    }
    catch (const Output_exists_error& error)
    {
        std::cerr << "brenvik_generate_db: " << error.what() << "\n";
        return 1;
    }
    catch (const Kovra::SQLite::Error& error)
    {
        std::cerr << "brenvik_generate_db: database error " << error.code() << ": " << error.what() << "\n";
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_generate_db: " << error.what() << "\n";
        return 1;
    }
}
