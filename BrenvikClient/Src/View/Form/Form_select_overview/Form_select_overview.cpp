/*
 * A dialog that chooses one season, one level and one age class for season statistics. The groups
 * keep Qt's default exclusive mode, so each checkedId is a single button id, or -1 when nothing in
 * that group is checked.
 */
#include "view/form/form_select_overview/Form_select_overview.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/Widget_helpers.h"
#include "View/Form/Form_widget_race_filter/Filter_items.h"
#include "View/Form/Screenshot_action.h"

#include <BrenvikLib/Record_types.h>

#include <QButtonGroup>

Form_select_overview::Form_select_overview(QWidget* parent, Page_host* main, Service_provider* provider)
    : QDialog(parent), main(main), provider(provider)
{
    ui.setupUi(this);
    add_screenshot_action(this, main);

    std::vector<int> seasons;
    provider->data_source->get_seasons(&seasons);
    season_group = new QButtonGroup(this);
    // Seasons are listed latest first, with six rows per column.
    fill_scrolling_button_group(season_items(seasons_latest_first(std::move(seasons))), ui.groupbox_season,
                                season_group, true, 6);

    age_class_group = new QButtonGroup(this);
    age_class_group->addButton(ui.button_age_class_senior, 1);
    age_class_group->addButton(ui.button_age_class_junior, 2);
    age_class_group->addButton(ui.button_age_class_youth, 3);
    level_group = new QButtonGroup(this);
    // Only levels 3 and 5 are offered. These button ids are passed on as the filter's level id.
    level_group->addButton(ui.button_level_world_cup, 3);
    level_group->addButton(ui.button_level_european_cup, 5);

    // OK starts enabled only if filling the season group left a season checked.
    ui.button_ok->setEnabled(season_group->checkedId() != -1);
    connect(ui.button_ok, &QPushButton::clicked, this, &QDialog::accept);
}

Form_select_overview::~Form_select_overview() = default;

void Form_select_overview::get_filter(Season_statistics_filter& filter) const
{
    // Any group with no checked button yields -1 in the filter.
    filter.season = season_group->checkedId();
    filter.level_id = level_group->checkedId();
    filter.age_class_id = age_class_group->checkedId();
}

void Form_select_overview::showEvent(QShowEvent* event)
{
    if (!shown)
    {
        shown = true;
        fit_window_to_screen(this);
    }
    QDialog::showEvent(event);
}
