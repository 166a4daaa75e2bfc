/*
 * Exercises the zip reader on a five-entry archive that is rebuilt in a temporary folder before
 * each case. The entries are a compressible text, a directory, a binary whose compressed size must
 * equal its size, a name with non-ASCII letters, and a symbolic link. The cases check listing
 * order, unix modes, sizes and content, the opening error for several kinds of damage, refusal of
 * a corrupt or oversized entry while the rest stays readable, chunked streaming, and the flag that
 * tells a non-archive file apart from other opening failures. The bytes and rewrite helpers let a
 * case damage the file in place.
 */
#include "Platform/Zip_archive.h"

#include "Zip_files.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Brenvik::Testing::error_message;
using Brenvik::Testing::Temporary_folder;
using Platform::Zip_archive;
using Platform::Zip_error;

namespace
{

constexpr char stored_text[] = "stored\0bytes\xff of the values";
// Passes the length explicitly, one less than sizeof to drop the terminator, so the embedded NUL
// and every byte after it stay in the array instead of ending it early.
const QByteArray stored_bytes(stored_text, sizeof stored_text - 1);

class Zip_archive_test : public ::testing::Test
{
protected:
    Temporary_folder folder;
    // Depends on folder being declared above it, because members are initialised in declaration
    // order.
    QString file = folder.qt_path("package.zip");

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(folder.qt_path()).isDir());
        // The modes are unix st_mode values for a directory, a regular file and a symbolic link;
        // the entries written without a mode read back as 0100644, as the listing test expects.
        Zip_files::write(file, {
                                   {"readme.txt", QByteArray(4000, 'r')},
                                   {"data/", {}, 040755},
                                   {"data/values.bin", stored_bytes, 0100600, true},
                                   {"\u00c4rger \u00fc.txt", "umlauts"},
                                   {"link", "../outside", 0120777},
                               });
    }

    QByteArray bytes() const
    {
        QFile in(file);
        // Uses EXPECT rather than ASSERT because gtest's fatal assertions only work in functions
        // returning void.
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    void rewrite(const QByteArray& content) const
    {
        QFile out(file);
        // A fatal failure here returns only from this helper; the calling case keeps running, with
        // the failure already recorded.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(content), content.size());
    }
};

TEST_F(Zip_archive_test, lists_the_entries_in_order_and_reads_their_content)
{
    const Zip_archive archive(file);
    const auto entries = archive.entries();

    ASSERT_EQ(entries.size(), 5u);
    const QString names[]{"readme.txt", "data/", "data/values.bin", "\u00c4rger \u00fc.txt", "link"};
    const std::uint32_t modes[]{0100644, 040755, 0100600, 0100644, 0120777};
    const QByteArray contents[]{QByteArray(4000, 'r'), {}, stored_bytes, "umlauts", "../outside"};
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        // The index of each entry matches its position in the list, starting at 0.
        EXPECT_EQ(entries[i].index, i);
        EXPECT_EQ(entries[i].name, names[i]);
        EXPECT_EQ(entries[i].unix_mode, modes[i]) << i;
        EXPECT_EQ(entries[i].size, std::uint64_t(contents[i].size())) << i;
        EXPECT_EQ(archive.read(entries[i], entries[i].size), contents[i]) << i;
    }
    // Four thousand repeated letters compress below their size, while entry 2 must keep its
    // compressed size equal to its size.
    EXPECT_LT(entries[0].compressed_size, entries[0].size);
    EXPECT_EQ(entries[2].compressed_size, entries[2].size);
}

