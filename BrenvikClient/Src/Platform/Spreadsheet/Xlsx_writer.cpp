#include "Platform/Spreadsheet/Xlsx_writer.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Workbook.h"
#include "Platform/Spreadsheet/Worksheet_record.h"
#include "Platform/Spreadsheet/Xlsx_check.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/Xml.h>

#include <QFileInfo>
#include <QString>

#include <xlsxwriter.h>

#include <locale.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Spreadsheet
{

namespace
{

// The text as a workbook can hold it: a character that XML cannot hold (NUL among them) shows as
// the replacement character, and the text after it stays.
std::string utf8(const std::wstring& text)
{
    return Kovra::Qt::xml_chars_only(QString::fromStdWString(text), QString(QChar::ReplacementCharacter))
        .toStdString();
}

// The text format has a built-in number, which every spreadsheet application knows.
const std::wstring text_format = L"@";
constexpr uint8_t text_format_index = 49;

// libxlsxwriter writes the numbers of the file (column widths, margins) with the C library,
// which uses the decimal separator of the locale in force (a comma in Russian); the file format
// takes a point. The thread formats them in the C notation while the guard lives.
class C_numbers_guard
{
public:
    C_numbers_guard()
    {
        const locale_t current = duplocale(LC_GLOBAL_LOCALE);
        numbers_ = current ? newlocale(LC_NUMERIC_MASK, "C", current) : locale_t();
        if (!numbers_)
        {
            if (current)
                freelocale(current);
            throw Automation_error("The workbook's numbers cannot be written in the C notation.");
        }
        previous_ = uselocale(numbers_);
    }
    ~C_numbers_guard()
    {
        uselocale(previous_);
        freelocale(numbers_);
    }
    C_numbers_guard(const C_numbers_guard&) = delete;
    C_numbers_guard& operator=(const C_numbers_guard&) = delete;

private:
    locale_t numbers_;
    locale_t previous_;
};

struct Free_workbook
{
    void operator()(lxw_workbook* workbook) const noexcept { lxw_workbook_free(workbook); }
};
using Workbook_guard = std::unique_ptr<lxw_workbook, Free_workbook>;

// One libxlsxwriter format per distinct cell look; the workbook owns the formats.
class Format_cache
{
public:
    explicit Format_cache(lxw_workbook* workbook) : workbook_(workbook) {}

    // Null for a cell with nothing but text.
    lxw_format* format(const Cell_record& cell)
    {
        static const Key plain = key_of(Cell_record{});
        const Key key = key_of(cell);
        if (key == plain)
            return nullptr;
        auto& format = formats_[key];
        if (!format)
            format = make(cell);
        return format;
    }

private:
    using Key = std::tuple<std::wstring, Cell_record::Borders, Horizontal_alignment, long long>;

    static Key key_of(const Cell_record& cell)
    {
        return {cell.number_format, cell.borders, cell.horizontal_alignment,
                cell.interior_color ? static_cast<long long>(*cell.interior_color) : -1};
    }

    lxw_format* make(const Cell_record& cell)
    {
        lxw_format* format = workbook_add_format(workbook_);
        if (!format)
            throw Automation_error("Out of memory while writing the workbook.");
        if (cell.number_format == text_format)
            format_set_num_format_index(format, text_format_index);
        else if (!cell.number_format.empty())
            format_set_num_format(format, utf8(cell.number_format).c_str());
        const auto line = [&](Border_index index)
        { return cell.border(index) == Line_style::continuous ? LXW_BORDER_THIN : LXW_BORDER_NONE; };
        format_set_left(format, line(Border_index::edge_left));
        format_set_top(format, line(Border_index::edge_top));
        format_set_bottom(format, line(Border_index::edge_bottom));
        format_set_right(format, line(Border_index::edge_right));
        format_set_align(format, alignment(cell.horizontal_alignment));
        if (cell.interior_color)
        {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, xlsx_color(*cell.interior_color));
        }
        return format;
    }

    static uint8_t alignment(Horizontal_alignment value)
    {
        switch (value)
        {
        case Horizontal_alignment::left:
            return LXW_ALIGN_LEFT;
        case Horizontal_alignment::right:
            return LXW_ALIGN_RIGHT;
        case Horizontal_alignment::center:
            return LXW_ALIGN_CENTER;
        case Horizontal_alignment::justify:
            return LXW_ALIGN_JUSTIFY;
        case Horizontal_alignment::general:
            break;
        }
        return LXW_ALIGN_NONE;
    }

    lxw_workbook* workbook_;
    std::map<Key, lxw_format*> formats_;
};

class Sheet_writer
{
public:
    Sheet_writer(lxw_worksheet* sheet, Format_cache& formats, const QString& file)
        : sheet_(sheet), formats_(formats), file_(file)
    {
    }

    // Returns the cells that the sheet's part will hold.
    Sheet_extent write(const Worksheet_record& record)
    {
        for (const auto& area : record.merged_areas())
            write_merged(record, area);
        for (const auto& [key, cell] : record.cells())
            write_cell(record, key.first, key.second, cell);
        for (const auto& [column, width] : record.column_widths())
            check(worksheet_set_column(sheet_, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr));
        return extent_;
    }

private:
    void write_merged(const Worksheet_record& record, const Cell_area& area)
    {
        const auto top_left = record.cell_or_default(area.first_row, area.first_column);
        const std::string text = utf8(top_left.text.value_or(std::wstring()));
        lxw_format* format = formats_.format(top_left);
        check(worksheet_merge_range(sheet_, lxw_row_t(area.first_row - 1), lxw_col_t(area.first_column - 1),
                                    lxw_row_t(area.last_row - 1), lxw_col_t(area.last_column - 1),
                                    text.c_str(), format));
        // A formatted merge fills its area with blank cells of the format; without a format only
        // a text makes a cell.
        if (format)
            extent_.add(area);
        else if (!text.empty())
            extent_.add(area.first_row, area.first_column);
    }

    void write_cell(const Worksheet_record& record, int row, int column, const Cell_record& cell)
    {
        const auto* merged = record.merged_area_at(row, column);
        if (merged && merged->first_row == row && merged->first_column == column)
            return;
        const auto r = lxw_row_t(row - 1);
        const auto c = lxw_col_t(column - 1);
        lxw_format* format = formats_.format(cell);
        if (cell.text && !cell.text->empty() && !merged)
            check(worksheet_write_string(sheet_, r, c, utf8(*cell.text).c_str(), format));
        else if (format)
            check(worksheet_write_blank(sheet_, r, c, format));
        else
            return;
        extent_.add(row, column);
    }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw Automation_error("The workbook \"" + file_.toStdString() +
                                   "\" could not be written: " + lxw_strerror(error));
    }

    lxw_worksheet* sheet_;
    Format_cache& formats_;
    QString file_;
    Sheet_extent extent_;
};

} // namespace

