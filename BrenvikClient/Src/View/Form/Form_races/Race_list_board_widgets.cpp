/*
 * Writes the values from Race_list_board into a board built in a form. The widgets are found by
 * object name: find_column builds the names from column_key and throws std::logic_error when any
 * of the three widgets of a column is missing. fill_race_list_board computes the values once and
 * makes two passes over them, first setting tooltips and counter texts, then colours. Each pass
 * looks up the widgets again.
 */
#include "View/Form/Form_races/Race_list_board_widgets.h"

#include "View/Tooltips/Row_tooltips.h"

#include <BrenvikLib/Statistics_records.h>

#include <QLCDNumber>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace
{

// The key forms the object names. For example, first_place gives "1st_place", so the form must
// hold widget_1st_place, label_1st_place_all and label_1st_place_individual.
QString column_key(Board_column column)
{
    switch (column)
    {
    case Board_column::total:
        return QStringLiteral("total");
    case Board_column::first_place:
        return QStringLiteral("1st_place");
    case Board_column::second_place:
        return QStringLiteral("2nd_place");
    case Board_column::third_place:
        return QStringLiteral("3rd_place");
    case Board_column::among_10:
        return QStringLiteral("among_10");
    case Board_column::points_area:
        return QStringLiteral("points_area");
    case Board_column::shooting_total:
        return QStringLiteral("shooting_total");
    case Board_column::shooting_prone:
        return QStringLiteral("shooting_prone");
    case Board_column::shooting_standing:
        return QStringLiteral("shooting_standing");
    }
    return QString();
}

// Non-owning pointers to children of the board; all three are non-null once find_column returns.
struct Column_widgets
{
    QWidget* column = nullptr;
    QLCDNumber* top = nullptr;
    QLCDNumber* bottom = nullptr;
};

// The board's forms all name their widgets alike; a column missing from the form is a fault
// of the form, so it throws rather than leaving a counter unset.
Column_widgets find_column(QWidget* board, Board_column column)
{
    const QString key = column_key(column);
    Column_widgets widgets;
    widgets.column = board->findChild<QWidget*>(QStringLiteral("widget_") + key);
    widgets.top = board->findChild<QLCDNumber*>(QStringLiteral("label_%1_all").arg(key));
    widgets.bottom = board->findChild<QLCDNumber*>(QStringLiteral("label_%1_individual").arg(key));
    if (!widgets.column || !widgets.top || !widgets.bottom)
        throw std::logic_error("the board has no column " + key.toStdString());
    return widgets;
}

} // namespace

void set_counter_text(QLCDNumber* counter, const QString& text)
{
    // The digit count only grows. A counter with 2 digits shown "123" gets 3, and a later "5"
    // keeps all 3.
    counter->setDigitCount(std::max(counter->digitCount(), static_cast<int>(text.size())));
    counter->display(text);
}

void set_counter_brush(const boost::optional<QBrush>& brush, QLCDNumber* top, QLCDNumber* bottom)
{
    // With no brush, the counters keep whatever palette they already have.
    if (!brush)
        return;
    for (QLCDNumber* counter : {top, bottom})
    {
        // A QLCDNumber paints the palette's Window colour behind its digits only when auto-fill is
        // on, so the colour would not show without this.
        counter->setAutoFillBackground(true);
        QPalette palette = counter->palette();
        palette.setColor(QPalette::Window, brush->color());
        counter->setPalette(palette);
    }
}

void fill_race_list_board(QWidget* board, Race_list_kind kind, const Races_statistics& statistics,
                          const std::vector<Competition>& competitions)
{
    // The same values feed both passes, so the texts and the colours always describe the same
    // columns.
    const std::vector<Board_value> values = board_values(kind, statistics);
    for (const Board_value& value : values)
    {
        const Column_widgets widgets = find_column(board, value.column);
        // The tooltip follows the same rule as board_values: a non-zero position means shooting
        // figures, otherwise the rank range broken down by competition.
        widgets.column->setToolTip(
            value.position != 0
                ? shooting_statistics_tooltip(value.position, statistics.shooting)
                : ranks_statistics_tooltip(value.from, value.to, statistics.ranks_statistics, competitions));
        set_counter_text(widgets.top, value.top);
        set_counter_text(widgets.bottom, value.bottom);
    }
    // Colours are set only after every column has its text. A missing column therefore throws
    // before any counter has been recoloured.
    for (const Board_value& value : values)
    {
        const Column_widgets widgets = find_column(board, value.column);
        set_counter_brush(board_column_brush(value.column), widgets.top, widgets.bottom);
    }
}
