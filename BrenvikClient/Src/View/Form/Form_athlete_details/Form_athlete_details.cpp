#include "view/form/form_athlete_details/Form_athlete_details.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Translations.h"
#include "View/Base/HtmlTextBuilder.h"
#include "View/Base/ItemDelegate.h"
#include "View/Base/Value_formatters.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_athlete_details/Athlete_rows.h"
#include "View/Form/Screenshot_action.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Row_tooltips.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_queries.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>

namespace
{
QString bold(const QString& text)
{
    HtmlTextBuilder builder;
    builder.insert(text, _weight = 75);
    return builder.text();
}

// The photo scaled to fit the box, its proportions kept.
QPixmap fitted_photo(const QPixmap& photo, const QSize& box)
{
    if (photo.isNull())
        return photo;
    return photo.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString large_blue(const QString& text)
{
    HtmlTextBuilder builder;
    builder.insert(text, _point_size = 16, _weight = 75, _foreground = QBrush(Qt::blue));
    return builder.text();
}

// A grid of bold labels and plain values on the host; the value next to `tooltip_label` gets
// the tooltip.
void lay_out_rows(QWidget* host, const Labelled_rows& rows, const QString& tooltip_label = QString(),
                  const QString& tooltip = QString())
{
    auto* grid = new QGridLayout(host);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    {
        grid->addWidget(new QLabel(bold(rows[i].first), host), i, 0);
        auto* value = new QLabel(rows[i].second, host);
        value->setTextFormat(Qt::PlainText);
        if (!tooltip.isEmpty() && rows[i].first == tooltip_label)
            value->setToolTip(tooltip);
        grid->addWidget(value, i, 1);
    }
}
} // namespace

Form_athlete_details::SortFilterProxyModel::SortFilterProxyModel(QObject* parent,
                                                                 const std::vector<Record>* records)
    : QSortFilterProxyModel(parent), records(records)
{
}

Form_athlete_details::SortFilterProxyModel::~SortFilterProxyModel() = default;

bool Form_athlete_details::SortFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex&) const
{
    if (source_row < 0 || source_row >= static_cast<int>(records->size()))
        return false;
    const Record& record = (*records)[source_row];
    return record.level_id == BrenvikLib::Level_id::world_cup &&
           record.age_class_id == BrenvikLib::Age_class_id::senior &&
           record.score_type_id == BrenvikLib::Score_type_id::total_score;
}

Form_athlete_details::Form_athlete_details(QWidget* parent, Page_host* main_form, Service_provider* context,
                                           const Person& athlete)
    : QDialog(parent), main_form(main_form), context(context), athlete(athlete)
{
    context->data_source->get_athlete_data(athlete.id, &athlete_data);
    get_athlete_records_impl(context->data_source->database, athlete.id, &records);
    ui.setupUi(this);
    add_screenshot_action(this, main_form);
    fill_header();
    ui.edit_short_story->setPlainText(athlete.short_story);

    lay_out_rows(ui.widget_personal_data,
                 personal_rows(athlete, athlete_data, boost::gregorian::day_clock::local_day()),
                 birthdate_label(),
                 athlete.birthdate ? weekday_name(to_qdate(*athlete.birthdate)) : QString());
    lay_out_rows(ui.widget_sport_data, sport_rows(athlete_data));
    fill_records();
}

Form_athlete_details::~Form_athlete_details() = default;

void Form_athlete_details::fill_header()
{
    const auto names =
        context->translations->translate_athlete_name({athlete.family_name, athlete.given_name});
    ui.label_family_name->setText(large_blue(names.first));
    ui.label_given_name->setText(large_blue(names.second));
    ui.label_nation_flag->setPixmap(
        context->resources->flag_icon(athlete.nation.code).pixmap(48, 48, QIcon::Normal, QIcon::Off));
    ui.label_nation_flag->setToolTip(nation_name(athlete.nation));
    ui.label_photo->setPixmap(
        fitted_photo(context->resources->athlete_photo(athlete.ibu_id), ui.label_photo->maximumSize()));
}

void Form_athlete_details::fill_records()
{
    model = new QStandardItemModel(this);
    int column = 0;
    add_record_season_column(model, column);
    add_record_rank_column(model, column);
    add_record_points_column(model, column);
    add_record_races_column(model, column);
    for (int row = 0; row < static_cast<int>(records.size()); ++row)
    {
        column = 0;
        add_record_season_cell(model, row, column, records[row]);
        add_record_rank_cell(model, row, column, records[row]);
        add_record_points_cell(model, row, column, records[row]);
        add_record_races_cell(model, row, column, records[row]);
    }
    proxy = new SortFilterProxyModel(this, &records);
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    ui.table_wc_records->setModel(proxy);
    ui.table_wc_records->sortByColumn(0, Qt::AscendingOrder);
    ui.table_wc_records->verticalHeader()->hide();
    ui.table_wc_records->horizontalHeader()->setHighlightSections(false);
    ui.table_wc_records->setItemDelegate(new ItemDelegate(this));
    resize_columns_to_contents(ui.table_wc_records);
}
