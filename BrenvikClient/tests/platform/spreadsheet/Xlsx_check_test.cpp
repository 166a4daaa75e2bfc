/*
 * Tests the check that reads a written xlsx file back against the expected extent of each sheet.
 * One test writes workbooks of several shapes, from empty to merged and formatted areas, and
 * requires write_xlsx not to throw and the file to exist. A fixture writes a good three-by-two
 * workbook of texts once, recording each filled cell in a Sheet_extent. Its helpers read a part of
 * the good file, replace or remove a part of the working copy, cut the copy short, or drop the
 * last row or cell from the sheet XML. The fault test copies the good file afresh for each case,
 * damages it and compares the start of the error.
 */
#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Workbook.h"
#include "Platform/Spreadsheet/Xlsx_check.h"
#include "Platform/Spreadsheet/Xlsx_writer.h"
#include "Platform/Zip_archive.h"

#include "Zip_files.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Spreadsheet;
using Brenvik::Testing::error_message;
using Brenvik::Testing::Temporary_folder;

namespace
{

Range cell(const Worksheet& sheet, int row, int column)
{
    return sheet.cells().item(row, column);
}

Range area(const Worksheet& sheet, int first_row, int first_column, int last_row, int last_column)
{
    return sheet.range(cell(sheet, first_row, first_column), cell(sheet, last_row, last_column));
}

struct Shape_case
{
    const char* what;
    std::function<void(const Worksheet&)> write;
};

// The check after writing agrees with what libxlsxwriter makes of each kind of cell.
TEST(Xlsx_check, every_shape_of_sheet_passes_the_check_after_writing)
{
    const Shape_case cases[]{
        {"nothing", [](const Worksheet&) {}},
        {"texts with empty rows between",
         [](const Worksheet& sheet)
         {
             cell(sheet, 1, 1).set_formula_r1c1(L"a");
             cell(sheet, 4, 3).set_formula_r1c1(L"b");
             cell(sheet, 4, 1).set_formula_r1c1(L"c");
         }},
        {"a formatted blank far out",
         [](const Worksheet& sheet) { cell(sheet, 5000, 30).set_number_format(L"@"); }},
        {"a formatted merged area",
         [](const Worksheet& sheet)
         {
             auto merged = area(sheet, 2, 2, 4, 3);
             merged.merge();
             merged.interior().set_color(0xFF);
         }},
        {"a merged area formatted in its first cell only",
         [](const Worksheet& sheet)
         {
             // Only the top-left cell is formatted before the merge, so the other merged cells
             // carry no format of their own.
             cell(sheet, 2, 2).interior().set_color(0xFF);
             area(sheet, 2, 2, 4, 3).merge();
         }},
        {"a merged text without format",
         [](const Worksheet& sheet)
         {
             auto merged = area(sheet, 1, 1, 2, 3);
             merged.merge();
             merged.set_formula_r1c1(L"title");
         }},
        {"an empty merged area without format",
         [](const Worksheet& sheet) { area(sheet, 3, 1, 5, 2).merge(); }},
        {"a merged text with a border on its right only",
         [](const Worksheet& sheet)
         {
             auto merged = area(sheet, 1, 1, 1, 3);
             merged.merge();
             merged.set_formula_r1c1(L"title");
             merged.borders().item(Border_index::edge_right).set_line_style(Line_style::continuous);
         }},
    };
    for (const auto& test : cases)
    {
        // A fresh folder and workbook per case keep one shape's file from affecting the next.
        Temporary_folder folder;
        const Workbook workbook(L"Book1");
        test.write(workbook.worksheets().item(1));
        const QString file = folder.qt_path("Book1.xlsx");
        EXPECT_NO_THROW(write_xlsx(workbook, file)) << test.what;
        EXPECT_TRUE(QFile::exists(file)) << test.what;
    }
}

// A workbook of three rows and two columns of text, and copies of it damaged in one place each.
class Xlsx_check_faults : public ::testing::Test
{
protected:
    Temporary_folder folder;
    QString good = folder.qt_path("good.xlsx");
    QString file = folder.qt_path("Book1.xlsx");
    // Filled in SetUp one cell at a time, matching exactly the cells that were written.
    Sheet_extent expected;

