#pragma once

#include <boost/filesystem/path.hpp>

#include <QString>

#include <string>

namespace Brenvik::Testing
{

// A fresh folder under parent (the system's temporary folder, TMPDIR, unless given), removed with
// its contents at destruction. Throws boost::filesystem::filesystem_error when it cannot be made.
class Temporary_folder
{
public:
    Temporary_folder();
    explicit Temporary_folder(const boost::filesystem::path& parent);
    ~Temporary_folder();
    Temporary_folder(const Temporary_folder&) = delete;
    Temporary_folder& operator=(const Temporary_folder&) = delete;

    const boost::filesystem::path& path() const { return path_; }
    // The folder, or relative inside it, as Qt names files.
    QString qt_path(const std::string& relative = std::string()) const;

    // Writes text as the whole file (its folders are made); returns its path.
    boost::filesystem::path write(const std::string& relative, const std::string& text) const;

    // The whole content of file; "" when it cannot be read.
    static std::string read(const boost::filesystem::path& file);

private:
    boost::filesystem::path path_;
};

} // namespace Brenvik::Testing
