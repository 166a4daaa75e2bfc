#pragma once

#include <boost/filesystem/path.hpp>

#include <string>
#include <vector>

namespace Kovra::Filesystem
{

// Full path of the running executable.
boost::filesystem::path module_path();

// Appends the whole content of the file to bytes.
// Throws boost::filesystem::filesystem_error (with the path and the system error) on failure.
void load_file(const boost::filesystem::path& path, std::vector<char>* bytes);

// Makes bytes the whole content of the file, atomically: a temporary file in the same
// folder is written, flushed and renamed over the target, so a failure never leaves a
// half-written file. The folder must exist.
// Throws boost::filesystem::filesystem_error (with the path and the system error) on failure.
void save_file(const boost::filesystem::path& path, const std::string& bytes);

} // namespace Kovra::Filesystem
