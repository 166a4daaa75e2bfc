#pragma once

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <fstream>
#include <string>

// A fresh folder under parent (the system's temporary folder unless given), removed with its
// contents at destruction.
class Temporary_folder
{
public:
    explicit Temporary_folder(
        const boost::filesystem::path& parent = boost::filesystem::temp_directory_path())
        : path_(parent / boost::filesystem::unique_path("brenvik-core-%%%%-%%%%"))
    {
        boost::filesystem::create_directories(path_);
    }
    ~Temporary_folder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path_, ignored);
    }
    Temporary_folder(const Temporary_folder&) = delete;
    Temporary_folder& operator=(const Temporary_folder&) = delete;

    const boost::filesystem::path& path() const { return path_; }

    // Writes text as the whole file (folders are created); returns its path.
    boost::filesystem::path write(const std::string& relative, const std::string& text) const
    {
        const boost::filesystem::path file = path_ / relative;
        boost::filesystem::create_directories(file.parent_path());
        std::ofstream(file.string(), std::ios::binary) << text;
        return file;
    }

    static std::string read(const boost::filesystem::path& file)
    {
        std::ifstream stream(file.string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

private:
    boost::filesystem::path path_;
};
