// The number, rank, statistics, time and record builders of Cell_builders.h.
#include "View/Cells/Cell_builders.h"

#include "Application/Colours.h"
#include "Application/Service_provider.h"
#include "View/Base/Value_formatters.h"
#include "View/Cells/Cell_items.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Scoring_rules.h>
#include <BrenvikLib/Season_records.h>
#include <BrenvikLib/Statistics_records.h>

namespace
{
// A named constant passes boost::none to the many optional parameters of add_cell_item.
const boost::none_t none = boost::none;

qint64 time_key(const Optional_time& time)
{
    // Missing and special times share missing_int64_key; every other time is keyed by total
    // microseconds, so 1:02.5 becomes 62500000.
    return time && !time->is_special() ? static_cast<qint64>(time->total_microseconds()) : missing_int64_key;
}

int shooting_key(const boost::optional<int>& count, const boost::optional<int>& extra)
{
    // An absent extra counts as 0, but an absent count makes the whole key missing even when extra
    // is set. For example, count 2 with extra 1 gives key 3.
    return count ? *count + extra.value_or(0) : missing_int_key;
}

boost::optional<QBrush> race_rank_brush(const Race& race, const boost::optional<int>& rank)
{
    // The brush depends on the season, level, age class and competition as well as on the rank, so
    // equal ranks can be coloured differently.
    return rank_brush(race.event.season, race.event.level.id, race.age_class.id, race.competition.id, rank);
}

void add_right_int_cell(QStandardItemModel* model, int row, int& column, const QString& text, int key)
{
    add_cell_item(model, row, column, none, text, key, right_alignment, none, none, none);
}
} // namespace

void add_bib_cell(QStandardItemModel* model, int row, int& column, const boost::optional<int>& bib)
{
    // A missing bib shows the formatter's text and sorts by missing_int_key.
    add_right_int_cell(model, row, column, format_optional_int(bib), bib.value_or(missing_int_key));
}

void add_rank_cell(QStandardItemModel* model, int row, int& column, const Race& race,
                   const boost::optional<int>& rank)
{
    add_cell_item(model, row, column, none, format_rank(rank), rank.value_or(missing_int_key),
                  right_alignment, none, race_rank_brush(race, rank), none);
}

void add_season_points_cell(QStandardItemModel* model, int row, int& column, const Score_type& score_type,
                            const Season_total& total)
{
    // The first value of the pair is shown and the second is the sort key, so display and order
    // can differ.
    const boost::optional<std::pair<int, int>> entry = total.points(score_type.id);
    if (entry)
        add_right_int_cell(model, row, column, QString::number(entry->first), entry->second);
    else
        add_right_int_cell(model, row, column, QString(), missing_int_key);
}

void add_season_race_cell(QStandardItemModel* model, int row, int& column, const Race& race,
                          const Season_race& season_race)
{
    const boost::optional<std::pair<int, bool>> points =
        season_race.points(BrenvikLib::Score_type_id::nations_cup);
    const QString text = format_ranks(season_race);
    // Nations cup points take precedence only for non-team competitions. They are negated so that
    // larger points sort first in ascending order: 45 gives -45, which comes before 30's -30. This
    // branch sets no rank brush.
    if (points && !is_team(race.competition.id))
    {
        add_cell_item(model, row, column, none, text, -points->first, right_alignment, none, none, none);
        return;
    }
    // Otherwise the first rank supplies both the key and the brush. With no ranks, the key is
    // missing_int_key and the brush is asked for a missing rank.
    const boost::optional<int> first_rank =
        season_race.ranks_count() > 0 ? boost::optional<int>(season_race.rank(0)) : boost::none;
    add_cell_item(model, row, column, none, text, first_rank.value_or(missing_int_key), right_alignment, none,
                  race_rank_brush(race, first_rank), none);
}

void add_rank_counter_cell(QStandardItemModel* model, int row, int& column,
                           const Ranks_statistics& statistics, int from, int to)
{
    const int count = statistics.total_count(from, to);
    // The count is negated so that rows with more results come first in ascending sort; a count of
    // 5 is keyed as -5.
    add_right_int_cell(model, row, column, QString::number(count), -count);
}

