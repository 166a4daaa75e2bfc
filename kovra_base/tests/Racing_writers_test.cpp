// What another process may do meanwhile never costs a file that is there: a copy that finds its
// name taken leaves what took it, and a clean-up keeps a temporary that it cannot tell from a
// live writer's.
#include "Kovra/Filesystem.h"

#include <Brenvik/Testing/File_system_faults.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace fs = boost::filesystem;
using Brenvik::Testing::Faults;
using Brenvik::Testing::File_system_faults;
using Brenvik::Testing::Temporary_folder;

namespace
{

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A regular file's content, or what else stands at path.
std::string what_is_at(const fs::path& path)
{
    switch (fs::symlink_status(path).type())
    {
    case fs::regular_file:
        return Temporary_folder::read(path);
    case fs::symlink_file:
        return "a link";
    case fs::directory_file:
        return "a folder";
    default:
        return "something else";
    }
}

TEST(Copy_when_missing, never_replaces_what_takes_the_name_while_it_copies)
{
    const struct
    {
        const char* name;
        bool without_rename_noreplace; // the file system names a copy by a second name
        // What takes the name just before the copy would, in the folder; null: nothing does.
        std::function<void(const Temporary_folder&)> meanwhile;
        const char* left; // what_is_at the name in the end
    } cases[] = {
        {"nothing", false, nullptr, "shipped"},
        {"nothing_on_a_file_system_without_rename_noreplace", true, nullptr, "shipped"},
        {"a_file", false, [](const Temporary_folder& folder) { folder.write("copy.db", "theirs"); },
         "theirs"},
        {"a_file_on_a_file_system_without_rename_noreplace", true,
         [](const Temporary_folder& folder) { folder.write("copy.db", "theirs"); }, "theirs"},
        {"a_link_that_leads_nowhere", false,
         [](const Temporary_folder& folder)
         { fs::create_symlink(folder.path() / "nowhere" / "copy.db", folder.path() / "copy.db"); },
         "a link"},
        {"a_folder_on_a_file_system_without_rename_noreplace", true,
         [](const Temporary_folder& folder) { fs::create_directory(folder.path() / "copy.db"); }, "a folder"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Temporary_folder folder;
        const fs::path source = folder.write("source.db", "shipped");
        const fs::path target = folder.path() / "copy.db";
        Faults faults;
        faults.no_rename_without_replacing = c.without_rename_noreplace;
        faults.naming_file = "copy.db";
        if (c.meanwhile)
            faults.before_naming = [&] { c.meanwhile(folder); };
        bool copied = false;
        {
            const File_system_faults on(faults);
            copied = Kovra::Filesystem::copy_file_when_missing(source, target);
        }

        EXPECT_EQ(copied, !c.meanwhile);
        EXPECT_EQ(what_is_at(target), c.left);
        EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"copy.db", "source.db"}));
    }
}

TEST(Copy_when_missing, copies_nothing_when_the_name_is_taken_already)
{
    const Temporary_folder folder;
    const fs::path source = folder.write("source.db", "shipped");
    fs::create_symlink(folder.path() / "unmounted" / "copy.db", folder.path() / "copy.db");
    EXPECT_FALSE(Kovra::Filesystem::copy_file_when_missing(source, folder.path() / "copy.db"));
    EXPECT_EQ(what_is_at(folder.path() / "copy.db"), "a link");
    EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"copy.db", "source.db"}));
}

TEST(Leftover_temporaries, are_kept_when_their_lock_cannot_be_taken)
{
    const Temporary_folder folder;
    folder.write("x.xml.tmp0123abcd", "part");
    {
        Faults faults;
        faults.no_file_locks = true;
        const File_system_faults on(faults);
        Kovra::Filesystem::remove_leftover_temporaries(folder.path() / "x.xml");
    }
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"x.xml.tmp0123abcd"});

    Kovra::Filesystem::remove_leftover_temporaries(folder.path() / "x.xml");
    EXPECT_TRUE(names_in(folder.path()).empty());
}

} // namespace
