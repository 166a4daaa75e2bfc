#include <Kovra/Qt/Xml.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <QDomElement>

#include <gtest/gtest.h>

QT_WARNING_DISABLE_DEPRECATED

namespace fs = boost::filesystem;

namespace
{

class Qt_xml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / fs::unique_path("kovra-qt-xml-%%%%-%%%%");
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        fs::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder;
};

TEST_F(Qt_xml, load_reads_the_tree)
{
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
    try
    {
        Kovra::Qt::load(path, &document);
        FAIL() << "no exception";
    }
    catch (const fs::filesystem_error& error)
    {
        EXPECT_EQ(error.path1(), path);
        EXPECT_EQ(error.code(), boost::system::errc::no_such_file_or_directory);
    }
}

TEST_F(Qt_xml, load_of_a_folder_throws_a_filesystem_error)
{
    QDomDocument document;
    EXPECT_THROW(Kovra::Qt::load(folder, &document), fs::filesystem_error);
}

TEST_F(Qt_xml, load_of_malformed_text_throws_the_parse_exception_with_position)
{
    const fs::path path = write("bad.xml", "Options");
    QDomDocument document;
    try
    {
        Kovra::Qt::load(path, &document);
        FAIL() << "no exception";
    }
    catch (const QXmlParseException& error)
    {
        EXPECT_FALSE(error.message().isEmpty());
        EXPECT_EQ(error.lineNumber(), 1);
        EXPECT_GE(error.columnNumber(), 1);
    }
}

TEST_F(Qt_xml, load_reports_the_line_of_a_later_error)
{
    const fs::path path = write("bad.xml", "<a>\n<b>\n</a>");
    QDomDocument document;
    try
    {
        Kovra::Qt::load(path, &document);
        FAIL() << "no exception";
    }
    catch (const QXmlParseException& error)
    {
        EXPECT_EQ(error.lineNumber(), 3);
    }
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
    EXPECT_NE(bytes.find("\n <Child Name=\"\xD0\x96\xF0\x9F\x8F\x81\"/>"), std::string::npos) << bytes;

    QDomDocument reread;
    Kovra::Qt::load(path, &reread);
    EXPECT_EQ(reread.documentElement().firstChildElement("Child").attribute("Name"), child.attribute("Name"));
}

TEST_F(Qt_xml, save_replaces_a_file_and_keeps_its_permissions)
{
    const fs::path path = write("out.xml", "old");
    fs::permissions(path, fs::owner_read | fs::owner_write);
    QDomDocument document;
    document.appendChild(document.createElement("Root"));
    Kovra::Qt::save(path, document);
    std::string bytes;
    fs::load_string_file(path, bytes);
    EXPECT_EQ(bytes, "<Root/>\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::owner_read | fs::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(Qt_xml, save_replaces_the_file_instead_of_rewriting_it)
{
    const fs::path path = write("out.xml", "old");
    fs::create_hard_link(path, folder / "link.xml");
    QDomDocument document;
    document.appendChild(document.createElement("Root"));
    Kovra::Qt::save(path, document);
    std::string bytes;
    fs::load_string_file(folder / "link.xml", bytes);
    EXPECT_EQ(bytes, "old");
}

TEST_F(Qt_xml, save_into_a_missing_folder_throws_and_leaves_nothing)
{
    QDomDocument document;
    document.appendChild(document.createElement("Root"));
    const fs::path path = folder / "no" / "out.xml";
    try
    {
        Kovra::Qt::save(path, document);
        FAIL() << "no exception";
    }
    catch (const fs::filesystem_error& error)
    {
        EXPECT_EQ(error.path1(), path);
        EXPECT_TRUE(error.code());
    }
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