TEST_F(Zip_archive_test, an_archive_that_cannot_be_opened_is_named)
{
    // Captured before any damage, because the first two cases delete the file and the later ones
    // rebuild their damaged copies from these original bytes.
    const QByteArray whole = bytes();
    struct Case
    {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[]{
        {"missing", [this] { QFile::remove(file); }},
        {"a folder",
         [this]
         {
             QFile::remove(file);
             QDir().mkdir(file);
         }},
        {"not an archive", [this] { rewrite("just some text, no archive\n"); }},
        {"cut in half", [&] { rewrite(whole.left(whole.size() / 2)); }},
        {"directory damaged",
         [&] { rewrite(QByteArray(whole).replace(QByteArray("PK\1\2"), QByteArray("PK\0\0", 4))); }},
        {"a local name differs from the directory",
         [&]
         {
             QByteArray changed = whole;
             // Changes one letter at the first occurrence of the name, which lies in the local
             // header ahead of the central directory, so the two copies of the name disagree.
             rewrite(changed.replace(changed.indexOf("readme.txt"), 10, "readmE.txt"));
         }},
    };
    for (const auto& test : cases)
    {
        test.damage();
        const std::string message = error_message<Zip_error>([&] { Zip_archive archive(file); });
        // rfind with position 0 only matches at the start, so this is a starts-with check on the
        // message.
        EXPECT_EQ(message.rfind("The archive \"" + file.toStdString() + "\" could not be opened: ", 0), 0u)
            << test.what << ": " << message;
        // Clears the directory left behind by the "a folder" case, so that the next case can write
        // the file again.
        QDir(file).removeRecursively();
    }
}

TEST_F(Zip_archive_test, a_damaged_or_too_large_entry_is_refused_and_the_archive_stays_usable)
{
    QByteArray damaged = bytes();
    // The raw bytes can only be found in the file because this entry is not compressed; changing
    // the fourth of them leaves the sizes intact but breaks the CRC.
    const int at = damaged.indexOf(stored_bytes);
    ASSERT_GE(at, 0);
    damaged[at + 3] = 'X';
    rewrite(damaged);

    const Zip_archive archive(file);
    const auto entries = archive.entries();
    const std::string prefix = "The entry \"data/values.bin\" of the archive \"" + file.toStdString() + "\" ";
    EXPECT_EQ(error_message<Zip_error>([&] { archive.read(entries[2], 1000); }),
              prefix + "could not be read: CRC error");
    // A limit one byte below the real size is refused with its own message, separate from the CRC
    // failure.
    const std::uint64_t smaller = entries[2].size - 1;
    EXPECT_EQ(error_message<Zip_error>([&] { archive.read(entries[2], smaller); }),
              prefix + "is larger than " + std::to_string(smaller) + " bytes.");
    // A different entry still reads correctly after the two refusals, so a failed read leaves the
    // archive open and usable.
    EXPECT_EQ(archive.read(entries[3], 7), "umlauts");
}

TEST_F(Zip_archive_test, streams_an_entry_in_pieces_with_its_raw_name_and_count)
{
    const Zip_archive archive(file);
    EXPECT_EQ(archive.entry_count(), 5u);
    const auto entries = archive.entries();
    // raw_name keeps the stored UTF-8 bytes, while name holds the decoded text.
    EXPECT_EQ(entries[3].raw_name, "\xc3\x84rger \xc3\xbc.txt");
    for (const auto& entry : entries)
    {
        QByteArray streamed;
        archive.read(entry, entry.size,
                     [&](const char* bytes, std::size_t size)
                     {
                         // Each chunk passed to the callback may hold at most 64 KiB.
                         EXPECT_LE(size, 64u * 1024u);
                         streamed.append(bytes, static_cast<int>(size));
                     });
        EXPECT_EQ(streamed, archive.read(entry, entry.size)) << entry.raw_name;
    }
}

TEST_F(Zip_archive_test, only_a_file_that_is_no_archive_is_told_apart)
{
    // Returns the not_an_archive flag of the opening error, and records a failure if the file
    // opens after all.
    const auto not_an_archive = [&]
    {
        try
        {
            Zip_archive archive(file);
        }
        catch (const Zip_error& error)
        {
            return error.not_an_archive();
        }
        ADD_FAILURE() << "opened";
        return false;
    };
    rewrite("just some text, no archive\n");
    EXPECT_TRUE(not_an_archive());
    QFile::remove(file);
    // A missing file also fails to open, but it is not flagged as a non-archive.
    EXPECT_FALSE(not_an_archive());
}

} // namespace
