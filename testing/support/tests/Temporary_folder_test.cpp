#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

namespace
{

namespace fs = boost::filesystem;
using Brenvik::Testing::Temporary_folder;

TEST(Temporary_folder, is_a_fresh_folder_removed_with_its_content)
{
    fs::path kept;
    {
        const Temporary_folder folder;
        const Temporary_folder other;
        kept = folder.path();
        EXPECT_TRUE(fs::is_directory(kept));
        EXPECT_TRUE(fs::is_empty(kept));
        EXPECT_NE(other.path(), kept);
        folder.write("inner/deeper/file.txt", "text");
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(Temporary_folder, writes_and_reads_files_byte_for_byte)
{
    const Temporary_folder folder;
    const std::string bytes("a\0\r\nÄ", 6);
    const fs::path file = folder.write("sub/file.bin", bytes);
    EXPECT_EQ(file, folder.path() / "sub" / "file.bin");
    EXPECT_EQ(Temporary_folder::read(file), bytes);
    folder.write("sub/file.bin", "short");
    EXPECT_EQ(Temporary_folder::read(file), "short");
    EXPECT_EQ(Temporary_folder::read(folder.path() / "missing"), "");
    EXPECT_EQ(folder.qt_path("sub/file.bin"), QString::fromStdString(file.string()));
    EXPECT_EQ(folder.qt_path(), QString::fromStdString(folder.path().string()));
}

} // namespace