unsigned int xlsx_color(unsigned long automation_color)
{
    const unsigned int red = automation_color & 0xFF;
    const unsigned int green = (automation_color >> 8) & 0xFF;
    const unsigned int blue = (automation_color >> 16) & 0xFF;
    const unsigned int rgb = (red << 16) | (green << 8) | blue;
    return rgb == 0 ? static_cast<unsigned int>(LXW_COLOR_BLACK) : rgb;
}

void write_xlsx(const Workbook& workbook, const QString& file)
{
    const std::string name = Kovra::Qt::to_path(file).string();
    std::string folder = Kovra::Qt::to_path(QFileInfo(file).absolutePath()).string();
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    const C_numbers_guard numbers;
    Workbook_guard book(workbook_new_opt(name.c_str(), &options));
    if (!book)
        throw Automation_error("The workbook \"" + file.toStdString() + "\" could not be created.");
    Format_cache formats(book.get());
    std::vector<Sheet_extent> extents;
    const auto sheets = workbook.worksheets();
    for (int index = 1; index <= sheets.count(); ++index)
    {
        const auto& record = sheets.item(index).record();
        lxw_worksheet* sheet = workbook_add_worksheet(book.get(), utf8(record.name()).c_str());
        if (!sheet)
            throw Automation_error("The workbook \"" + file.toStdString() +
                                   "\" could not take its worksheet.");
        extents.push_back(Sheet_writer(sheet, formats, file).write(record));
    }
    const lxw_error error = workbook_close(book.release());
    if (error != LXW_NO_ERROR)
        throw Automation_error("The workbook \"" + file.toStdString() +
                               "\" could not be written: " + lxw_strerror(error));
    check_xlsx(file, extents);
}

} // namespace Spreadsheet
