#pragma once

class QString;

namespace Spreadsheet
{

class Workbook;

// Writes the recorded workbook to an .xlsx file with libxlsxwriter: every sheet with its cells
// (texts as literal strings, number format, thin borders for continuous lines, horizontal alignment,
// solid interior colour), merged areas and fitted column widths; an existing file is replaced. A
// character that a workbook cannot hold (one that XML cannot hold, NUL among them) is written as
// the replacement character U+FFFD.
// The written file is read back and checked (check_xlsx), since libxlsxwriter does not notice a
// failed write of its temporary files. Throws Automation_error naming the file when the workbook
// cannot be written or the check fails; what was written then may be incomplete, and the caller
// removes it.
void write_xlsx(const Workbook& workbook, const QString& file);

// libxlsxwriter's red-green-blue of an automation colour (blue-green-red); black becomes
// libxlsxwriter's explicit black, because its 0 means "no colour".
unsigned int xlsx_color(unsigned long automation_color);

} // namespace Spreadsheet
