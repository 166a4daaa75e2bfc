/*
 * Tests Resources, which maps nation codes to flag icons and athlete ids to photos, and keeps a
 * nation-code file. The nation file in the user folder maps an IbuCode3 to the IsoCode3 folder
 * under data/Flags; a code with no mapping uses its own folder, and a code with no usable folder
 * gets a transparent icon. The fixture writes that file before each test, so a test that needs
 * other mappings or images must write them before it constructs Resources. The helpers build PNG,
 * JPEG and BMP bytes in memory, some with header fields changed to declare sizes the pixels do not
 * have.
 */
#include "Application/Compiled_images.h"
#include "Application/Resources.h"
#include "Application/Xml_file_batch.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <Kovra/Qt/Xml.h>

#include <QBuffer>
#include <QDomDocument>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>

namespace fs = boost::filesystem;

// Silences deprecation warnings for the rest of the file; QXmlParseException, caught below, is one
// of Qt's deprecated SAX classes.
QT_WARNING_DISABLE_DEPRECATED

namespace
{

using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::thrown;

// The cases the mappings must handle: GER to DEU is an ordinary mapping, SUI to CHE sits in an
// element not named Nation yet is still mapped, the second GER is a duplicate whose XXX is never
// used, and BAD points out of the flag folder.
const char nations[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Nations>\n"
                       " <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n"
                       " <Entry IbuCode3=\"SUI\" IsoCode3=\"CHE\"/>\n"
                       " <Nation IbuCode3=\"GER\" IsoCode3=\"XXX\"/>\n"
                       " <Nation IbuCode3=\"BAD\" IsoCode3=\"../Persons\"/>\n"
                       "</Nations>\n";

// Encoded PNG bytes of a filled image; the width given here is what widths() later reports for the
// icon.
std::string png(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Sorted so that tests compare the icon's sizes whatever order its images were added in.
std::vector<int> widths(const QIcon& icon)
{
    std::vector<int> result;
    for (const QSize& size : icon.availableSizes())
        result.push_back(size.width());
    std::sort(result.begin(), result.end());
    return result;
}

// Compares the images the pixmaps convert to, so format, size and every pixel must match.
bool same_image(const QPixmap& left, const QPixmap& right)
{
    return left.toImage() == right.toImage();
}

class Resources_test : public ::testing::Test
{
protected:
    // Every Resources made in a test reads this file, so it must exist before the test body runs.
    Resources_test() { folder.write("user/Nations.xml", nations); }

    // Flags and Persons are looked up below this folder; the nation file is read from user_dir().
    fs::path data_dir() const { return folder.path() / "data"; }
    fs::path user_dir() const { return folder.path() / "user"; }

    Compiled_images images;
    Temporary_folder folder;
};

TEST_F(Resources_test, version_is_the_programs_major_and_minor)
{
    Resources resources(data_dir(), user_dir());
    // The version string is only "major.minor" from the build macros, e.g. "3.1" for major 3 and
    // minor 1.
    EXPECT_EQ(resources.version(),
              QStringLiteral("%1.%2").arg(BRENVIK_VERSION_MAJOR).arg(BRENVIK_VERSION_MINOR));
}

TEST_F(Resources_test, mapped_codes_use_their_folder_and_unmapped_ones_their_own)
{
    folder.write("data/Flags/DEU/16.png", png(16, 11));
    folder.write("data/Flags/CHE/16.png", png(16, 11));
    folder.write("data/Flags/NOR/16.png", png(16, 11));
    // The 24-pixel image would appear if GER were looked up in its own folder, so a width of 16
    // proves it was mapped.
    folder.write("data/Flags/GER/16.png", png(24, 24)); // not used: GER maps to DEU
    Resources resources(data_dir(), user_dir());

    EXPECT_EQ(widths(resources.flag_icon("GER")), (std::vector<int>{16}));
    EXPECT_EQ(widths(resources.flag_icon("SUI")), (std::vector<int>{16}));
    EXPECT_EQ(widths(resources.flag_icon("NOR")), (std::vector<int>{16}));
    // DEU is itself no IbuCode3 in the file, so it falls back to its own folder just as NOR does.
    EXPECT_EQ(widths(resources.flag_icon("DEU")), (std::vector<int>{16}));
}

TEST_F(Resources_test, one_icon_holds_every_image_of_the_folder_and_nothing_else)
{
    folder.write("data/Flags/RUS/small.png", png(16, 16));
    folder.write("data/Flags/RUS/large.png", png(32, 32));
    // Neither the text file nor the image in the subfolder may appear: only image files directly
    // inside the code's folder count, which gives 16 and 32.
    folder.write("data/Flags/RUS/readme.txt", "not an image");
    folder.write("data/Flags/RUS/sub/huge.png", png(48, 48));
    Resources resources(data_dir(), user_dir());

    EXPECT_EQ(widths(resources.flag_icon("RUS")), (std::vector<int>{16, 32}));
}

TEST_F(Resources_test, codes_without_images_give_the_transparent_icon_and_are_read_once)
{
    Resources resources(data_dir(), user_dir());
    // The transparent fallback icon holds these four sizes.
    const std::vector<int> transparent = {16, 24, 32, 48};
    // ITA has no folder; the others are empty, a path component, a parent step, a mapping that
    // leaves Flags, and a code with a separator, none of which may reach a folder.
    const QString codes[] = {"ITA", "", ".", "..", "BAD", "A/B"};
    for (const QString& code : codes)
    {
        const QIcon icon = resources.flag_icon(code);
        EXPECT_EQ(widths(icon), transparent) << code.toStdString();
        // The centre pixel of the 16-pixel image must be fully transparent.
        EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(8, 8).alpha(), 0) << code.toStdString();
    }

    folder.write("data/Flags/ITA/16.png", png(16, 11));
    // The first lookup of ITA is cached per Resources object, so the image written afterwards is
    // not seen until a new object is made.
    EXPECT_EQ(widths(resources.flag_icon("ITA")), transparent); // cached: the disk is not read again
    Resources fresh(data_dir(), user_dir());
    EXPECT_EQ(widths(fresh.flag_icon("ITA")), (std::vector<int>{16}));
}

TEST_F(Resources_test, codes_mapped_outside_the_flag_folder_give_the_transparent_icon)
{
    // Replaces the fixture's file before Resources reads it: relative, nested and absolute targets
    // that all lie outside data/Flags.
    folder.write("user/Nations.xml", "<Nations>\n"
                                     " <Nation IbuCode3=\"UP1\" IsoCode3=\"../Persons\"/>\n"
                                     " <Nation IbuCode3=\"UP2\" IsoCode3=\"../Persons/BTNOR1\"/>\n"
                                     " <Nation IbuCode3=\"ABS\" IsoCode3=\"/etc\"/>\n"
                                     " <Nation IbuCode3=\"NOR\" IsoCode3=\"NOR\"/>\n"
                                     "</Nations>\n");
    folder.write("data/Persons/16.png", png(16, 16));
    // Images exist where the mappings point, so only a refusal to leave data/Flags can explain a
    // transparent icon.
    folder.write("data/Persons/BTNOR1/16.png", png(16, 16));
    folder.write("data/Flags/NOR/16.png", png(16, 16));
    Resources resources(data_dir(), user_dir());
    EXPECT_EQ(widths(resources.flag_icon("NOR")), (std::vector<int>{16}));
    for (const char* code : {"UP1", "UP2", "ABS"})
        EXPECT_EQ(widths(resources.flag_icon(code)), (std::vector<int>{16, 24, 32, 48})) << code;
}

TEST_F(Resources_test, photos_present_absent_corrupt_or_outside_the_folder)
{
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // A real 60 x 80 JPEG, written through Qt and copied in below.
    photo.save(QString::fromStdString((folder.path() / "photo.jpg").string()));
    const fs::path persons = Resources::persons_dir(data_dir());
    fs::create_directories(persons / "BTNOR1");
    fs::copy_file(folder.path() / "photo.jpg", persons / "BTNOR1" / "photo.jpg");
    folder.write("data/Persons/BTNOR2/photo.jpg", "not a picture");
    // data/Persons/../photo.jpg reaches this file, so the id ".." must not load it.
    folder.write("data/photo.jpg", png(10, 10));
    Resources resources(data_dir(), user_dir());
    const QPixmap placeholder(QStringLiteral(":/Images/Images/no_photo.jpg"));
    // Without the placeholder every comparison below would compare null pixmaps and prove nothing.
    ASSERT_FALSE(placeholder.isNull());

    EXPECT_EQ(resources.athlete_photo("BTNOR1").size(), QSize(60, 80));
    // A corrupt file, a missing folder, an empty id, a parent step, and a path that leads back to
    // the valid photo of BTNOR1.
    for (const char* id : {"BTNOR2", "BTNOR3", "", "..", "../Persons/BTNOR1"})
        EXPECT_TRUE(same_image(resources.athlete_photo(id), placeholder)) << id;
}

std::string jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes.toStdString();
}

// A BMP of width x height whose rows run from the top down, which its header tells by a negated
// height: the reader gives that height as it stands, so no valid size before the image is decoded.
std::string top_down_bmp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // In two's complement the height 8 becomes 0xFFFFFFF8.
    const std::uint32_t negated = static_cast<std::uint32_t>(-height);
    // Offset 22 is the 14-byte file header plus the information header's own size (4 bytes) and
    // width (4 bytes).
    for (int byte = 0; byte < 4; ++byte) // the height of the information header, little-endian
        bytes[22 + byte] = static_cast<char>(negated >> (8 * byte));
    return bytes.toStdString();
}

