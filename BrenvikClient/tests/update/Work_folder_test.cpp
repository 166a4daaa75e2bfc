/*
 * Checks Work_folder: each one is a new folder made directly in an existing parent, named with a
 * "Brenvik-" prefix and open to its owner alone, and removed with its contents either by remove()
 * or at destruction.
 */
#include "Update/Work_folder.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;
using Update::Work_folder;

TEST(Update_work_folder, is_private_and_unique)
{
    Temporary_folder parent;
    Work_folder first(parent.path());
    Work_folder second(parent.path());
    EXPECT_NE(first.path(), second.path());
    for (const Work_folder* folder : {&first, &second})
    {
        EXPECT_EQ(folder->path().parent_path(), parent.path());
        EXPECT_EQ(folder->path().filename().string().rfind("Brenvik-", 0), 0u);
        struct stat status;
        ASSERT_EQ(::stat(folder->path().c_str(), &status), 0);
        // Masking with 07777 keeps the set-id and sticky bits, so they must be clear too, not only
        // the group and other bits.
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
}

TEST(Update_work_folder, goes_with_its_contents_but_not_what_links_point_to)
{
    Temporary_folder parent;
    parent.write("kept/file.txt", "kept");
    fs::path removed_at_destruction;
    {
        Work_folder folder(parent.path());
        removed_at_destruction = folder.path();
        Work_folder early(parent.path());
        fs::create_directories(early.path() / "package" / "sub");
        // Temporary_folder::write takes a path relative to its own folder, hence the path through
        // the work folder made relative to the parent.
        parent.write(fs::relative(early.path(), parent.path()).string() + "/package/sub/a.txt", "a");
        fs::create_symlink(parent.path() / "kept", early.path() / "link");
        // The link inside is removed itself; the folder it points to, and the file in it, must
        // survive, as the last check shows.
        early.remove();
        EXPECT_FALSE(fs::exists(early.path()));
        EXPECT_TRUE(early.is_removed());
        // A second remove() on a removed folder must do nothing and not throw, and must leave the
        // sibling folder alone.
        early.remove();
        EXPECT_TRUE(fs::exists(folder.path()));
    }
    EXPECT_FALSE(fs::exists(removed_at_destruction));
    EXPECT_EQ(Temporary_folder::read(parent.path() / "kept" / "file.txt"), "kept");
}

TEST(Update_work_folder, a_missing_parent_throws)
{
    Temporary_folder parent;
    // The constructor does not create the parent, so the filesystem error reaches the caller.
    EXPECT_THROW(Work_folder(parent.path() / "missing"), fs::filesystem_error);
}

} // namespace
