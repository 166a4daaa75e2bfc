#pragma once

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <cstdint>

namespace Fuzz
{

// A fresh folder of the process under the system's temporary folder, removed at exit.
const boost::filesystem::path& scratch_folder();

// Makes the bytes the whole content of path (its folder is created).
void write_file(const boost::filesystem::path& path, const std::uint8_t* data, std::size_t size);

// Empties the folder, creating it when missing.
void empty_folder(const boost::filesystem::path& folder);

// Drops Qt's log messages (the loaders warn about every bad input).
void silence_qt_messages();

// Ends the run with a message when a property does not hold.
[[noreturn]] void fail(const char* what, const char* file, int line);

} // namespace Fuzz

#define FUZZ_CHECK(condition)                                                                                \
    do                                                                                                       \
    {                                                                                                        \
        if (!(condition))                                                                                    \
            Fuzz::fail(#condition, __FILE__, __LINE__);                                                      \
    } while (false)
