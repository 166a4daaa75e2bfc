/*
 * Creates a uniquely named private folder with mkdtemp and removes it with all its contents,
 * either through remove() or in the destructor; removed_ limits the removal to one attempt.
 */
#include "Update/Work_folder.h"

#include <boost/filesystem/operations.hpp>

#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace Update
{

Work_folder::Work_folder(const fs::path& parent)
{
    const fs::path folder = parent.empty() ? fs::temp_directory_path() : parent;
    std::string pattern = (folder / "Brenvik-XXXXXX").string();
    // mkdtemp rewrites the six X's in place, so it needs a writable, NUL-terminated copy of the
    // pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder with mode 0700 under a name no other process holds.
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error("Cannot make the update's work folder", folder,
                                   boost::system::error_code(errno, boost::system::generic_category()));
    path_ = fs::path(name.data());
}

Work_folder::~Work_folder()
{
    remove();
}

const fs::path& Work_folder::path() const
{
    return path_;
}

void Work_folder::remove() noexcept
{
    if (removed_)
        return;
    // Set before the attempt, so a failed removal is logged once and the destructor does not try
    // again.
    removed_ = true;
    boost::system::error_code error;
    // The error_code overload reports a failure instead of throwing, which keeps remove()
    // noexcept.
    fs::remove_all(path_, error);
    if (error)
        qWarning("The update's work folder %s was not removed: %s", path_.string().c_str(),
                 error.message().c_str());
}

bool Work_folder::is_removed() const
{
    return removed_;
}

} // namespace Update
