/*
 * Writes real xlsx files through the desktop publisher and inspects what ends up on disk. The
 * fixture's application publishes into a temporary root, and its opener only records each file it
 * is handed instead of launching anything. The write helper gives a cell text format, four
 * continuous borders, an alignment, a text and a fill. Cases read the sheet, shared-strings and
 * styles parts back out of the archive. They check that numbers ignore a decimal-comma locale,
 * that characters the file cannot hold become U+FFFD, how colours are converted, and that failures
 * to save or to open the file surface as automation errors with readable, translated messages.
 */
#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Desktop_publisher.h"
#include "Platform/Spreadsheet/Excel_application.h"
#include "Platform/Spreadsheet/Xlsx_writer.h"

#include "Fixed_translations.h"
#include "Zip_entry.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <memory>
#include <string>

using namespace Spreadsheet;
using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::thrown;

namespace
{

class Xlsx_round_trip : public ::testing::Test
{
protected:
    Temporary_folder root;
    QStringList opened;
    // The opener appends to opened, which is declared above it and so already exists when the
    // publisher is built.
    std::unique_ptr<Excel_application> application = std::make_unique<Excel_application>(
        std::make_unique<Desktop_publisher>(root.qt_path(), [this](const QString& file) { opened << file; }));
    Worksheet sheet = application->workbooks().add().worksheets().item(1);

    Range cell(int row, int column) { return sheet.cells().item(row, column); }

