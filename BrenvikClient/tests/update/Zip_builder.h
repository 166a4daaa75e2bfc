#pragma once

#include <boost/filesystem/path.hpp>

#include <string>
#include <vector>

// Builds small ZIP archives for the tests, hostile ones included: names are written as given.
class Zip_builder
{
public:
    // A regular file, deflated unless stored is true.
    Zip_builder& file(const std::string& name, const std::string& content, bool stored = false);
    // A folder entry (the name should end with "/").
    Zip_builder& folder(const std::string& name);
    // A symbolic link entry pointing to target (Unix attributes).
    Zip_builder& symlink(const std::string& name, const std::string& target);

    // Writes the archive (the folder must exist).
    void write(const boost::filesystem::path& path) const;
    // The archive's bytes.
    std::string bytes() const;

private:
    struct Entry
    {
        enum class Kind
        {
            file,
            folder,
            symlink
        } kind;
        std::string name;
        std::string content;
        bool stored;
    };
    std::vector<Entry> entries;
};
