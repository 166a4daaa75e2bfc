/*
 * Tests prepare_user_folder, which seeds a per-user folder from the Data folder beside the program
 * with the nation codes, the database and the localization files, and makes a Charts folder. Files
 * already present, including links that lead nowhere, are kept. A copy cut short leaves no part of
 * its file, and on the next run leftovers named after a seeded file plus ".tmp" and eight hex
 * digits are removed. Seeding runs under a Seeding_lock in the user folder, which is waited for up
 * to a given time, and a developer layout is left alone.
 */
#include "Application/User_folder.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/File_size_limit.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;

class User_folder_test : public ::testing::Test
{
protected:
    // The program folder is bin and the home folder is home; the user folder lies below home.
    User_folder_test() : layout(make_folder_layout(folder.path() / "bin", folder.path() / "home"))
    {
        folder.write("bin/Data/Nations.xml", "shipped nations");
        folder.write("bin/Data/Brenvik.db", "shipped database");
        folder.write("bin/Data/Localization/Form_main_ru.qm", "shipped qm");
        folder.write("bin/Data/Localization/Place_name_ru.xml", "shipped places");
    }

    Temporary_folder folder;
    Folder_layout layout;
};

TEST_F(User_folder_test, fresh_user_folder_gets_everything_shipped)
{
    prepare_user_folder(layout);

    EXPECT_EQ(Temporary_folder::read(layout.user_dir / "Nations.xml"), "shipped nations");
    EXPECT_EQ(Temporary_folder::read(layout.database_path), "shipped database");
    EXPECT_EQ(Temporary_folder::read(layout.localization_dir / "Form_main_ru.qm"), "shipped qm");
    EXPECT_EQ(Temporary_folder::read(layout.localization_dir / "Place_name_ru.xml"), "shipped places");
    EXPECT_TRUE(fs::is_directory(layout.charts_dir));
}

// The existing files are kept as they are, while the qm file that is missing is still copied.
TEST_F(User_folder_test, existing_files_are_never_overwritten)
{
    folder.write("home/Brenvik/Nations.xml", "user nations");
    folder.write("home/Brenvik/Brenvik.db", "user database");
    folder.write("home/Brenvik/Localization/Place_name_ru.xml", "updated places");

    prepare_user_folder(layout);

    EXPECT_EQ(Temporary_folder::read(layout.user_dir / "Nations.xml"), "user nations");
    EXPECT_EQ(Temporary_folder::read(layout.database_path), "user database");
    EXPECT_EQ(Temporary_folder::read(layout.localization_dir / "Place_name_ru.xml"), "updated places");
    EXPECT_EQ(Temporary_folder::read(layout.localization_dir / "Form_main_ru.qm"), "shipped qm");
}