    static void write(Range cell, const std::wstring& text, Horizontal_alignment alignment,
                      unsigned long color)
    {
        // The "@" text format shows up in styles as the built-in numFmtId 49, which the first test
        // checks.
        cell.set_number_format(L"@");
        for (auto edge : {Border_index::edge_left, Border_index::edge_top, Border_index::edge_bottom,
                          Border_index::edge_right})
            cell.borders().item(edge).set_line_style(Line_style::continuous);
        cell.set_horizontal_alignment(alignment);
        cell.set_formula_r1c1(text);
        cell.interior().set_color(color);
    }
};

TEST_F(Xlsx_round_trip, written_workbook_holds_the_sheet_strings_and_styles)
{
    ASSERT_TRUE(QFileInfo(root.qt_path()).isDir());
    // 4951551 is 0x4B8DFF; read as blue 4B, green 8D, red FF, it is written as rgb "FFFF8D4B".
    write(cell(1, 1), L"Name", Horizontal_alignment::center, 4951551);
    // Starts with "=" but is written as text: the sheet holds no <f> element, and the string
    // appears among the shared strings.
    write(cell(1, 2), L"=1+1", Horizontal_alignment::right, 0);
    write(cell(2, 1), L"\u00dcn\u00efc\u00f6d\u00e9 \u540d", Horizontal_alignment::left, 0xFFFFFF);
    auto merged = sheet.range(cell(1, 4), cell(1, 3));
    merged.merge();
    // Writing to the merged range C1:D1 puts the text in C1; D1 is kept as an empty styled cell.
    write(merged, L"merged", Horizontal_alignment::center, 0xFFFFFF);
    application->columns().auto_fit();
    application->finish();

    ASSERT_EQ(opened.size(), 1);
    const QFileInfo file(opened.front());
    EXPECT_EQ(file.fileName(), "Book1.xlsx");
    // The file lands one folder below root: the parent of its folder is root itself.
    EXPECT_EQ(QFileInfo(file.absolutePath()).absolutePath(), QFileInfo(root.qt_path()).absoluteFilePath());

    const QString sheet_xml = read_entry(file.filePath(), "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet_xml.contains(QRegularExpression(R"(<c r="A1" s="\d+" t="s">)")));
    EXPECT_TRUE(sheet_xml.contains(QRegularExpression(R"(<c r="B1" s="\d+" t="s">)")));
    EXPECT_TRUE(sheet_xml.contains(QRegularExpression(R"(<c r="A2" s="\d+" t="s">)")));
    EXPECT_TRUE(sheet_xml.contains(QRegularExpression(R"(<c r="C1" s="\d+" t="s">)")));
    EXPECT_TRUE(sheet_xml.contains(QRegularExpression(R"(<c r="D1" s="\d+"/>)")));
    EXPECT_TRUE(sheet_xml.contains("<mergeCell ref=\"C1:D1\"/>"));
    EXPECT_TRUE(sheet_xml.contains(QRegularExpression(R"(<col min="1" max="1" width="11\.\d+")")));
    EXPECT_FALSE(sheet_xml.contains("<f>"));

    const QString strings = read_entry(file.filePath(), "xl/sharedStrings.xml");
    for (const QString text : {"Name", "=1+1", "\u00dcn\u00efc\u00f6d\u00e9 \u540d", "merged"})
        EXPECT_TRUE(strings.contains("<t>" + text + "</t>")) << text.toStdString();

    const QString styles = read_entry(file.filePath(), "xl/styles.xml");
    for (const char* part : {"rgb=\"FFFF8D4B\"", "rgb=\"FF000000\"", "rgb=\"FFFFFFFF\"", "numFmtId=\"49\"",
                             "<left style=\"thin\">", "<bottom style=\"thin\">", "horizontal=\"center\"",
                             "horizontal=\"right\"", "horizontal=\"left\"", "patternType=\"solid\""})
        EXPECT_TRUE(styles.contains(part)) << part;
}

// The sheet of a workbook with fitted columns, written while the C library's numbers follow the
// locale (LC_NUMERIC), as Qt leaves them from the environment.
QString sheet_written_with_numbers_of(const char* locale)
{
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_NE(std::setlocale(LC_NUMERIC, locale), nullptr) << locale;
    Temporary_folder root;
    QStringList opened;
    {
        Excel_application application(std::make_unique<Desktop_publisher>(
            root.qt_path(), [&](const QString& file) { opened << file; }));
        Worksheet sheet = application.workbooks().add().worksheets().item(1);
        sheet.cells().item(1, 1).set_formula_r1c1(L"Name");
        sheet.cells().item(1, 2).set_formula_r1c1(L"A longer text of the second column");
        application.columns().auto_fit();
        application.finish();
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    // Yields an empty text unless exactly one file was opened, so the comparison in the caller
    // then fails visibly.
    return opened.size() == 1 ? read_entry(opened.front(), "xl/worksheets/sheet1.xml") : QString();
}

TEST(Xlsx_numbers, are_written_with_a_point_whatever_the_locale)
{
    const char* comma_locale = nullptr;
    // Probes each candidate with newlocale, which leaves the global locale unchanged, and frees
    // the first one that exists.
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t()))
        {
            freelocale(locale);
            comma_locale = name;
            break;
        }
    if (!comma_locale)
        GTEST_SKIP() << "the system has no locale with a decimal comma (scripts/setup makes ru_RU.UTF-8)";

    const QString in_c = sheet_written_with_numbers_of("C");
    EXPECT_TRUE(in_c.contains(QRegularExpression(R"(<col min="2" max="2" width="\d+\.\d+")")))
        << in_c.toStdString();
    EXPECT_TRUE(in_c.contains(QRegularExpression(R"(<pageMargins left="0\.7")"))) << in_c.toStdString();
    // The whole sheet text under the comma locale must equal the one written in the C locale, not
    // only the two values checked above.
    EXPECT_EQ(sheet_written_with_numbers_of(comma_locale).toStdString(), in_c.toStdString());
}

// The texts of the shared strings part, which must be well-formed.
QStringList shared_strings(const QString& file)
{
    QXmlStreamReader reader(read_entry(file, "xl/sharedStrings.xml"));
    QStringList texts;
    // An XML error ends the loop through atEnd, which is why hasError is checked afterwards.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("t"))
            texts << reader.readElementText();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

TEST_F(Xlsx_round_trip, characters_a_workbook_cannot_hold_show_as_the_replacement_character)
{
    // A noncharacter, a NUL, a control character and a lone surrogate each become U+FFFD, while
    // tab, line feed and other letters stay. The control case splits its literal after \x01
    // because B is a hex digit and would otherwise extend the escape.
    const struct
    {
        const char* name;
        std::wstring text;
        QString written;
    } cases[] = {
        {"noncharacter", std::wstring{L'A', wchar_t(0xFFFE), L'B'}, QStringLiteral("A\uFFFDB")},
        {"embedded_nul", std::wstring(L"A\0B", 3), QStringLiteral("A\uFFFDB")},
        {"control_character",
         L"A\x01"
         L"B",
         QStringLiteral("A\uFFFDB")},
        {"lone_surrogate", std::wstring{L'C', wchar_t(0xD800), L'D'}, QStringLiteral("C\uFFFDD")},
        {"tab_line_feed_and_letters", L"\u00c5\tsa\n\u540d", QStringLiteral("\u00c5\tsa\n\u540d")},
    };
    int row = 0;
    // Each example goes to its own row of column 1, so all of them end up in one workbook.
    for (const auto& example : cases)
        write(cell(++row, 1), example.text, Horizontal_alignment::left, 0xFFFFFF);
    application->finish();

    ASSERT_EQ(opened.size(), 1);
    const QStringList strings = shared_strings(opened.front());
    for (const auto& example : cases)
        EXPECT_TRUE(strings.contains(example.written))
            << example.name << ": " << strings.join('|').toStdString();
}

TEST(Xlsx_color, automation_blue_green_red_becomes_red_green_blue_and_black_stays_explicit)
{
    EXPECT_EQ(xlsx_color(4951551), 0xFF8D4Bu);
    EXPECT_EQ(xlsx_color(0xFF0000), 0x0000FFu);
    // Black maps to 0x1000000 rather than to 0, and the first test still finds it written as rgb
    // "FF000000".
    EXPECT_EQ(xlsx_color(0), static_cast<unsigned int>(0x1000000));
    EXPECT_EQ(xlsx_color(0xFFFFFF), 0xFFFFFFu);
}

TEST(Desktop_publisher_failure, a_folder_that_cannot_be_made_opens_nothing)
{
    Temporary_folder root;
    QStringList opened;
    // The root lies two levels below an existing folder; finish must throw without ever calling
    // the opener.
    Excel_application application(std::make_unique<Desktop_publisher>(
        root.qt_path("missing/deeper"), [&](const QString& file) { opened << file; }));
    application.workbooks().add();

    EXPECT_THROW(application.finish(), Automation_error);
    EXPECT_TRUE(opened.isEmpty());
}

TEST(Desktop_publisher_failure, a_failing_opener_names_the_written_file)
{
    Temporary_folder root;
    Excel_application application(std::make_unique<Desktop_publisher>(
        root.qt_path(), [](const QString&) { throw Automation_error("no handler"); }));
    application.workbooks().add();

    const auto error = thrown<Automation_error>([&] { application.finish(); });
    ASSERT_TRUE(error) << "finish() succeeded";
    const QString message = QString::fromStdString(error->what());
    // Captures the quoted path from the message, so the test can confirm that the file really was
    // saved even though opening failed.
    const QRegularExpression saved(R"(saved as "([^"]+)\" but could not be opened: no handler)");
    const auto match = saved.match(message);
    ASSERT_TRUE(match.hasMatch()) << error->what();
    EXPECT_TRUE(QFileInfo::exists(match.captured(1)));
}

TEST(Desktop_publisher_failure, speaks_the_language_in_force)
{
    // While this object lives, both messages come out in Russian; each key joins the context and
    // the source text with "|".
    const Fixed_translations translations(
        {{"Desktop_publisher|The workbook was saved as \"%1\" but could not be opened: %2",
          QStringLiteral("Книга сохранена в файл «%1», но не открылась: %2")},
         {"Desktop_publisher|No application is available to open it.",
          QStringLiteral("Нет приложения, которое может её открыть.")}});
    Temporary_folder root;
    // A default-constructed opener makes finish fail with the "No application is available" text
    // as the reason.
    Excel_application application(std::make_unique<Desktop_publisher>(root.qt_path(), Workbook_opener()));
    application.workbooks().add();

    const auto error = thrown<Automation_error>([&] { application.finish(); });
    ASSERT_TRUE(error) << "finish() succeeded";
    const QString message = QString::fromStdString(error->what());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Книга сохранена в файл «"))) << error->what();
    EXPECT_TRUE(
        message.endsWith(QStringLiteral("», но не открылась: Нет приложения, которое может её открыть.")))
        << error->what();
}

TEST(Desktop_publisher_failure, no_opener_is_a_failure)
{
    Temporary_folder root;
    Excel_application application(std::make_unique<Desktop_publisher>(root.qt_path(), Workbook_opener()));
    application.workbooks().add();
    EXPECT_THROW(application.finish(), Automation_error);
}

} // namespace
