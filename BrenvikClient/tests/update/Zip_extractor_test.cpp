/*
 * Checks extract_zip_archive against archives built with Zip_builder: each hostile archive must
 * throw Update_error with a message and leave everything outside the package folder as it was,
 * while honest ones write their files and folders. The fixture lays out a canary file in
 * "outside", the package folder in "work/package" and the archive beside it. outside() snapshots
 * the tree without the package folder's contents, and the hostile test compares the snapshots
 * taken before and after. Entry count, entry size and total size limits are checked, with sizes
 * counted from the bytes extracted, not from the headers.
 */
#include "Update/Update_error.h"
#include "Update/Zip_extractor.h"

#include "Folder_listing.h"
#include "Zip_builder.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>

namespace fs = boost::filesystem;

namespace
{

using namespace Update;
using Brenvik::Testing::Temporary_folder;
using ::testing::HasSubstr;
using ::testing::Ne;
using ::testing::ThrowsMessage;

// A canary file beside the package folder, the archive and the folder it is extracted into.
class Zip_extraction : public ::testing::Test
{
protected:
    Zip_extraction()
    {
        root.write("outside/canary.txt", "canary");
        fs::create_directories(folder());
    }

    fs::path folder() const { return root.path() / "work" / "package"; }
    fs::path archive() const { return root.path() / "work" / "package.zip"; }

    // The archive is written on every call, replacing the last one, so one test can extract
    // several archives into the same folder.
    void extract(const Zip_builder& zip, const Extract_limits& limits = Extract_limits())
    {
        zip.write(archive());
        extract_zip_archive(archive(), folder(), limits);
    }

    // Everything but the package folder's contents.
    std::set<std::string> outside() const
    {
        std::set<std::string> paths;
        // Paths inside the package folder are left out, since a refused archive may still have
        // written its earlier good entries there.
        for (const std::string& path : folder_listing(root.path()))
            if (path.rfind("work/package/", 0) != 0)
                paths.insert(path);
        return paths;
    }

