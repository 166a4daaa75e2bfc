#include "View/Base/Table_export.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Desktop_publisher.h"
#include "Platform/Spreadsheet/Workbook.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPalette>
#include <QWidget>

#include <array>

namespace
{

using Spreadsheet::Horizontal_alignment;

constexpr std::array<Spreadsheet::Border_index, 4> cell_edges{
    Spreadsheet::Border_index::edge_left, Spreadsheet::Border_index::edge_top,
    Spreadsheet::Border_index::edge_bottom, Spreadsheet::Border_index::edge_right};

// The first horizontal flag that decides, or general when none is set.
Horizontal_alignment horizontal_alignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        return Horizontal_alignment::left;
    if (alignment & Qt::AlignRight)
        return Horizontal_alignment::right;
    if (alignment & Qt::AlignHCenter)
        return Horizontal_alignment::center;
    if (alignment & Qt::AlignJustify)
        return Horizontal_alignment::justify;
    return Horizontal_alignment::general;
}

// The index of the table's own model behind an index of the shown model.
QModelIndex source_index(const QAbstractItemModel* shown, const QModelIndex& index)
{
    if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(shown))
        return proxy->mapToSource(index);
    return index;
}

QString header_text(const QAbstractItemModel* shown, int column)
{
    const QModelIndex source = source_index(shown, shown->index(0, column));
    if (!source.isValid())
        return QString();
    return source.model()->headerData(source.column(), Qt::Horizontal, Qt::DisplayRole).toString();
}

void write_header(Spreadsheet::Worksheet& sheet, const QAbstractItemModel* shown, const QBrush& brush)
{
    for (int column = 0; column < shown->columnCount(); ++column)
    {
        auto cell = sheet.cells().item(1, column + 1);
        set_excel_cell(cell, Qt::AlignHCenter, header_text(shown, column).toStdWString(), brush);
    }
}

void write_body(Spreadsheet::Worksheet& sheet, const QAbstractItemModel* shown)
{
    for (int row = 0; row < shown->rowCount(); ++row)
    {
        for (int column = 0; column < shown->columnCount(); ++column)
        {
            const QModelIndex source = source_index(shown, shown->index(row, column));
            const auto alignment = Qt::Alignment(source.data(Qt::TextAlignmentRole).toInt());
            const auto background = qvariant_cast<QBrush>(source.data(Qt::BackgroundRole));
            auto cell = sheet.cells().item(row + 2, column + 1);
            set_excel_cell(cell, alignment, source.data(Qt::DisplayRole).toString().toStdWString(),
                           background);
        }
    }
}

} // namespace

Excel_application_ptr create_excel_application()
{
    return std::make_unique<Spreadsheet::Excel_application>(
        std::make_unique<Spreadsheet::Desktop_publisher>());
}

void set_excel_cell(Spreadsheet::Range& cell, Qt::Alignment alignment, const std::wstring& text,
                    const QBrush& brush)
{
    cell.set_number_format(L"@");
    for (const auto edge : cell_edges)
        cell.borders().item(edge).set_line_style(Spreadsheet::Line_style::continuous);
    const auto horizontal = horizontal_alignment(alignment);
    if (horizontal != Horizontal_alignment::general)
        cell.set_horizontal_alignment(horizontal);
    cell.set_formula_r1c1(text);
    if (brush.style() != Qt::NoBrush)
    {
        const QColor colour = brush.color();
        cell.interior().set_color(static_cast<unsigned long>(colour.red()) +
                                  static_cast<unsigned long>(colour.green()) * 256 +
                                  static_cast<unsigned long>(colour.blue()) * 65536);
    }
}

void show_export_failure(QWidget* form, const QString& text)
{
    QMessageBox::critical(form, QCoreApplication::translate("", "Brenvik"), text, QMessageBox::Ok);
}

void run_excel_export(QWidget* form, const Export_environment& environment,
                      const std::function<void(Spreadsheet::Worksheet& sheet)>& write)
{
    try
    {
        const Excel_application_ptr application = environment.create_application();
        if (!application)
            throw Spreadsheet::Automation_error(
                QCoreApplication::translate("", "The spreadsheet application could not be created.")
                    .toStdString());
        auto workbook = application->workbooks().add();
        auto sheet = workbook.worksheets().item(1);
        application->set_visible(true);
        write(sheet);
        application->columns().auto_fit();
        application->finish();
    }
    catch (const Spreadsheet::Automation_error& error)
    {
        environment.report_failure(form, QCoreApplication::translate("", "Export failed.") +
                                             QLatin1Char('\n') + QString::fromStdString(error.what()));
    }
}

void export_to_excel(QAbstractItemView* view, QWidget* form, const Export_environment& environment)
{
    const QAbstractItemModel* shown = view->model();
    if (!shown || shown->rowCount() == 0)
        return;
    const QWidget* palette_owner = form ? form : view;
    run_excel_export(form, environment,
                     [&](Spreadsheet::Worksheet& sheet)
                     {
                         write_header(sheet, shown, palette_owner->palette().brush(QPalette::Window));
                         write_body(sheet, shown);
                     });
}