void add_shooting_percent_cell(QStandardItemModel* model, int row, int& column,
                               const Shooting_statistics& statistics, int position)
{
    const boost::optional<double> percent = statistics.counter(position).percent();
    // A missing percentage uses missing_double_key; present values are negated so the highest
    // percentage sorts first.
    const double key = percent ? -*percent : missing_double_key;
    add_cell_item(model, row, column, none, format_optional_double(percent), key, right_alignment, none,
                  shooting_position_brush(position), none);
}

void add_shooting_misses_cell(QStandardItemModel* model, int row, int& column, int position,
                              const boost::optional<int>& count, const boost::optional<int>& extra)
{
    add_cell_item(model, row, column, none, format_shooting_misses(count, extra), shooting_key(count, extra),
                  centre_alignment, none, shooting_position_brush(position), QString());
}

void add_loop_shooting_cell(QStandardItemModel* model, int row, int& column, int loop,
                            const boost::optional<int>& count, const boost::optional<int>& extra)
{
    add_cell_item(model, row, column, none, format_shooting_misses(count, extra), shooting_key(count, extra),
                  centre_alignment, none, loop_brush(loop), none);
}

void add_number_cell(QStandardItemModel* model, int row, int& column)
{
    // Every number cell has empty text and key 0, so sorting on this column never reorders rows.
    add_cell_item(model, row, column, none, QString(), 0, right_alignment, none, points_brush(), none);
}

void add_int_cell(QStandardItemModel* model, int row, int& column, int value)
{
    add_right_int_cell(model, row, column, QString::number(value), value);
}

void add_sort_only_cell(QStandardItemModel* model, int row, int& column, const boost::optional<int>& value)
{
    // The cell shows nothing and sets no alignment; it exists only to carry a sort key.
    add_cell_item(model, row, column, none, QString(), value.value_or(missing_int_key), none, none, none,
                  none);
}

void add_icon_cell(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon)
{
    // Icon cells all share key 0, so they do not order rows.
    add_cell_item(model, row, column, icon, QString(), 0, centre_alignment, none, none, none);
}

void add_time_cell(QStandardItemModel* model, int row, int& column, const Optional_time& time)
{
    add_cell_item(model, row, column, none, format_optional_time(time), time_key(time), right_alignment, none,
                  none, QString());
}

void add_time_gap_cell(QStandardItemModel* model, int row, int& column, const Optional_time& time,
                       const Optional_time& reference)
{
    // The key is the microsecond difference only when both times are usable. For example, 62.5 s
    // against 60 s gives 2500000; a missing or special time on either side gives
    // missing_int64_key.
    const qint64 key = time_key(time) != missing_int64_key && time_key(reference) != missing_int64_key
                           ? time_key(time) - time_key(reference)
                           : missing_int64_key;
    add_cell_item(model, row, column, none, format_time_gap(time, reference), key, right_alignment, none,
                  none, QString());
}

void add_start_time_gap_cell(QStandardItemModel* model, int row, int& column, const Optional_time& gap)
{
    add_cell_item(model, row, column, none, format_stored_gap(gap), time_key(gap), right_alignment, none,
                  none, QString());
}

void add_loop_time_cell(QStandardItemModel* model, int row, int& column, const Optional_time& time, int loop)
{
    add_cell_item(model, row, column, none, format_optional_time(time), time_key(time), right_alignment, none,
                  loop_brush(loop), none);
}

void add_record_season_cell(QStandardItemModel* model, int row, int& column, const Record& record)
{
    // Season 10 shows "9/10" and is keyed -10, so later seasons come first.
    add_right_int_cell(model, row, column, QStringLiteral("%1/%2").arg(record.season - 1).arg(record.season),
                       -record.season);
}

void add_record_rank_cell(QStandardItemModel* model, int row, int& column, const Record& record)
{
    // The rank text is blanked when the points are 0, but the rank is still the sort key.
    add_right_int_cell(model, row, column, record.points != 0 ? QString::number(record.rank) : QString(),
                       record.rank);
}

void add_record_points_cell(QStandardItemModel* model, int row, int& column, const Record& record)
{
    // Points and race counts are negated so that larger values sort first.
    add_right_int_cell(model, row, column, QString::number(record.points), -record.points);
}

void add_record_races_cell(QStandardItemModel* model, int row, int& column, const Record& record)
{
    add_right_int_cell(model, row, column, QString::number(record.races), -record.races);
}