    void SetUp() override
    {
        const Workbook workbook(L"Book1");
        const auto sheet = workbook.worksheets().item(1);
        for (int row = 1; row <= 3; ++row)
        {
            for (int column = 1; column <= 2; ++column)
            {
                // The text encodes the position, so row 2, column 1 holds "r21".
                sheet.cells().item(row, column).set_formula_r1c1(L"r" + std::to_wstring(row * 10 + column));
                expected.add(row, column);
            }
        }
        write_xlsx(workbook, good);
    }

    QByteArray part(const QString& name) const
    {
        // Reads from good, never from the damaged copy, so every case has the original part to
        // work from.
        const Platform::Zip_archive archive(good);
        for (const auto& entry : archive.entries())
        {
            if (entry.name == name)
                return archive.read(entry, 1 << 20);
        }
        ADD_FAILURE() << "no part " << name.toStdString();
        return {};
    }

    void replace(const std::string& name, const QByteArray& content) const
    {
        // Edits file, the working copy, and leaves good intact for the cases that follow.
        Zip_files::Editor editor(file);
        editor.put({name, content});
        editor.close();
    }

    void remove(const std::string& name) const
    {
        Zip_files::Editor editor(file);
        editor.remove(name);
        editor.close();
    }

    // The sheet part without the text from the last occurrence of start up to the end of the
    // first end after it.
    QByteArray sheet_without_last(const char* start, const char* end) const
    {
        QByteArray sheet = part("xl/worksheets/sheet1.xml");
        // With the last "<row " at offset 500 and the next "</row>" at 600, bytes 500 to 605 are
        // removed, taking the final row with its closing tag.
        const int from = sheet.lastIndexOf(start);
        const int to = sheet.indexOf(end, from) + int(qstrlen(end));
        return sheet.remove(from, to - from);
    }

    void cut(int keep) const
    {
        QFile out(file);
        // Truncates the copy to its first keep bytes.
        ASSERT_TRUE(out.resize(keep));
    }
};

struct Fault_case
{
    const char* what;
    std::function<void()> damage;
    std::string fault; // the beginning of what the error says after the file
};

TEST_F(Xlsx_check_faults, each_damage_is_found_and_named)
{
    const std::string sheet = "xl/worksheets/sheet1.xml";
    const QByteArray sheet_text = part(QString::fromStdString(sheet));
    const Fault_case cases[]{
        {"nothing", [] {}, "no error"},
        {"the archive cut short", [&] { cut(int(QFile(good).size() * 2 / 3)); },
         "The archive \"" + file.toStdString() + "\" could not be opened: "},
        {"the sheet cut short", [&] { replace(sheet, sheet_text.left(sheet_text.size() / 2)); },
         sheet + " is not well-formed (line "},
        {"the sheet empty", [&] { replace(sheet, {}); }, sheet + " is not well-formed (line "},
        {"the shared strings cut short",
         [&] { replace("xl/sharedStrings.xml", part("xl/sharedStrings.xml").chopped(10)); },
         "xl/sharedStrings.xml is not well-formed (line "},
        {"the last row lost", [&] { replace(sheet, sheet_without_last("<row ", "</row>")); },
         sheet + " holds 2 of 3 rows."},
        {"the last cell lost", [&] { replace(sheet, sheet_without_last("<c ", "</c>")); },
         sheet + " ends at cell \"A3\" instead of \"B3\"."},
        {"a row more expected", [&] { expected.add(4, 1); }, sheet + " holds 3 of 4 rows."},
        {"the sheet missing", [&] { remove(sheet); }, sheet + " is missing."},
        {"the content types missing", [&] { remove("[Content_Types].xml"); },
         "[Content_Types].xml is missing."},
    };
    // Kept so that a case which changes expected, such as the extra row, does not carry over into
    // later cases.
    const Sheet_extent written = expected;
    for (const auto& test : cases)
    {
        expected = written;
        // Removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(good, file));
        test.damage();
        std::string message = error_message<Automation_error>([&] { check_xlsx(file, {expected}); });
        if (message != "no error")
        {
            const std::string prefix =
                "The workbook \"" + file.toStdString() + "\" could not be written completely: ";
            // Every real error must begin with the workbook prefix; stripping it lets the table
            // hold only the text that follows the file name.
            ASSERT_EQ(message.rfind(prefix, 0), 0u) << test.what << ": " << message;
            message.erase(0, prefix.size());
        }
        // Only the beginning is compared, because messages such as "not well-formed (line " go on
        // with position details.
        EXPECT_EQ(message.substr(0, test.fault.size()), test.fault) << test.what << ": " << message;
    }
}

} // namespace
