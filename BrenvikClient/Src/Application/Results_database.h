#pragma once

#include <boost/filesystem/path.hpp>

#include <memory>

class Data_source;

// Opens the results database for start-up and reads its version, so that a file SQLite cannot
// read (a truncated copy, an empty file, anything but a results database) is found at once and
// not by the first page that queries it. Throws std::runtime_error with a message for the user
// that names the file: it is missing, is a folder or not a regular file, cannot be opened, or
// cannot be read. For the last, when restored_when_removed (the next start copies the demo
// database in place of a missing one), the message says to remove the file.
std::unique_ptr<Data_source> open_results_database(const boost::filesystem::path& path,
                                                   bool restored_when_removed);