// The JPEG of an 8 x 8 image whose frame header declares width x height.
std::string jpeg_declaring(int width, int height)
{
    std::string bytes = jpeg(8, 8);
    const std::size_t frame = bytes.find("\xFF\xC0"); // length (2), precision (1), height (2), width (2)
    EXPECT_NE(frame, std::string::npos);
    // The marker takes 2 bytes, then come the length (2) and precision (1), so the height starts
    // at offset 5 and the width at 7; 65500 is 0xFFDC, stored as FF then DC.
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

TEST_F(Resources_test, photos_larger_than_the_bound_give_the_placeholder_undecoded)
{
    // Each photo is named by its id; a shown size means the photo itself must come back at that
    // size.
    const struct
    {
        const char* id;
        std::string bytes;
        QSize shown; // invalid: the placeholder
    } cases[] = {
        {"at_the_bound", jpeg(Resources::max_photo_size.width(), 10),
         QSize(Resources::max_photo_size.width(), 10)},
        {"wider_than_the_bound", jpeg(Resources::max_photo_size.width() + 1, 10), QSize()},
        {"taller_than_the_bound", jpeg(10, Resources::max_photo_size.height() + 1), QSize()},
        {"declaring_65500_square", jpeg_declaring(65500, 65500), QSize()},
        {"size_hidden_by_rows_from_the_top_down", top_down_bmp(8, 8), QSize()},
    };
    for (const auto& example : cases)
        folder.write(std::string("data/Persons/") + example.id + "/photo.jpg", example.bytes);
    // Checks the premise of the last case: its size is unknown before decoding, yet it decodes, so
    // its placeholder comes from the unknown size and not from a failed decode.
    QByteArray hidden = QByteArray::fromStdString(top_down_bmp(8, 8));
    QBuffer hidden_buffer(&hidden);
    QImageReader hidden_reader(&hidden_buffer);
    EXPECT_FALSE(hidden_reader.size().isValid());
    EXPECT_EQ(hidden_reader.read().size(), QSize(8, 8)) << "the photo whose size is hidden does not decode";
    Resources resources(data_dir(), user_dir());
    const QPixmap placeholder(QStringLiteral(":/Images/Images/no_photo.jpg"));

    for (const auto& example : cases)
    {
        const QPixmap photo = resources.athlete_photo(example.id);
        if (example.shown.isValid())
            EXPECT_EQ(photo.size(), example.shown) << example.id;
        else
            EXPECT_TRUE(same_image(photo, placeholder)) << example.id;
    }
}

TEST_F(Resources_test, add_nation_appends_only_new_codes)
{
    folder.write("data/Flags/KAZ/16.png", png(16, 11));
    Resources resources(data_dir(), user_dir());
    const fs::path file = user_dir() / "Nations.xml";

    // GER is already mapped, so the file stays byte for byte as it was.
    resources.add_nation("XXX", "GER");
    EXPECT_EQ(Temporary_folder::read(file), nations);

    // The first argument is the IsoCode3 folder and the second the IbuCode3 code, as the
    // attributes checked below show.
    resources.add_nation("KAZ", "KZK");
    EXPECT_EQ(widths(resources.flag_icon("KZK")), (std::vector<int>{16}));
    QDomDocument written;
    ASSERT_TRUE(written.setContent(QByteArray::fromStdString(Temporary_folder::read(file))));
    const QDomElement last = written.documentElement().lastChildElement();
    // The four elements of the fixture's file plus the one appended; setContent drops the
    // whitespace between them.
    EXPECT_EQ(written.documentElement().childNodes().count(), 5);
    EXPECT_EQ(last.tagName(), QStringLiteral("Nation"));
    EXPECT_EQ(last.attribute("IbuCode3"), QStringLiteral("KZK"));
    EXPECT_EQ(last.attribute("IsoCode3"), QStringLiteral("KAZ"));
    // A new object rereads the file, proving the mapping was written and not only kept in memory.
    Resources reread(data_dir(), user_dir());
    EXPECT_EQ(widths(reread.flag_icon("KZK")), (std::vector<int>{16}));
}

TEST_F(Resources_test, a_nation_that_would_grow_the_file_past_the_readers_limit_is_refused)
{
    const std::string head = "<Nations>\n <!--";
    const std::string tail = "-->\n</Nations>\n";
    // A comment pads the file to 100 bytes below the reader's limit, so a 100-character code plus
    // its element markup pushes it past.
    const fs::path file = folder.write(
        "user/Nations.xml",
        head + std::string(Kovra::Qt::max_xml_file_size - 100 - head.size() - tail.size(), 'x') + tail);
    const std::string before = Temporary_folder::read(file);
    Resources resources(data_dir(), user_dir());
    const QString code(100, QLatin1Char('Y'));

    const auto error = thrown<fs::filesystem_error>([&] { resources.add_nation("ISO", code); });

    ASSERT_TRUE(error) << "no exception";
    // The refusal is a filesystem_error with file_too_large, and the file is left unchanged.
    EXPECT_EQ(error->code(), boost::system::errc::file_too_large);
    EXPECT_EQ(Temporary_folder::read(file), before);
    folder.write("data/Flags/" + code.toStdString() + "/16.png", png(16, 11));
    // The failed addition leaves no mapping in memory either, so the code uses its own folder.
    EXPECT_EQ(widths(resources.flag_icon(code)), (std::vector<int>{16})); // not mapped to ISO
}

TEST_F(Resources_test, a_nation_added_to_files_not_written_is_not_mapped)
{
    folder.write("data/Flags/KAZ/16.png", png(16, 11));
    Resources resources(data_dir(), user_dir());
    {
        Xml_file_batch files;
        // Added through a batch, the nation is mapped before any file is written.
        resources.add_nation("KAZ", "KZK", files);
        EXPECT_EQ(widths(resources.flag_icon("KZK")), (std::vector<int>{16})); // mapped at once
        // Removing the user folder makes the batch's write fail.
        fs::remove_all(user_dir());
        EXPECT_THROW(files.write(), fs::filesystem_error);
    }
    folder.write("data/Flags/KZK/32.png", png(32, 22));
    // After the failed batch goes, both the mapping and the cached icon are gone, so the code's
    // own 32-pixel image shows.
    EXPECT_EQ(widths(resources.flag_icon("KZK")), (std::vector<int>{32}));
}

TEST_F(Resources_test, missing_or_malformed_nation_file_throws)
{
    // A user folder without the nation file is a filesystem_error.
    EXPECT_THROW(Resources(data_dir(), folder.path() / "nowhere"), fs::filesystem_error);
    folder.write("broken/Nations.xml", "<Nations>");
    // An unclosed root element fails to parse; only that some exception comes is checked here.
    EXPECT_ANY_THROW(Resources(data_dir(), folder.path() / "broken")); // parse error
}

TEST_F(Resources_test, a_malformed_nation_file_is_a_parse_error_naming_it)
{
    const fs::path file = folder.write("broken/Nations.xml", "<Nations><Nation></Nations>");
    const auto error = thrown<QXmlParseException>([&] { Resources(data_dir(), file.parent_path()); });
    ASSERT_TRUE(error) << "no exception";
    // The parse error names the file through its systemId.
    EXPECT_EQ(error->systemId(), QString::fromStdString(file.string()));
}

TEST_F(Resources_test, a_nation_file_link_that_leads_nowhere_is_reported_naming_where_it_leads)
{
    const fs::path link = folder.path() / "linked" / "Nations.xml";
    const fs::path target = folder.path() / "unmounted" / "Nations.xml";
    fs::create_directories(link.parent_path());
    // The link's target folder is never created, so the link leads to no file.
    fs::create_symlink(target, link);

    const auto error = thrown<std::runtime_error>([&] { Resources(data_dir(), link.parent_path()); });

    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(std::string(error->what()), "The nation-code file \"" + link.string() + "\" is a link to \"" +
                                              target.string() +
                                              "\", which leads to no file. The link was left as it is.");
    // Neither the link nor its target may be changed by the failed read.
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

TEST_F(Resources_test, application_icon_is_compiled_in)
{
    // The icon comes from compiled-in resources, so it needs no folder on disk.
    EXPECT_FALSE(Resources::application_icon().isNull());
    EXPECT_FALSE(Resources::application_icon().availableSizes().isEmpty());
}

} // namespace
