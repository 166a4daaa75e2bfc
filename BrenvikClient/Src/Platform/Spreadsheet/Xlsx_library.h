#pragma once

#include <xlsxwriter.h>

namespace Spreadsheet
{

// The libxlsxwriter functions the writer calls, taken from a copy of the library loaded into a
// link namespace of its own. QuaZip, which the program links for its update packages, exports
// minizip's function names (zipOpen, zipClose, ...) with other meanings; in the program's own
// namespace libxlsxwriter's packaging calls would land there and crash.
struct Xlsx_library
{
    // The process-wide copy, loaded on first use and kept until exit. Throws Automation_error
    // when the library or one of its functions cannot be loaded.
    static const Xlsx_library& instance();

    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::lxw_workbook_free) lxw_workbook_free = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
    decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::format_set_num_format_index) format_set_num_format_index = nullptr;
    decltype(&::format_set_left) format_set_left = nullptr;
    decltype(&::format_set_top) format_set_top = nullptr;
    decltype(&::format_set_bottom) format_set_bottom = nullptr;
    decltype(&::format_set_right) format_set_right = nullptr;
    decltype(&::format_set_align) format_set_align = nullptr;
    decltype(&::format_set_pattern) format_set_pattern = nullptr;
    decltype(&::format_set_bg_color) format_set_bg_color = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;

private:
    Xlsx_library();
};

} // namespace Spreadsheet
