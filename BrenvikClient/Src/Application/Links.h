#pragma once

#include <boost/filesystem/path.hpp>

// Whether path is a symbolic link whose target cannot be reached: it leads to no file or into a
// loop. Never throws.
bool is_link_that_leads_nowhere(const boost::filesystem::path& path);
