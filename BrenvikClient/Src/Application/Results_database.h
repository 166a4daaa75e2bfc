#pragma once

#include <boost/filesystem/path.hpp>

#include <chrono>
#include <memory>

class Data_source;

// How long start-up may take to check the results database and read its version (waiting for
// another connection's lock included) before it gives up.
inline constexpr std::chrono::seconds version_read_limit{10};

// Opens the results database for start-up, checks that its Master is a table and reads the
// version, so that a file SQLite cannot read (a truncated copy, an empty file, anything but a
// results database) is found at once and not by the first page that queries it; what takes
// longer than read_limit (a Master replaced by a view that never ends) is stopped. Throws
// std::runtime_error with a message for the user that names the file: it is missing, is a folder,
// a link that leads to no file or not a regular file, cannot be opened, or cannot be read, and
// why. It cannot be opened either where SQLite's journal, write-ahead log or shared memory beside
// it (its name and "-journal", "-wal" or "-shm") is anything but a regular file: SQLite would wait
// on a named pipe there and does not follow a link there; the message names that file, and both
// are left as they are. Only where the file is no database, a damaged one or one without a Master
// table, and restored_when_removed (the next start copies the demo database in place of a missing
// one), the message says to remove the file; a lock that another program holds past
// BrenvikLib::busy_timeout, a read error or the time limit say that the file was left as it is.
std::unique_ptr<Data_source> open_results_database(const boost::filesystem::path& path,
                                                   bool restored_when_removed,
                                                   std::chrono::milliseconds read_limit = version_read_limit);
