/*
 * Writes the comparison table into a worksheet as the view shows it, walking the proxy so the
 * sheet follows the view's sort order. A running column offset c, used one-based as c + 1, moves
 * one per view column and two more for a race column in the "All" mode, so header and rows stay
 * aligned. Race figures come from the form's cell texts and kind brushes; other cells copy the
 * source item's text, alignment and background.
 */
#include "View/Form/Form_compare_athletes/Compare_export.h"

#include "Platform/Spreadsheet/Worksheet.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace
{

QBrush brush_or_empty(const boost::optional<QBrush>& brush)
{
    // An absent kind colour becomes a default QBrush, so the figure is still written, just without
    // that fill.
    return brush ? *brush : QBrush();
}

void write_header(Spreadsheet::Worksheet& sheet, const Form_compare_athletes& form, int mode,
                  const QBrush& brush)
{
    const QSortFilterProxyModel* proxy = form.proxy;
    int c = 0;
    for (int p = 0; p < proxy->columnCount(); ++p)
    {
        const QModelIndex index = proxy->index(0, p);
        const int column = proxy->mapToSource(index).column();
        const QString text = form.model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        Compare_cell_texts texts;
        // Row 0 of the proxy only tells whether column p is a race column; the export returns
        // before this when there are no rows. Example in the "All" mode: the four person columns
        // fill 1 to 4, the first race merges 5 to 7 and c ends at 7, so the next race starts at 8.
        if (form.get_cell_texts(index, texts) && mode == 0)
        {
            auto merged = sheet.range(sheet.cells().item(1, c + 3), sheet.cells().item(1, c + 1));
            merged.merge();
            set_excel_cell(merged, Qt::AlignHCenter, text.toStdWString(), brush);
            c += 2;
        }
        else
        {
            auto cell = sheet.cells().item(1, c + 1);
            set_excel_cell(cell, Qt::AlignHCenter, text.toStdWString(), brush);
        }
        ++c;
    }
}

void write_figure(Spreadsheet::Worksheet& sheet, int row, int column, const QString& text,
                  const boost::optional<QBrush>& brush)
{
    auto cell = sheet.cells().item(row, column);
    set_excel_cell(cell, Qt::AlignHCenter, text.toStdWString(), brush_or_empty(brush));
}

void write_row(Spreadsheet::Worksheet& sheet, const Form_compare_athletes& form, int mode, int r)
{
    const QSortFilterProxyModel* proxy = form.proxy;
    // Sheet row 1 holds the header, so proxy row 0 goes to sheet row 2.
    const int row = r + 2;
    int c = 0;
    for (int p = 0; p < proxy->columnCount(); ++p)
    {
        const QModelIndex index = proxy->index(r, p);
        Compare_cell_texts texts;
        if (form.get_cell_texts(index, texts))
        {
            switch (mode)
            {
            case 0:
                write_figure(sheet, row, c + 1, texts.race_rank, form.race_rank_brush);
                write_figure(sheet, row, c + 2, texts.shooting, form.shooting_brush);
                write_figure(sheet, row, c + 3, texts.speed_rank, form.speed_rank_brush);
                // The three figures used c + 1 to c + 3; with the ++c below, the next view column
                // starts after them.
                c += 2;
                break;
            case 1:
                write_figure(sheet, row, c + 1, texts.race_rank, form.race_rank_brush);
                break;
            case 2:
                write_figure(sheet, row, c + 1, texts.shooting, form.shooting_brush);
                break;
            // Mode 3 and any other value write the speed rank.
            default:
                write_figure(sheet, row, c + 1, texts.speed_rank, form.speed_rank_brush);
                break;
            }
        }
        else
        {
            const QModelIndex source = proxy->mapToSource(index);
            const auto alignment = Qt::Alignment(source.data(Qt::TextAlignmentRole).toInt());
            const auto background = qvariant_cast<QBrush>(source.data(Qt::BackgroundRole));
            auto cell = sheet.cells().item(row, c + 1);
            set_excel_cell(cell, alignment, source.data(Qt::DisplayRole).toString().toStdWString(),
                           background);
        }
        ++c;
    }
}

} // namespace

void export_compare_to_excel(Form_compare_athletes* form, const Export_environment& environment)
{
    // The mode is read once, so the header and every row use the same layout.
    const int mode = form->show_mode;
    if (form->proxy->rowCount() == 0)
        return;
    run_excel_export(form, environment,
                     [&](Spreadsheet::Worksheet& sheet)
                     {
                         write_header(sheet, *form, mode,
                                      form->ui.table_compare->palette().brush(QPalette::Window));
                         for (int r = 0; r < form->proxy->rowCount(); ++r)
                             write_row(sheet, *form, mode, r);
                     });
}
