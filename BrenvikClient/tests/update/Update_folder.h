#pragma once

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

// A fresh folder under the system's temporary folder, removed with its contents at destruction.
class Update_folder
{
public:
    Update_folder()
        : path_(boost::filesystem::temp_directory_path() /
                boost::filesystem::unique_path("brenvik-update-%%%%-%%%%"))
    {
        boost::filesystem::create_directories(path_);
    }
    ~Update_folder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path_, ignored);
    }
    Update_folder(const Update_folder&) = delete;
    Update_folder& operator=(const Update_folder&) = delete;

    const boost::filesystem::path& path() const { return path_; }

    // Writes bytes as the whole file (folders are made); returns its path.
    boost::filesystem::path write(const std::string& relative, const std::string& bytes) const
    {
        const boost::filesystem::path file = path_ / relative;
        boost::filesystem::create_directories(file.parent_path());
        std::ofstream(file.string(), std::ios::binary) << bytes;
        return file;
    }

    static std::string read(const boost::filesystem::path& file)
    {
        std::ifstream stream(file.string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    // Every path below the folder, relative, "/"-separated; folders end with "/". Links are not
    // followed.
    std::set<std::string> listing() const
    {
        std::set<std::string> paths;
        for (boost::filesystem::recursive_directory_iterator entry(path_), end; entry != end; ++entry)
        {
            std::string relative = entry->path().lexically_relative(path_).generic_string();
            if (boost::filesystem::is_directory(entry->symlink_status()))
                relative += '/';
            paths.insert(relative);
        }
        return paths;
    }

private:
    boost::filesystem::path path_;
};
