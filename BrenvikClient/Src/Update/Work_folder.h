#pragma once

#include <boost/filesystem/path.hpp>

namespace Update
{

// A private folder for the downloads of one update: made with a unique name, readable and
// writable by the user only (mode 0700), removed with its contents by remove() or at the latest
// at destruction. Two running programs never share one. Neither copyable nor assignable.
class Work_folder
{
public:
    // Makes "Brenvik-" and six random characters in parent (the system's temporary folder when
    // empty, which honours TMPDIR). Throws boost::filesystem::filesystem_error when it cannot.
    explicit Work_folder(const boost::filesystem::path& parent = {});
    ~Work_folder();

    Work_folder(const Work_folder&) = delete;
    Work_folder& operator=(const Work_folder&) = delete;

    const boost::filesystem::path& path() const;

    // Removes the folder and everything in it (symbolic links are removed, never followed).
    // Only the first call does anything; a failure is logged as a warning. Never throws.
    void remove() noexcept;
    bool is_removed() const;

private:
    boost::filesystem::path path_;
    bool removed_ = false;
};

} // namespace Update
