/*
 * Tests XML loading, parsing, checking and saving. load reads a file into a QDomDocument under a
 * size limit, and parse does the same for bytes. Both refuse malformed text, document type
 * declarations, entities and nesting deeper than max_xml_depth with a QXmlParseException that
 * gives a line. save writes UTF-8 with an indent of one through a new file that takes the old
 * one's place. It refuses characters XML cannot hold, and output above max_xml_file_size, with a
 * filesystem_error, and leaves the old file as it was. is_xml_char and xml_chars_only are checked
 * against one table of characters.
 */
#include <Kovra/Qt/Xml.h>

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem.hpp>

#include <QDomElement>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

// Silences Qt's deprecation warnings for the rest of the file.
QT_WARNING_DISABLE_DEPRECATED

namespace fs = boost::filesystem;
using Brenvik::Testing::thrown;

namespace
{

class Qt_xml : public ::testing::Test
{
protected:
    // Writes the bytes under name in this case's folder and returns the full path; the size test
    // writes the same name twice and relies on the second write replacing the first.
    fs::path write(const std::string& name, const std::string& bytes) const
    {
        return temporary.write(name, bytes);
    }

    const Brenvik::Testing::Temporary_folder temporary;
    // Built after temporary, since members are initialised in declaration order.
    const fs::path folder = temporary.path();
};

TEST_F(Qt_xml, load_reads_the_tree)
{
    // The attribute's bytes are UTF-8 and the check expects them decoded as such.
    const fs::path path = write("a.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                         "<Options><Language Value=\"\xD0\xA0\"/></Options>");
    QDomDocument document;
    Kovra::Qt::load(path, &document);
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("Options"));
    EXPECT_EQ(document.documentElement().firstChildElement("Language").attribute("Value"),
              QStringLiteral("\u0420"));
}

