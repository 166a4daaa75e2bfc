/*
 * Builds the race filter's checkboxes and place list on a host widget and converts between them
 * and a Race_filter. The constructor fills the season buttons from the data source, then the fixed
 * groups, the places and the presets, and applying the first preset needs all of these to exist.
 * The button ids of each QButtonGroup and the item data of the place list are the ids that
 * set_filter writes and get_filter reads back. A user click in any group, or a chosen place, emits
 * changed; choosing a preset applies that preset's filter and then emits changed.
 */
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "View/Base/ItemDelegate.h"
#include "View/Base/Widget_helpers.h"
#include "View/Form/CheckboxSelectHelper.h"
#include "View/Form/Form_widget_race_filter/Filter_items.h"

#include <QButtonGroup>

namespace
{

// Rows of every column of the filter's layout.
constexpr int rows_per_column = 6;

// Non-exclusive, so several checkboxes of one group can be checked at once; the group is parented
// to parent and is freed with it.
QButtonGroup* make_group(QObject* parent, const std::vector<std::pair<QAbstractButton*, int>>& buttons)
{
    auto* group = new QButtonGroup(parent);
    group->setExclusive(false);
    for (const auto& [button, id] : buttons)
        group->addButton(button, id);
    return group;
}

} // namespace

Form_widget_race_filter::Form_widget_race_filter(QObject* parent, QWidget* host, Service_provider* provider)
    : QObject(parent), host(host), provider(provider)
{
    // Must run first: every ui widget used below is created here.
    ui.setupUi(host);

    std::vector<int> season_list;
    provider->data_source->get_seasons(&season_list);
    // Sorted once, so the season buttons and the presets' latest season both use the newest-first
    // order.
    season_list = seasons_latest_first(std::move(season_list));

    seasons = new QButtonGroup(this);
    fill_scrolling_button_group(season_items(season_list), ui.groupbox_season, seasons, false,
                                rows_per_column);
    // The order matters: fill_presets calls set_filter, which touches every group and the place
    // list, so those must be built before it.
    build_fixed_groups();
    fill_places();
    fill_presets(season_list);
    ui.combobox_places->setItemDelegate(new ItemDelegate(this));

    for (QButtonGroup* group : {seasons, age_classes, levels, competitions, genders})
        new CheckboxSelectHelper(this, group);
    // idClicked is emitted when the user clicks a button of a group.
    for (QButtonGroup* group : {seasons, age_classes, levels, competitions, genders})
        connect(group, &QButtonGroup::idClicked, this, &Form_widget_race_filter::changed);
    connect(ui.combobox_places, QOverload<int>::of(&QComboBox::activated), this,
            &Form_widget_race_filter::changed);
    connect(ui.combobox_presets, QOverload<int>::of(&QComboBox::activated), this,
            &Form_widget_race_filter::on_combobox_presets_activated);
}

Form_widget_race_filter::~Form_widget_race_filter() = default;

void Form_widget_race_filter::build_fixed_groups()
{
    age_classes = make_group(this, {{ui.checkbox_age_class_senior, 1},
                                    {ui.checkbox_age_class_junior, 2},
                                    {ui.checkbox_age_class_youth, 3}});
    levels = make_group(this, {{ui.checkbox_level_olympic_games, 1},
                               {ui.checkbox_level_world_championship, 2},
                               {ui.checkbox_level_world_cup, 3},
                               {ui.checkbox_level_european_championship, 4},
                               {ui.checkbox_level_european_cup, 5}});
    competitions = make_group(this, {{ui.checkbox_competition_individual, 1},
                                     {ui.checkbox_competition_sprint, 2},
                                     {ui.checkbox_competition_pursuit, 3},
                                     {ui.checkbox_competition_mass_start, 4},
                                     {ui.checkbox_competition_relay, 5},
                                     {ui.checkbox_competition_mixed_relay, 6}});
    genders = make_group(
        this, {{ui.checkbox_gender_man, 1}, {ui.checkbox_gender_woman, 2}, {ui.checkbox_gender_mixed, 3}});
}

void Form_widget_race_filter::fill_places()
{
    std::vector<Place> places;
    provider->data_source->get_places(&places);
    Resources& resources = *provider->resources;
    // The first entry, with an empty name and id -1, stands for no place; get_filter also gives -1
    // when nothing usable is selected.
    ui.combobox_places->addItem(resources.flag_icon(QString()), QString(), -1);
    for (const Place_item& place : place_items(places, *provider->translations))
        ui.combobox_places->addItem(resources.flag_icon(place.nation_code), place.name, place.id);
}

void Form_widget_race_filter::fill_presets(const std::vector<int>& seasons_latest)
{
    presets = make_race_filter_presets(seasons_latest);
    // Each entry's data is its position in presets, which on_combobox_presets_activated checks
    // before using it.
    for (std::size_t position = 0; position < presets.size(); ++position)
        ui.combobox_presets->addItem(presets[position].name, static_cast<int>(position));
    // make_race_filter_presets always returns three presets, so position 0 exists.
    current_preset = 0;
    ui.combobox_presets->setCurrentIndex(current_preset);
    set_filter(presets[current_preset].filter);
}

void Form_widget_race_filter::set_filter(const Race_filter& filter)
{
    set_checked_ids(filter.seasons, seasons);
    set_checked_ids(filter.level_ids, levels);
    set_checked_ids(filter.age_class_ids, age_classes);
    set_checked_ids(filter.competition_ids, competitions);
    set_checked_ids(filter.gender_ids, genders);
    // findData gives -1 for a place_id that is not in the list, which leaves no place selected.
    ui.combobox_places->setCurrentIndex(
        ui.combobox_places->findData(filter.place_id, Qt::UserRole, Qt::MatchExactly));
}

void Form_widget_race_filter::get_filter(Race_filter& filter) const
{
    get_checked_ids(&filter.seasons, seasons);
    get_checked_ids(&filter.level_ids, levels);
    get_checked_ids(&filter.age_class_ids, age_classes);
    get_checked_ids(&filter.competition_ids, competitions);
    get_checked_ids(&filter.gender_ids, genders);
    const QVariant place = ui.combobox_places->currentData();
    bool is_number = false;
    const int place_id = place.toInt(&is_number);
    // Gives -1 when nothing is selected or when the item's data is not a number.
    filter.place_id = ui.combobox_places->currentIndex() >= 0 && is_number ? place_id : -1;
}

void Form_widget_race_filter::on_combobox_presets_activated(int index)
{
    bool is_number = false;
    const int position = ui.combobox_presets->itemData(index).toInt(&is_number);
    // Ignores an item whose data is not a number or lies outside presets.
    if (!is_number || position < 0 || position >= static_cast<int>(presets.size()))
        return;
    set_filter(presets[position].filter);
    emit changed();
}
