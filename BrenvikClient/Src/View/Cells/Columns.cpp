/*
 * Builds the horizontal header items of QStandardItemModel tables and sizes table columns to their
 * contents. Each public builder chooses a translated label, and sometimes a tooltip or an icon,
 * and passes them to add_header_item. add_header_item installs the item at the shared counter and
 * then advances it, so the order of the calls is the order of the columns. The helpers in the
 * first anonymous namespace group the recurring header shapes: plain, explained, record and
 * time-kind. resize_columns_to_contents walks every visible section, using contents_width and one
 * Character_advances cache for the whole pass.
 */
#include "View/Cells/Columns.h"

#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "View/Base/ItemDelegate.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Tooltip_layout.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <array>

namespace
{
// A header with a translated text and an empty tooltip.
void add_plain_column(QStandardItemModel* model, int& column, const char* text)
{
    add_header_item(model, column, translate_ui(text), QString(), boost::none);
}

// A header with a translated text and a plain translated tooltip.
void add_explained_column(QStandardItemModel* model, int& column, const char* text, const char* tooltip)
{
    add_header_item(model, column, translate_ui(text), translate_ui(tooltip), boost::none);
}

// A header with a translated text and no tooltip at all.
void add_record_column(QStandardItemModel* model, int& column, const char* text)
{
    add_header_item(model, column, translate_ui(text), boost::none, boost::none);
}

// Only positions 1, 2 and 4 have labels; 0, 3 and any other value fall to the untranslated "***"
// marker.
QString shooting_text(int position)
{
    switch (position)
    {
    case 1:
        return translate_ui(QT_TRANSLATE_NOOP("", "P"));
    case 2:
        return translate_ui(QT_TRANSLATE_NOOP("", "S"));
    case 4:
        return translate_ui(QT_TRANSLATE_NOOP("", "T"));
    default:
        return QStringLiteral("***");
    }
}

// The short text becomes the header label, while the long title is translated and handed with the
// loop to time_column_tooltip. For example, "Cm Time" shows in the header and "Cumulative Time"
// goes into the tooltip.
void add_time_kind_column(QStandardItemModel* model, int& column, const char* text, const char* title,
                          int loop)
{
    add_header_item(model, column, translate_ui(text), time_column_tooltip(translate_ui(title), loop),
                    boost::none);
}
} // namespace

// The icon is set first, then the text, then the tooltip only when one is given. A given but empty
// tooltip still overwrites any tooltip the item had, whereas boost::none leaves it unset.
void add_header_item(QStandardItemModel* model, int& column, const QString& text,
                     const boost::optional<QString>& tooltip, const boost::optional<QIcon>& icon)
{
    auto* item = new QStandardItem();
    if (icon)
        item->setIcon(*icon);
    item->setText(text);
    if (tooltip)
        item->setToolTip(*tooltip);
    // The model takes ownership of the item, deletes any item already at that column, and grows
    // its column count when the column lies past the end.
    model->setHorizontalHeaderItem(column, item);
    // Advancing after the insert lets callers chain builders from a counter of 0. For example,
    // three builders fill columns 0, 1 and 2 and leave the counter at 3.
    ++column;
}

void add_class_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Class"));
}
void add_bib_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Bib"));
}
void add_competition_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Competition"));
}
void add_distance_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Distance"));
}
void add_date_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Date"));
}
void add_event_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Event"));
}
void add_gender_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Gender"));
}
void add_name_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Name"));
}
void add_nation_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Nation"));
}
void add_birthdate_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Birthdate"));
}
void add_given_name_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Given Name"));
}
void add_family_name_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Family Name"));
}
void add_place_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Place"));
}
void add_rank_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Rank"));
}
void add_team_name_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Team Name"));
}
void add_team_nation_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Team Nation"));
}
void add_time_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Time"));
}
void add_time_gap_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Time Gap"));
}
void add_start_time_gap_column(QStandardItemModel* model, int& column)
{
    add_plain_column(model, column, QT_TRANSLATE_NOOP("", "Start Time Gap"));
}

void add_score_type_column(QStandardItemModel* model, int& column, const Score_type& score_type)
{
    add_header_item(model, column, translate_name("Score_type_code", score_type.code),
                    score_type_tooltip(score_type), boost::none);
}

// `context` and its resources are dereferenced unchecked, so both must be non-null. The flag is
// keyed by the nation code of the race's event place, not by the competition.
void add_race_column(QStandardItemModel* model, int& column, const Race& race, Service_provider* context)
{
    add_header_item(model, column, translate_name("Competition_code", race.competition.code),
                    race_tooltip(race), context->resources->flag_icon(race.event.place.nation.code));
}

