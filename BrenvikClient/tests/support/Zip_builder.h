#pragma once

#include "Zip_files.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/path.hpp>

#include <QFile>

#include <string>
#include <vector>

// An archive's entries listed one call after the other, written with Zip_files; names are taken
// as given, so hostile archives can be made too.
//     Zip_builder().folder("sub/").file("sub/a.txt", "a").symlink("link", "/etc").write(path);
class Zip_builder
{
public:
    // A regular file, deflated unless stored is true.
    Zip_builder& file(const std::string& name, const std::string& content, bool stored = false)
    {
        entries.push_back({name, QByteArray::fromStdString(content), 0100644, stored});
        return *this;
    }
    // A folder entry (the name ends with "/").
    Zip_builder& folder(const std::string& name)
    {
        entries.push_back({name, QByteArray(), 040755, false});
        return *this;
    }
    // A symbolic link to target.
    Zip_builder& symlink(const std::string& name, const std::string& target)
    {
        entries.push_back({name, QByteArray::fromStdString(target), 0120777, true});
        return *this;
    }

    // Writes the archive (its folder must exist; an archive needs an entry).
    void write(const boost::filesystem::path& path) const
    {
        Zip_files::write(QFile::decodeName(QByteArray::fromStdString(path.string())), entries);
    }

    // The archive's bytes.
    std::string bytes() const
    {
        const Brenvik::Testing::Temporary_folder scratch;
        write(scratch.path() / "archive.zip");
        return Brenvik::Testing::Temporary_folder::read(scratch.path() / "archive.zip");
    }

private:
    std::vector<Zip_files::Entry> entries;
};
