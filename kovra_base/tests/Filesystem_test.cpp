#include "Kovra/Filesystem.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

namespace fs = boost::filesystem;
using Kovra::Filesystem::load_file;
using Kovra::Filesystem::module_path;
using Kovra::Filesystem::save_file;

namespace
{

class Filesystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / fs::unique_path("kovra-%%%%-%%%%");
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string load(const fs::path& path)
    {
        std::vector<char> bytes;
        load_file(path, &bytes);
        return std::string(bytes.begin(), bytes.end());
    }

    fs::path folder;
};

TEST_F(Filesystem, save_then_load_keeps_every_byte)
{
    const std::string bytes("<a>\0\xff</a>", 9);
    save_file(folder / "x.xml", bytes);
    EXPECT_EQ(load(folder / "x.xml"), bytes);
}

TEST_F(Filesystem, save_replaces_whole_content_and_leaves_no_temporary)
{
    save_file(folder / "x.xml", "a long first content");
    save_file(folder / "x.xml", "short");
    EXPECT_EQ(load(folder / "x.xml"), "short");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(Filesystem, save_keeps_the_permissions_of_the_replaced_file)
{
    save_file(folder / "x.xml", "first");
    fs::permissions(folder / "x.xml", fs::owner_read | fs::owner_write);
    save_file(folder / "x.xml", "second");
    EXPECT_EQ(fs::status(folder / "x.xml").permissions(), fs::owner_read | fs::owner_write);
}

TEST_F(Filesystem, failures_throw_with_the_path)
{
    std::vector<char> bytes;
    try
    {
        load_file(folder / "missing.sql", &bytes);
        FAIL() << "no exception";
    }
    catch (const fs::filesystem_error& error)
    {
        EXPECT_EQ(error.path1(), folder / "missing.sql");
        EXPECT_NE(error.code().value(), 0);
    }
    EXPECT_THROW(save_file(folder / "no_folder" / "x.xml", "x"), fs::filesystem_error);
}

TEST(Module_path, names_the_running_test_program)
{
    EXPECT_EQ(module_path().filename(), "kovra_base_tests");
}

} // namespace