// The label is picked from the bound, while the tooltip always receives the raw bound. For
// example, -1 gives "R", -3 gives "PA", and 3 gives "R3" through %1, which lets translations move
// the number.
void add_rank_counter_column(QStandardItemModel* model, int& column, int bound)
{
    QString text;
    if (bound == -1)
        text = translate_ui(QT_TRANSLATE_NOOP("", "R"));
    else if (bound < 0)
        text = translate_ui(QT_TRANSLATE_NOOP("", "PA"));
    else
        text = translate_ui(QT_TRANSLATE_NOOP("", "R%1")).arg(bound);
    add_header_item(model, column, text, rank_counter_tooltip(bound), boost::none);
}

void add_shooting_column(QStandardItemModel* model, int& column, int position)
{
    add_header_item(model, column, shooting_text(position), QString(), boost::none);
}

void add_shooting_percent_column(QStandardItemModel* model, int& column, int position)
{
    // The default marker stays for any position other than 1, 2 or 4. The tooltip is still built
    // from that position.
    QString text = QStringLiteral("***");
    if (position == 1)
        text = translate_ui(QT_TRANSLATE_NOOP("", "P, %"));
    else if (position == 2)
        text = translate_ui(QT_TRANSLATE_NOOP("", "S, %"));
    else if (position == 4)
        text = translate_ui(QT_TRANSLATE_NOOP("", "T, %"));
    add_header_item(model, column, text, shooting_percent_tooltip(position), boost::none);
}

void add_cumulative_time_column(QStandardItemModel* model, int& column, int loop)
{
    add_time_kind_column(model, column, QT_TRANSLATE_NOOP("", "Cm Time"),
                         QT_TRANSLATE_NOOP("", "Cumulative Time"), loop);
}
void add_loop_time_column(QStandardItemModel* model, int& column, int loop)
{
    add_time_kind_column(model, column, QT_TRANSLATE_NOOP("", "Lp Time"), QT_TRANSLATE_NOOP("", "Loop Time"),
                         loop);
}
void add_course_time_column(QStandardItemModel* model, int& column, int loop)
{
    add_time_kind_column(model, column, QT_TRANSLATE_NOOP("", "Cs Time"),
                         QT_TRANSLATE_NOOP("", "Course Time"), loop);
}
void add_range_time_column(QStandardItemModel* model, int& column, int loop)
{
    add_time_kind_column(model, column, QT_TRANSLATE_NOOP("", "Rg Time"), QT_TRANSLATE_NOOP("", "Range Time"),
                         loop);
}
void add_shooting_time_column(QStandardItemModel* model, int& column, int loop)
{
    add_time_kind_column(model, column, QT_TRANSLATE_NOOP("", "Sh Time"),
                         QT_TRANSLATE_NOOP("", "Shooting Time"), loop);
}

void add_loop_shooting_column(QStandardItemModel* model, int& column, int position, int loop)
{
    // The position picks only the label; the tooltip depends on the loop alone.
    add_header_item(model, column, shooting_text(position), shooting_column_tooltip(loop), boost::none);
}

void add_number_column(QStandardItemModel* model, int& column)
{
    // The icon comes from the Qt resource system; with empty text and no tooltip, the header shows
    // only the gear.
    add_header_item(model, column, QString(), boost::none, QIcon(QStringLiteral(":/Images/Images/gear.png")));
}

void add_record_season_column(QStandardItemModel* model, int& column)
{
    add_record_column(model, column, QT_TRANSLATE_NOOP("", "Season"));
}
void add_record_rank_column(QStandardItemModel* model, int& column)
{
    add_record_column(model, column, QT_TRANSLATE_NOOP("", "Rank"));
}
void add_record_points_column(QStandardItemModel* model, int& column)
{
    add_record_column(model, column, QT_TRANSLATE_NOOP("", "Points"));
}
void add_record_races_column(QStandardItemModel* model, int& column)
{
    add_record_column(model, column, QT_TRANSLATE_NOOP("", "Races"));
}

void add_update_status_column(QStandardItemModel* model, int& column)
{
    // Each explained column pairs a short or abbreviated label with the full wording as its
    // tooltip.
    add_explained_column(model, column, QT_TRANSLATE_NOOP("", "St"), QT_TRANSLATE_NOOP("", "Status"));
}
void add_update_number_column(QStandardItemModel* model, int& column)
{
    add_explained_column(model, column, QT_TRANSLATE_NOOP("", "No."), QT_TRANSLATE_NOOP("", "Number"));
}
void add_update_description_column(QStandardItemModel* model, int& column)
{
    add_explained_column(model, column, QT_TRANSLATE_NOOP("", "Description"),
                         QT_TRANSLATE_NOOP("", "Description"));
}
void add_show_on_chart_column(QStandardItemModel* model, int& column)
{
    add_explained_column(model, column, QT_TRANSLATE_NOOP("", "On"), QT_TRANSLATE_NOOP("", "Show On Chart"));
}

namespace
{
// The advance of each character in a font, each character measured once.
class Character_advances
{
public:
    // -1 marks an unmeasured Latin-1 slot. Advances depend on this font only, so an instance must
    // not outlive a change of the view's font.
    explicit Character_advances(const QFont& font) : metrics_(font) { latin_.fill(-1); }

