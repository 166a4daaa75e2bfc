#include "Brenvik/Testing/Temporary_folder.h"

#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <iterator>

namespace fs = boost::filesystem;

namespace Brenvik::Testing
{

Temporary_folder::Temporary_folder() : Temporary_folder(fs::temp_directory_path()) {}

Temporary_folder::Temporary_folder(const fs::path& parent)
    : path_(parent / fs::unique_path("brenvik-test-%%%%-%%%%-%%%%"))
{
    fs::create_directories(path_);
}

Temporary_folder::~Temporary_folder()
{
    boost::system::error_code ignored;
    fs::remove_all(path_, ignored);
}

QString Temporary_folder::qt_path(const std::string& relative) const
{
    return QString::fromStdString((relative.empty() ? path_ : path_ / relative).string());
}

fs::path Temporary_folder::write(const std::string& relative, const std::string& text) const
{
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file.string(), std::ios::binary) << text;
    return file;
}

std::string Temporary_folder::read(const fs::path& file)
{
    std::ifstream stream(file.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

} // namespace Brenvik::Testing