TEST_F(User_folder_test, an_interrupted_copy_leaves_no_part_of_the_file_and_the_next_start_copies_it_whole)
{
    // A file of 64 KiB under a limit of 32 KiB fails partway through its copy.
    const std::string database(64 * 1024, 'd');
    folder.write("bin/Data/Brenvik.db", database);
    {
        // The lock file and the nation codes fit, the database does not.
        const Brenvik::Testing::File_size_limit limit(database.size() / 2);
        EXPECT_THROW(prepare_user_folder(layout), fs::filesystem_error);
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(layout.user_dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only Charts, Localization and Nations.xml remain: no database, no temporary file and no lock
    // file.
    EXPECT_EQ(names, (std::vector<std::string>{"Charts", "Localization", "Nations.xml"}));

    // The next run copies the database whole.
    prepare_user_folder(layout);
    EXPECT_EQ(Temporary_folder::read(layout.database_path), database);
}

TEST_F(User_folder_test, leftovers_of_an_interrupted_seeding_are_removed_and_nothing_else)
{
    const struct
    {
        const char* file; // below home/Brenvik
        bool removed;
    } cases[] = {
        {"Brenvik.db.tmp0123abcd", true},
        {"Nations.xml.tmp89abcdef", true},
        {"Localization/Place_name_ru.xml.tmpdeadbeef", true},
        {"Options.xml.tmp0123abcd", false},               // not seeded
        {"Localization/Other_ru.xml.tmp0123abcd", false}, // not shipped
        {"Brenvik.db.tmp0123", false},                    // not a temporary's name
        {"Brenvik.db.tmp0123abcd.part", false},
    };
    for (const auto& c : cases)
        folder.write(std::string("home/Brenvik/") + c.file, "part");

    prepare_user_folder(layout);

    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(layout.user_dir / c.file), !c.removed) << c.file;
    // Once its leftover is gone, the shipped database is still copied in.
    EXPECT_EQ(Temporary_folder::read(layout.database_path), "shipped database");
    EXPECT_EQ(Temporary_folder::read(layout.localization_dir / "Place_name_ru.xml"), "shipped places");
}

TEST_F(User_folder_test, a_start_seeds_only_under_the_lock_and_gives_up_when_another_holds_it_too_long)
{
    fs::create_directories(layout.user_dir);
    const fs::path lock_file = Seeding_lock::lock_path(layout.user_dir);
    {
        // Holds the lock as another start would, waiting zero milliseconds.
        const Seeding_lock other_start(layout.user_dir, std::chrono::milliseconds(0));
        const auto error = Brenvik::Testing::thrown<std::runtime_error>(
            [&] { prepare_user_folder(layout, std::chrono::milliseconds(0)); });
        ASSERT_TRUE(error) << "seeded while another start held the lock";
        // The message gives the wait in seconds, zero here, and names the lock file.
        EXPECT_EQ(std::string(error->what()),
                  "Another start of Brenvik has been preparing the user folder \"" +
                      layout.user_dir.string() + "\" for more than 0 seconds (it holds the lock file \"" +
                      lock_file.string() + "\"). Start Brenvik again when it has finished.");
        EXPECT_FALSE(fs::exists(layout.database_path));
        EXPECT_FALSE(fs::exists(layout.user_dir / "Nations.xml"));
    }

    // Once the other holder is gone, seeding works and the lock file is removed afterwards.
    prepare_user_folder(layout, std::chrono::milliseconds(0));
    EXPECT_EQ(Temporary_folder::read(layout.database_path), "shipped database");
    EXPECT_FALSE(fs::exists(lock_file));
}

TEST_F(User_folder_test, a_link_in_place_of_a_file_is_kept_even_when_it_leads_nowhere)
{
    const struct
    {
        const char* name;
        fs::path link;
        fs::path target;
    } cases[] = {
        {"database_on_a_disk_not_mounted", layout.database_path, folder.path() / "unmounted" / "Brenvik.db"},
        {"nation_codes", layout.user_dir / "Nations.xml", folder.path() / "missing.xml"},
        {"translation_table", layout.localization_dir / "Place_name_ru.xml",
         layout.localization_dir / "old.xml"},
    };
    // Made first so that the translation table's link can be created in it.
    fs::create_directories(layout.localization_dir);
    for (const auto& c : cases)
        fs::create_symlink(c.target, c.link);

    prepare_user_folder(layout);

    for (const auto& c : cases)
    {
        // Each link keeps its target, and seeding neither copies over it nor creates the target.
        EXPECT_TRUE(fs::is_symlink(c.link)) << c.name;
        EXPECT_EQ(fs::read_symlink(c.link), c.target) << c.name;
        EXPECT_FALSE(fs::exists(c.target)) << c.name;
    }
}

TEST_F(User_folder_test, nothing_shipped_leaves_empty_folders)
{
    // The program folder has no Data, so only the folders are made.
    const Folder_layout bare = make_folder_layout(folder.path() / "elsewhere", folder.path() / "home");
    prepare_user_folder(bare);
    EXPECT_TRUE(fs::is_directory(bare.localization_dir));
    EXPECT_FALSE(fs::exists(bare.user_dir / "Nations.xml"));
    EXPECT_FALSE(fs::exists(bare.database_path));
}

TEST_F(User_folder_test, developer_layout_is_left_as_it_is)
{
    // A program folder ending in build/Release makes a developer layout; nothing is created, not
    // even the user folder.
    const Folder_layout developer =
        make_folder_layout(folder.path() / "build" / "Release", folder.path() / "home");
    ASSERT_TRUE(developer.developer_layout);
    prepare_user_folder(developer);
    EXPECT_FALSE(fs::exists(developer.user_dir));
    EXPECT_FALSE(fs::exists(developer.charts_dir));
}

} // namespace