    // The sum of the advances of the text's characters: its width up to kerning and shaping.
    int width(const QString& text)
    {
        int width = 0;
        for (const QChar character : text)
            width += advance(character);
        return width;
    }

private:
    // Code units below 256 are cached in the array and all others in the hash, so each distinct
    // unit calls the font metrics once. Iteration is over UTF-16 units, so a character outside the
    // Basic Multilingual Plane is measured as two halves.
    int advance(QChar character)
    {
        const char16_t code = character.unicode();
        if (code < latin_.size())
        {
            // The reference lets the first measurement be stored straight into the slot.
            int& known = latin_[code];
            if (known < 0)
                known = metrics_.horizontalAdvance(character);
            return known;
        }
        auto found = others_.constFind(code);
        if (found == others_.constEnd())
            found = others_.insert(code, metrics_.horizontalAdvance(character));
        return *found;
    }

    QFontMetrics metrics_;
    std::array<int, 256> latin_;
    QHash<char16_t, int> others_;
};

// The row whose display text is the widest by its characters' advances in the font; -1 without rows.
int widest_text_row(const QAbstractItemModel* model, int column, Character_advances& advances)
{
    // Starting the maximum at -1 lets even an all-empty column, of width 0, pick row 0. The strict
    // comparison keeps the first of tied rows.
    int widest = -1;
    int widest_row = -1;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const int width = advances.width(model->index(row, column).data(Qt::DisplayRole).toString());
        if (width > widest)
        {
            widest = width;
            widest_row = row;
        }
    }
    return widest_row;
}

// The cells' width of a column. The view measures the rows that its header's contents precision
// allows; when that leaves rows out, the cell with the widest text of all rows is measured too. The
// texts are read from the source of a proxy (the proxy's data maps every cell), so a row that the
// proxy filters out may be the widest; it is then left out.
int contents_width(const QTableView* view, int column, Character_advances& advances)
{
    // sizeHintForColumn and sizeHintForIndex are public in QAbstractItemView (QTableView narrows
    // their access).
    const QAbstractItemView* item_view = view;
    // This is Qt's own measure, limited to the rows the header precision samples; every early
    // return falls back to it.
    const int measured = item_view->sizeHintForColumn(column);
    const QAbstractItemModel* model = view->model();
    const int precision = view->horizontalHeader()->resizeContentsPrecision();
    // Without a model, with a negative precision, or when the rows are no more than the precision,
    // Qt already measured every row. For example, with precision 1000, a model of 800 rows returns
    // here, while 1500 rows go on to the widest-text search.
    if (!model || precision < 0 || model->rowCount() <= precision)
        return measured;
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model);
    const QAbstractItemModel* texts = proxy ? proxy->sourceModel() : model;
    // The proxy column is mapped through row 0. An empty proxy yields an invalid index with column
    // -1, which the next check turns into `measured`.
    const int text_column = proxy ? proxy->mapToSource(proxy->index(0, column)).column() : column;
    if (!texts || text_column < 0)
        return measured;
    const int row = widest_text_row(texts, text_column, advances);
    QModelIndex widest = texts->index(row, text_column);
    // mapFromSource gives an invalid index for a source row the proxy filters out, so such a
    // widest row is dropped at the next check.
    if (proxy)
        widest = proxy->mapFromSource(widest);
    if (!widest.isValid())
        return measured;
    // The grid line adds one pixel to the single cell's hint when shown.
    const int grid = view->showGrid() ? 1 : 0;
    // Taking the maximum means the extra cell can only widen the column, never narrow it.
    return std::max(measured, item_view->sizeHintForIndex(widest).width() + grid);
}
} // namespace

void resize_columns_to_contents(QTableView* view)
{
    // What QTableView::resizeColumnsToContents does, with each column's contents measured once
    // and each text measured once.
    const Size_hint_memory memory(view);
    // One cache serves every column of this pass, so a character repeated across columns is
    // measured once.
    Character_advances advances(view->font());
    QHeaderView* header = view->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i)
    {
        // Hidden sections are left untouched, at whatever size they had.
        if (header->isSectionHidden(i))
            continue;
        const int fitted = std::max(header->sectionSizeHint(i), contents_width(view, i, advances));
        // With minimum 30 and maximum 500, a fitted width of 20 becomes 30 and a fitted width of
        // 80 stays 80.
        const int clamped = std::clamp(fitted, header->minimumSectionSize(), header->maximumSectionSize());
        const bool sort_column = i == header->sortIndicatorSection();
        // The sort column keeps the clamped width. Every other column takes the larger of that
        // width and the unclamped padding. For example, with fitted 80 and margin 4, the result is
        // max(80, 98) = 98; with fitted 500 and maximum 500, it is 518, past the maximum.
        header->resizeSection(i, sort_column ? clamped : std::max(clamped, fitted + margin + 14));
    }
}
