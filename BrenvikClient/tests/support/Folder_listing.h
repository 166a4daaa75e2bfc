#pragma once

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <set>
#include <string>

// Every path below folder, relative, "/"-separated; folders end with "/". Links are not followed.
inline std::set<std::string> folder_listing(const boost::filesystem::path& folder)
{
    std::set<std::string> paths;
    for (boost::filesystem::recursive_directory_iterator entry(folder), end; entry != end; ++entry)
    {
        std::string relative = entry->path().lexically_relative(folder).generic_string();
        if (boost::filesystem::is_directory(entry->symlink_status()))
            relative += '/';
        paths.insert(relative);
    }
    return paths;
}