TEST_F(Qt_xml, load_of_a_missing_file_throws_a_filesystem_error_with_path_and_code)
{
    const fs::path path = folder / "missing.xml";
    QDomDocument document;
    const auto error = thrown<fs::filesystem_error>([&] { Kovra::Qt::load(path, &document); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->path1(), path);
    // The code must be the system's no-such-file error, not just any nonzero code.
    EXPECT_EQ(error->code(), boost::system::errc::no_such_file_or_directory);
}

TEST_F(Qt_xml, load_of_a_folder_throws_a_filesystem_error)
{
    QDomDocument document;
    // A folder exists but cannot be read as a file, so this fails as a filesystem error, not a
    // parse error.
    EXPECT_THROW(Kovra::Qt::load(folder, &document), fs::filesystem_error);
}

TEST_F(Qt_xml, load_of_malformed_text_throws_the_parse_exception_with_position)
{
    // Text without any element is not well-formed, and the error lands on its only line.
    const fs::path path = write("bad.xml", "Options");
    QDomDocument document;
    const auto error = thrown<QXmlParseException>([&] { Kovra::Qt::load(path, &document); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_FALSE(error->message().isEmpty());
    EXPECT_EQ(error->lineNumber(), 1);
    EXPECT_GE(error->columnNumber(), 1);
}

TEST_F(Qt_xml, load_reports_the_line_of_a_later_error)
{
    // b is never closed, so the mismatch shows at </a> on the third line.
    const fs::path path = write("bad.xml", "<a>\n<b>\n</a>");
    QDomDocument document;
    const auto error = thrown<QXmlParseException>([&] { Kovra::Qt::load(path, &document); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->lineNumber(), 3);
}

// Puts depth opening tags, then as many closing tags, on one line; nested(2) is "<e><e></e></e>",
// so every refusal it causes is on line one.
std::string nested(int depth)
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += "<e>";
    for (int level = 0; level < depth; ++level)
        text += "</e>";
    return text;
}

std::string entity_blow_up()
{
    // Entity a holds ten characters, and each later entity from b to j holds ten references to the
    // one before it.
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE Options [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    for (char name = 'b'; name <= 'j'; ++name)
    {
        text += std::string("<!ENTITY ") + name + " \"";
        for (int copy = 0; copy < 10; ++copy)
            text += std::string("&") + static_cast<char>(name - 1) + ";";
        text += "\">\n";
    }
    // Expanded, j would be ten to the tenth characters; the declarations fill the text's third to
    // twelfth lines, so the expected thirteenth line is the one that closes them.
    return text + "]>\n<Options><Language Value=\"&j;\"/></Options>";
}

// name titles the test case and is what PrintTo shows; line is the line the refusal must report.
struct Refused_text
{
    const char* name;
    std::string content;
    int line;
};

// Printing only the name keeps gtest from dumping the content, which for nested(50000) alone is
// 350000 bytes.
void PrintTo(const Refused_text& text, std::ostream* out)
{
    *out << text.name;
}

class Refused_xml : public Qt_xml, public ::testing::WithParamInterface<Refused_text>
{
};

TEST_P(Refused_xml, is_a_parse_error_that_names_the_file)
{
    const fs::path path = write("refused.xml", GetParam().content);
    QDomDocument document;
    const auto error = thrown<QXmlParseException>([&] { Kovra::Qt::load(path, &document); });
    ASSERT_TRUE(error) << "no exception";
    // Loading from a file must report that file's path as the error's systemId.
    EXPECT_EQ(error->systemId(), QString::fromStdString(path.string()));
    EXPECT_EQ(error->lineNumber(), GetParam().line) << error->message().toStdString();
    EXPECT_GE(error->columnNumber(), 1);
    EXPECT_FALSE(error->message().isEmpty());
}

TEST_P(Refused_xml, is_refused_as_bytes_too)
{
    QDomDocument document;
    // Parsing bytes involves no file, so systemId stays empty while the line must still match.
    const auto error = thrown<QXmlParseException>(
        [&] { Kovra::Qt::parse(QByteArray::fromStdString(GetParam().content), &document); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->lineNumber(), GetParam().line) << error->message().toStdString();
    EXPECT_TRUE(error->systemId().isEmpty());
}

// One level past max_xml_depth is refused here, while max_xml_depth itself loads in a later case.
const Refused_text refused_texts[] = {
    {"not_well_formed", "<a>\n<b>\n</a>", 3},
    {"one_level_too_deep", nested(Kovra::Qt::max_xml_depth + 1), 1},
    {"fifty_thousand_levels", nested(50000), 1},
    {"document_type", "<?xml version=\"1.0\"?>\n<!DOCTYPE Options>\n<Options/>", 2},
    {"entity_declaration", "<!DOCTYPE Options [\n<!ENTITY e \"x\">\n]>\n<Options>&e;</Options>", 3},
    {"entity_blow_up", entity_blow_up(), 13},
    {"undeclared_entity", "<Options>&e;</Options>", 1},
    {"duplicate_attribute", "<Options a=\"1\" a=\"2\"/>", 1},
    {"processing_instruction_without_a_name", "<?@?>\n<Nations/>", 1},
    {"control_character_in_an_attribute_name", "<Options>\n<Message Tr\ansl=\"x\"/>\n</Options>", 2},
    {"control_character_in_an_element_name",
     "<Options>\n<Mess\x01"
     "age/>\n</Options>",
     2},
};

// The case's name becomes the test name's suffix, so every name must be unique and usable in a
// test name.
std::string refused_name(const ::testing::TestParamInfo<Refused_text>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, Refused_xml, ::testing::ValuesIn(refused_texts), refused_name);

TEST(Qt_xml_parse, reads_the_tree_of_bytes_in_their_declared_encoding)
{
    QDomDocument document;
    // 0xe9 comes back as U+00E9 because the declared Latin-1 encoding is honoured.
    Kovra::Qt::parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Root><Entry Name=\"\xe9\"/></Root>",
                     &document);
    EXPECT_EQ(document.documentElement().firstChildElement().attribute(QStringLiteral("Name")),
              QString(QChar(0xe9)));
}

TEST_F(Qt_xml, load_reads_the_deepest_nesting_admitted)
{
    QDomDocument document;
    Kovra::Qt::load(write("deep.xml", nested(Kovra::Qt::max_xml_depth)), &document);
    int depth = 0;
    // Follows the first child element downwards; the root counts as level one.
    for (QDomElement element = document.documentElement(); !element.isNull();
         element = element.firstChildElement())
        ++depth;
    EXPECT_EQ(depth, Kovra::Qt::max_xml_depth);
}

TEST_F(Qt_xml, load_refuses_a_file_above_the_size_limit)
{
    // 3 + (max_xml_file_size − 7) + 4 bytes is exactly max_xml_file_size, which load still
    // accepts.
    std::string content = "<a>" + std::string(Kovra::Qt::max_xml_file_size - 7, ' ') + "</a>";
    QDomDocument document;
    Kovra::Qt::load(write("large.xml", content), &document);
    // One more space puts the file one byte over the limit.
    content.insert(3, " ");
    const auto error =
        thrown<fs::filesystem_error>([&] { Kovra::Qt::load(write("large.xml", content), &document); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->code(), boost::system::errc::file_too_large);
}

TEST_F(Qt_xml, save_writes_utf8_with_indent_one_and_load_reads_it_back)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
    QDomElement root = document.createElement("Root");
    document.appendChild(root);
    QDomElement child = document.createElement("Child");
    child.setAttribute("Name", QString::fromUtf8("\xD0\x96\xF0\x9F\x8F\x81"));
    root.appendChild(child);

    const fs::path path = folder / "out.xml";
    Kovra::Qt::save(path, document);

    std::string bytes;
    fs::load_string_file(path, bytes);
    // One space of indent before Child, and the attribute's characters written as raw UTF-8 bytes
    // rather than character references.
    EXPECT_NE(bytes.find("\n <Child Name=\"\xD0\x96\xF0\x9F\x8F\x81\"/>"), std::string::npos) << bytes;

    QDomDocument reread;
    Kovra::Qt::load(path, &reread);
    EXPECT_EQ(reread.documentElement().firstChildElement("Child").attribute("Name"), child.attribute("Name"));
}

TEST_F(Qt_xml, save_replaces_a_file_and_keeps_its_permissions)
{
    const fs::path path = write("out.xml", "old");
    // save must keep exactly these permission bits on the file it puts in place.
    fs::permissions(path, fs::owner_read | fs::owner_write);
    QDomDocument document;
    document.appendChild(document.createElement("Root"));
    Kovra::Qt::save(path, document);
    std::string bytes;
    fs::load_string_file(path, bytes);
    EXPECT_EQ(bytes, "<Root/>\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::owner_read | fs::owner_write);
    // Only out.xml remains in the folder, so no working file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(Qt_xml, save_replaces_the_file_instead_of_rewriting_it)
{
    const fs::path path = write("out.xml", "old");
    // A second name for the same file: rewriting in place would change what both names show.
    fs::create_hard_link(path, folder / "link.xml");
    QDomDocument document;
    document.appendChild(document.createElement("Root"));
    Kovra::Qt::save(path, document);
    std::string bytes;
    fs::load_string_file(folder / "link.xml", bytes);
    // The link still shows the old bytes, so save put a new file in place of out.xml.
    EXPECT_EQ(bytes, "old");
}

// Holds a name for the trace, the encoding to declare, the value as raw bytes in that encoding,
// and the value load must decode them to.
struct Declared_encoding
{
    const char* name;
    const char* encoding;
    const char* value_bytes;
    const char16_t* value; // as read
};

TEST_F(Qt_xml, a_saved_document_declares_the_utf8_it_is_written_in)
{
    // For an encoding Qt does not know, the stray byte must come back as U+FFFD.
    const Declared_encoding cases[] = {
        {"cyrillic", "windows-1251", "\xD0\xF3\xF1", u"\u0420\u0443\u0441"},
        {"latin", "ISO-8859-1", "\xC5sa", u"\u00C5sa"},
        {"unknown_to_qt", "utf-7", "Eng\x12ish", u"Eng\uFFFDish"},
        {"utf8_upper_case", "UTF-8", "\xD0\xA0", u"\u0420"},
    };
    for (const Declared_encoding& declared : cases)
    {
        SCOPED_TRACE(declared.name);
        const fs::path path =
            write("declared.xml", std::string("<?xml version=\"1.0\" encoding=\"") + declared.encoding +
                                      "\"?>\n<Options><Language Value=\"" + declared.value_bytes +
                                      "\"/></Options>");
        // Reloads the file on each call, so the value is read both before and after save.
        const auto value = [&path]
        {
            QDomDocument document;
            Kovra::Qt::load(path, &document);
            return document.documentElement().firstChildElement("Language").attribute("Value");
        };
        EXPECT_EQ(value(), QString::fromUtf16(declared.value));
        QDomDocument document;
        Kovra::Qt::load(path, &document);
        // save writes UTF-8, so its declaration must say so for the second read to give the same
        // value.
        Kovra::Qt::save(path, document);
        EXPECT_EQ(value(), QString::fromUtf16(declared.value));
    }
}

TEST_F(Qt_xml, save_into_a_missing_folder_throws_and_leaves_nothing)
{
    QDomDocument document;
    document.appendChild(document.createElement("Root"));
    const fs::path path = folder / "no" / "out.xml";
    const auto error = thrown<fs::filesystem_error>([&] { Kovra::Qt::save(path, document); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->path1(), path);
    EXPECT_TRUE(error->code());
    // The folder stays empty, so no working file is left when the target's folder is missing.
    EXPECT_TRUE(fs::is_empty(folder));
}

// holdable says whether XML can carry the character; every Xml_character test checks its helper
// against it.
struct Character_case
{
    const char* name;
    char32_t character;
    bool holdable;
};

void PrintTo(const Character_case& example, std::ostream* out)
{
    *out << example.name;
}

class Xml_character : public Qt_xml, public ::testing::WithParamInterface<Character_case>
{
protected:
    // "a", the character, "b".
    static QString text()
    {
        // Characters above U+FFFF need a surrogate pair, which fromUcs4 builds; below that, one
        // QChar holds the value, lone surrogates included.
        const char32_t character = GetParam().character;
        if (character >= 0x10000)
            return QLatin1String("a") + QString::fromUcs4(&character, 1) + QLatin1String("b");
        return QLatin1String("a") + QChar(static_cast<ushort>(character)) + QLatin1String("b");
    }

    static QString reference()
    {
        // A hexadecimal character reference; 0x1F, for example, gives "&#x1f;".
        return QStringLiteral("&#x%1;").arg(static_cast<uint>(GetParam().character), 0, 16);
    }
};

TEST_P(Xml_character, is_written_exactly_when_it_can_be_read_back)
{
    // is_xml_char must agree with the table for this character.
    EXPECT_EQ(Kovra::Qt::is_xml_char(GetParam().character), GetParam().holdable);

    // Existing content lets a refused save show that the old file is left untouched.
    const fs::path path = write("out.xml", "<Root/>");
    QDomDocument document;
    QDomElement root = document.createElement("Root");
    root.setAttribute("Value", text());
    document.appendChild(root);
    const auto error = thrown<fs::filesystem_error>([&] { Kovra::Qt::save(path, document); });
    if (GetParam().holdable)
    {
        ASSERT_FALSE(error) << error->what();
        QDomDocument reread;
        Kovra::Qt::load(path, &reread);
        EXPECT_EQ(reread.documentElement().attribute("Value"), text());
        return;
    }
    ASSERT_TRUE(error) << "no exception";
    // A refused character is reported as illegal_byte_sequence, with the target path and a message
    // naming where the character stands.
    EXPECT_EQ(error->code(), boost::system::errc::illegal_byte_sequence);
    EXPECT_EQ(error->path1(), path);
    const std::string message = error->what();
    EXPECT_NE(message.find("the attribute Value of the element Root"), std::string::npos) << message;
    EXPECT_EQ(Brenvik::Testing::Temporary_folder::read(path), "<Root/>");
}

TEST_P(Xml_character, is_read_as_a_reference_exactly_when_it_can_be_held)
{
    // The character arrives as a reference, so no raw bytes of it appear in the text.
    const QByteArray bytes = ("<Root Value=\"a" + reference() + "b\"/>").toUtf8();
    QDomDocument document;
    if (GetParam().holdable)
    {
        EXPECT_NO_THROW(Kovra::Qt::parse(bytes, &document));
        EXPECT_EQ(document.documentElement().attribute("Value"), text());
    }
    else
        EXPECT_THROW(Kovra::Qt::parse(bytes, &document), QXmlParseException);
}

// The character's UTF-8 bytes, a surrogate encoded as if it were a character.
std::string utf8(char32_t character)
{
    // Uses 1 byte below 0x80, 2 below 0x800, 3 below 0x10000 and 4 otherwise; 0x85, for example,
    // gives 0xC2 0x85. Surrogates take the three-byte form.
    if (character < 0x80)
        return std::string(1, static_cast<char>(character));
    const auto continuation = [&](int shift)
    { return static_cast<char>(0x80 | ((character >> shift) & 0x3F)); };
    if (character < 0x800)
        return {static_cast<char>(0xC0 | (character >> 6)), continuation(0)};
    if (character < 0x10000)
        return {static_cast<char>(0xE0 | (character >> 12)), continuation(6), continuation(0)};
    return {static_cast<char>(0xF0 | (character >> 18)), continuation(12), continuation(6), continuation(0)};
}

// A NUL after a "]" once passed into the tree, which save then refused to write.
TEST_P(Xml_character, is_read_when_it_can_be_held_and_never_kept_when_not)
{
    // Each value is tried with and without a "]" before the character, in an attribute and in
    // element text, which makes four texts.
    const std::string c = utf8(GetParam().character);
    for (const std::string& value : {"a" + c + "b", "a]" + c + "b"})
        for (const std::string& text : {"<Root Value=\"" + value + "\"/>", "<Root>" + value + "</Root>"})
        {
            QDomDocument document;
            const auto error = thrown<QXmlParseException>(
                [&] { Kovra::Qt::parse(QByteArray::fromStdString(text), &document); });
            // A parse error is allowed only for characters the table marks as not holdable.
            if (error)
            {
                EXPECT_FALSE(GetParam().holdable) << text;
                continue;
            }
            const QDomElement root = document.documentElement();
            const QString read = root.attribute("Value") + root.text();
            // Whatever the parser kept must pass xml_chars_only unchanged, so nothing save would
            // refuse enters the tree.
            EXPECT_EQ(Kovra::Qt::xml_chars_only(read), read) << text;
        }
}

TEST_P(Xml_character, is_kept_by_xml_chars_only_exactly_when_it_can_be_held)
{
    // Without a replacement the character is dropped; with one, the replacement takes its place.
    EXPECT_EQ(Kovra::Qt::xml_chars_only(text()), GetParam().holdable ? text() : QStringLiteral("ab"));
    EXPECT_EQ(Kovra::Qt::xml_chars_only(text(), QStringLiteral("\uFFFD")),
              GetParam().holdable ? text() : QStringLiteral("a\uFFFDb"));
}

// The cases sit on both sides of each boundary: below and at space, around the surrogate block,
// the two noncharacters at the end of the first plane, and the first and last supplementary code
// points.
const Character_case character_cases[] = {
    {"nul", 0x0, false},
    {"start_of_heading", 0x1, false},
    {"backspace", 0x8, false},
    {"tab", 0x9, true},
    {"line_feed", 0xA, true},
    {"vertical_tab", 0xB, false},
    {"carriage_return", 0xD, true},
    {"unit_separator", 0x1F, false},
    {"space", 0x20, true},
    {"delete", 0x7F, true},
    {"next_line", 0x85, true},
    {"last_before_surrogates", 0xD7FF, true},
    {"lone_high_surrogate", 0xD800, false},
    {"lone_low_surrogate", 0xDFFF, false},
    {"private_use", 0xE000, true},
    {"replacement_character", 0xFFFD, true},
    {"noncharacter_fffe", 0xFFFE, false},
    {"noncharacter_ffff", 0xFFFF, false},
    {"first_supplementary", 0x10000, true},
    {"supplementary_noncharacter", 0x1FFFE, true},
    {"last_code_point", 0x10FFFF, true},
};

std::string character_name(const ::testing::TestParamInfo<Character_case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Characters, Xml_character, ::testing::ValuesIn(character_cases), character_name);

TEST_F(Qt_xml, save_names_where_a_character_it_cannot_write_stands)
{
    // U+FFFE, which the table marks as not holdable, set between two ordinary letters.
    const QString bad = QStringLiteral("x\uFFFEy");
    // Each entry pairs the expected wording for a place with a way to put bad there; a CDATA
    // section is reported as the element's text.
    const std::pair<const char*, std::function<void(QDomDocument&, QDomElement&)>> places[] = {
        {"the text of the element Root",
         [&](QDomDocument& document, QDomElement& root) { root.appendChild(document.createTextNode(bad)); }},
        {"the text of the element Root", [&](QDomDocument& document, QDomElement& root)
         { root.appendChild(document.createCDATASection(bad)); }},
        {"a comment in Root",
         [&](QDomDocument& document, QDomElement& root) { root.appendChild(document.createComment(bad)); }},
        {"the attribute Value of the element Entry",
         [&](QDomDocument& document, QDomElement& root)
         {
             QDomElement entry = document.createElement("Entry");
             entry.setAttribute("Value", bad);
             // An earlier sibling makes sure the message names Entry and not just whichever child
             // comes first.
             root.appendChild(document.createElement("Before"));
             root.appendChild(entry);
         }},
    };
    for (const auto& [place, make] : places)
    {
        QDomDocument document;
        QDomElement root = document.createElement("Root");
        document.appendChild(root);
        make(document, root);
        const auto error =
            thrown<fs::filesystem_error>([&] { Kovra::Qt::save(folder / "out.xml", document); });
        ASSERT_TRUE(error) << place;
        EXPECT_NE(std::string(error->what()).find(std::string("U+FFFE in ") + place), std::string::npos)
            << error->what();
        // The refusal comes before any file is created at the target.
        EXPECT_FALSE(fs::exists(folder / "out.xml"));
    }
}

TEST_F(Qt_xml, saved_bytes_are_what_save_writes)
{
    const fs::path path = write("declared.xml", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                                                "<T><M Value=\"\xD0\xF3\xF1\"/><!-- note --></T>");
    QDomDocument document;
    Kovra::Qt::load(path, &document);
    // Taken before save, so the comparison shows that save writes exactly these bytes.
    const QByteArray bytes = Kovra::Qt::saved_bytes(document);
    Kovra::Qt::save(path, document);
    EXPECT_EQ(bytes.toStdString(), Brenvik::Testing::Temporary_folder::read(path));
}

TEST_F(Qt_xml, check_xml_chars_looks_at_the_node_and_what_lies_below_it_only)
{
    QDomDocument document;
    QDomElement root = document.createElement("Root");
    document.appendChild(root);
    const QDomElement good = root.appendChild(document.createElement("Good")).toElement();
    QDomElement bad = root.appendChild(document.createElement("Entry")).toElement();
    bad.appendChild(document.createElement("Inner"))
        .toElement()
        .setAttribute("Value", QStringLiteral("x\uFFFEy"));
    // A deep copy with no parent that still holds the bad attribute in its Inner child.
    const QDomElement detached = bad.cloneNode(true).toElement();

    // Good's subtree holds nothing bad, so its bad sibling is never examined.
    EXPECT_NO_THROW(Kovra::Qt::check_xml_chars(good, folder / "out.xml"));
    // The document, Root, Entry and the detached copy all contain Inner, and each must be refused
    // with a message naming it; the path only labels the error.
    for (const QDomNode& node : {QDomNode(document), QDomNode(root), QDomNode(bad), QDomNode(detached)})
    {
        const auto error =
            thrown<fs::filesystem_error>([&] { Kovra::Qt::check_xml_chars(node, folder / "out.xml"); });
        ASSERT_TRUE(error) << node.nodeName().toStdString();
        EXPECT_EQ(error->code(), boost::system::errc::illegal_byte_sequence);
        EXPECT_EQ(error->path1(), folder / "out.xml");
        EXPECT_NE(std::string(error->what()).find("U+FFFE in the attribute Value of the element Inner"),
                  std::string::npos)
            << error->what();
    }
}

TEST_F(Qt_xml, save_refuses_a_document_that_load_would_find_too_large)
{
    const fs::path path = write("out.xml", "<a/>");
    const auto document_of = [](std::size_t text_size)
    {
        QDomDocument document;
        QDomElement root = document.createElement("a");
        root.appendChild(document.createCDATASection(QString(static_cast<int>(text_size), QLatin1Char('x'))));
        document.appendChild(root);
        return document;
    };
    // The suffix is 20 bytes, so the largest text makes a file of exactly max_xml_file_size bytes.
    const std::size_t largest_text =
        Kovra::Qt::max_xml_file_size - std::string("<a><![CDATA[]]></a>\n").size();

    const auto error =
        thrown<fs::filesystem_error>([&] { Kovra::Qt::save(path, document_of(largest_text + 1)); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->code(), boost::system::errc::file_too_large);
    EXPECT_EQ(error->path1(), path);
    // The refused save leaves the earlier content in place.
    EXPECT_EQ(Brenvik::Testing::Temporary_folder::read(path), "<a/>");

    Kovra::Qt::save(path, document_of(largest_text));
    EXPECT_EQ(fs::file_size(path), Kovra::Qt::max_xml_file_size);
    QDomDocument reread;
    Kovra::Qt::load(path, &reread);
    // The text reloads at full length, so the limit save enforces matches the one load accepts.
    EXPECT_EQ(reread.documentElement().text().size(), static_cast<int>(largest_text));
}

} // namespace
