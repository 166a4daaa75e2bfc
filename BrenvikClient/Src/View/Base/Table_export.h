#pragma once

#include "Platform/Spreadsheet/Excel_application.h"
#include "Platform/Spreadsheet/Range.h"
#include "Platform/Spreadsheet/Worksheet.h"

#include <QBrush>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QAbstractItemView;
class QWidget;

// Export of a result table to the spreadsheet application, and the two building blocks that other
// exports share: creating the application and writing one cell.

using Excel_application_ptr = std::unique_ptr<Spreadsheet::Excel_application>;

// A spreadsheet application whose finished workbooks are written as .xlsx files into private folders
// under the temporary folder and opened with the desktop's default application. Never null.
Excel_application_ptr create_excel_application();

// Writes one cell (or a merged range) in this order: text number format "@", a continuous line on
// the left, top, bottom and right edges, the horizontal alignment of the first of Qt::AlignLeft,
// AlignRight, AlignHCenter and AlignJustify that the alignment holds (none of them: untouched), the
// text, and, unless the brush style is Qt::NoBrush, the brush's colour as interior colour.
// Throws Spreadsheet::Automation_error when the layer rejects a call.
void set_excel_cell(Spreadsheet::Range& cell, Qt::Alignment alignment, const std::wstring& text,
                    const QBrush& brush);

// Shows the failure of an export to the user: a critical message box over the form (may be null)
// with the program's name (translated in the empty context) as title, the given text and an OK
// button.
void show_export_failure(QWidget* form, const QString& text);

// What an export reaches outside the program; replaceable for tests.
struct Export_environment
{
    std::function<Excel_application_ptr()> create_application = create_excel_application;
    // Gets the form and the whole text: "Export failed.", a line feed and the error's text.
    std::function<void(QWidget* form, const QString& text)> report_failure = show_export_failure;
};

// Runs one export: creates the application, adds a workbook, makes it visible, lets write fill its
// first sheet, fits the columns and opens the workbook. A Spreadsheet::Automation_error is reported
// through the environment (over form) and nothing is opened; any other exception propagates.
void run_excel_export(QWidget* form, const Export_environment& environment,
                      const std::function<void(Spreadsheet::Worksheet& sheet)>& write);

// Exports the table of the view (not null) as the view's model shows it: the header row, then every row in
// the model's order with each cell's display text, text alignment and background, all cells with
// the text format and borders; the columns are fitted and the workbook opened. The view's model is
// normally a proxy over the table's model (read through the proxy's mapping); the form gives the
// header background (its palette's window brush) and parents the error box. A model without rows
// exports nothing. A Spreadsheet::Automation_error is reported through the environment and nothing
// is opened; any other exception propagates.
void export_to_excel(QAbstractItemView* view, QWidget* form, const Export_environment& environment = {});