    Temporary_folder root;
};

struct Hostile_case
{
    const char* name;
    // A factory rather than a built archive, so each run of a case builds its own.
    std::function<Zip_builder()> archive;
    Extract_limits limits;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Hostile_case& test, std::ostream* out)
{
    *out << test.name;
}

class Zip_extraction_hostile : public Zip_extraction, public ::testing::WithParamInterface<Hostile_case>
{
};

TEST_P(Zip_extraction_hostile, is_refused_and_writes_nothing_outside_its_folder)
{
    const std::set<std::string> before = outside();
    // Any Update_error with a non-empty message passes; another exception type, or none, fails.
    EXPECT_THAT([&] { extract(GetParam().archive(), GetParam().limits); },
                ThrowsMessage<Update_error>(Ne("")))
        << "the archive was extracted";
    std::set<std::string> after = outside();
    // The archive itself is written after the first snapshot, so it is the one expected
    // difference.
    after.erase("work/package.zip");
    EXPECT_EQ(after, before);
    EXPECT_EQ(Temporary_folder::read(root.path() / "outside" / "canary.txt"), "canary");
}

// Builds limits from three values in this order: entry count, size of one entry, size of all
// entries.
Extract_limits limits(std::uint64_t entries, std::uint64_t entry_size, std::uint64_t total_size)
{
    Extract_limits limits;
    limits.max_entries = entries;
    limits.max_entry_size = entry_size;
    limits.max_total_size = total_size;
    return limits;
}

const std::string hundred(100, 'x');

// Names are refused for a parent segment with either separator, an absolute path, a drive letter
// or a control character; links are refused alone and as a way through. The limit cases are each
// one step past a bound: 101 bytes against an entry limit of 100, two 100-byte files (200) against
// a total of 150 with each entry within its own limit, and three entries against a count of 2.
const Hostile_case hostile_cases[] = {
    {"parent_segment", [] { return Zip_builder().file("../x", "bad"); }, {}},
    {"absolute", [] { return Zip_builder().file("/tmp/brenvik-absolute", "bad"); }, {}},
    {"inner_parent_segments", [] { return Zip_builder().file("sub/../../x", "bad"); }, {}},
    {"backslash_parent_segment", [] { return Zip_builder().file("..\\x", "bad"); }, {}},
    {"backslash_absolute", [] { return Zip_builder().file("\\x", "bad"); }, {}},
    {"drive_letter", [] { return Zip_builder().file("c:x", "bad"); }, {}},
    {"control_character", [] { return Zip_builder().file("a\nb", "bad"); }, {}},
    {"parent_folder_entry", [] { return Zip_builder().folder("../"); }, {}},
    {"symlink_then_a_path_through_it",
     [] { return Zip_builder().symlink("link", "../../outside").file("link/x", "bad"); },
     {}},
    {"symlink_alone", [] { return Zip_builder().symlink("passwd", "/etc/passwd"); }, {}},
    {"good_entry_then_bad_one", [] { return Zip_builder().file("a.txt", "a").file("../x", "bad"); }, {}},
    {"entry_over_its_limit", [] { return Zip_builder().file("big", hundred + "y"); }, limits(10, 100, 1000)},
    {"total_over_its_limit", [] { return Zip_builder().file("a", hundred).file("b", hundred); },
     limits(10, 100, 150)},
    {"too_many_entries", [] { return Zip_builder().file("a", "").file("b", "").file("c", ""); },
     limits(2, 100, 1000)},
};

// Each instance is named after its case's name.
INSTANTIATE_TEST_SUITE_P(Cases, Zip_extraction_hostile, ::testing::ValuesIn(hostile_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zip_extraction, writes_files_and_folders_with_either_separator)
{
    // The entries mix a folder, a deflated and a stored file, a backslash separator and a name
    // with "./" and a doubled slash, which must land as "a/b.txt".
    extract(Zip_builder()
                .folder("empty/")
                .file("top.txt", "deflated text")
                .file("sub\\inner.txt", "stored", true)
                .file("./a//b.txt", "b"));
    EXPECT_EQ(Temporary_folder::read(folder() / "top.txt"), "deflated text");
    EXPECT_EQ(Temporary_folder::read(folder() / "sub" / "inner.txt"), "stored");
    EXPECT_EQ(Temporary_folder::read(folder() / "a" / "b.txt"), "b");
    EXPECT_TRUE(fs::is_directory(folder() / "empty"));
}

TEST_F(Zip_extraction, overwrites_an_earlier_file)
{
    // The old content is longer, so a write that did not truncate would leave its tail.
    root.write("work/package/top.txt", "old and longer");
    extract(Zip_builder().file("top.txt", "new"));
    EXPECT_EQ(Temporary_folder::read(folder() / "top.txt"), "new");
}

TEST_F(Zip_extraction, never_follows_a_link_found_in_the_folder)
{
    // Both links point outside; extraction must refuse an entry that would go through the folder
    // link or write onto the file link, and leave their targets unchanged.
    fs::create_symlink(root.path() / "outside", folder() / "folder_link");
    fs::create_symlink(root.path() / "outside" / "canary.txt", folder() / "file_link");
    EXPECT_THROW(extract(Zip_builder().file("folder_link/x", "bad")), Update_error);
    EXPECT_THROW(extract(Zip_builder().file("file_link", "bad")), Update_error);
    EXPECT_FALSE(fs::exists(root.path() / "outside" / "x"));
    EXPECT_EQ(Temporary_folder::read(root.path() / "outside" / "canary.txt"), "canary");
}

TEST_F(Zip_extraction, a_file_that_is_no_archive_fails_at_once_with_a_clear_error)
{
    for (const std::string& bytes : {std::string("<Update/>"), std::string("PK\x03\x04 broken", 12)})
    {
        // The first content is not ZIP at all; the second starts with a local header signature and
        // then breaks off. Both must fail with a message naming the problem.
        root.write("work/package.zip", bytes);
        EXPECT_THAT([&] { extract_zip_archive(archive(), folder()); },
                    ThrowsMessage<Update_error>(HasSubstr("not a ZIP archive")));
    }
}

// Sets the uncompressed size of every header in the archive to size.
std::string with_announced_size(std::string bytes, std::uint32_t size)
{
    // Each signature comes with the offset of the uncompressed size field in that kind of header;
    // the search resumes past the signature found.
    const std::pair<const char*, std::size_t> headers[] = {{"PK\x03\x04", 22}, {"PK\x01\x02", 24}};
    for (const auto& [signature, offset] : headers)
        for (std::size_t at = bytes.find(signature); at != std::string::npos;
             at = bytes.find(signature, at + 4))
            std::memcpy(&bytes[at + offset], &size, sizeof size); // little-endian, as ZIP is
    return bytes;
}

TEST_F(Zip_extraction, bytes_are_counted_not_taken_from_the_header)
{
    // The file is stored, so its 5000 bytes lie unchanged in the archive while every header says
    // 10; an extractor that trusted the headers would pass both the entry limit of 100 and the
    // total of 1000.
    const std::string bytes =
        with_announced_size(Zip_builder().file("big", std::string(5000, 'z'), true).bytes(), 10);
    root.write("work/package.zip", bytes);
    EXPECT_THROW(extract_zip_archive(archive(), folder(), limits(10, 100, 1000)), Update_error);
    // A partly written file may remain, but no bigger than the entry limit.
    EXPECT_LE(fs::exists(folder() / "big") ? fs::file_size(folder() / "big") : 0u, 100u);
}

} // namespace
