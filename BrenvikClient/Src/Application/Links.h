#pragma once

#include <boost/filesystem/path.hpp>

#include <string>

// Whether path is a symbolic link whose target cannot be reached: it leads to no file or into a
// loop. Never throws.
bool is_link_that_leads_nowhere(const boost::filesystem::path& path);

// What is at path when it is neither a regular file nor missing, in words: "a folder", "a link to
// "<target>"" (a link is not followed), "a named pipe", "a socket", "a device"; empty for a regular
// file, a missing one and one that cannot be looked at. Never throws.
std::string irregular_kind(const boost::filesystem::path& path);
