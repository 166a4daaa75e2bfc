// The header and the board of the race list page: one designer form of each per kind, filled
// once from the page's record and statistics.

#include "view/form/form_races/Form_races.h"

#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Translations.h"
#include "View/Base/Value_formatters.h"
#include "View/Form/Form_races/Race_list_board_widgets.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Tooltip_layout.h"

#include <QIcon>
#include <QLabel>

namespace
{

// Flags are drawn at 32x32 in the icon's normal, off state, the same size the race header uses.
void show_flag(QLabel* label, Service_provider* context, const QString& nation_code)
{
    label->setPixmap(context->resources->flag_icon(nation_code).pixmap(32, 32, QIcon::Normal, QIcon::Off));
}

} // namespace

// Loads one of four designer headers into widget_header according to kind(). Each case reads only
// the optional that its kind guarantees. The athlete's family and given names are translated as a
// pair, so the translation can change both.
void Form_races::set_up_header()
{
    switch (kind())
    {
    case Race_list_kind::athlete:
    {
        ui_athlete_header.setupUi(ui.widget_header);
        const std::pair<QString, QString> name =
            context->translations->translate_athlete_name({athlete->family_name, athlete->given_name});
        ui_athlete_header.label_family_name->setText(name.first);
        ui_athlete_header.label_given_name->setText(name.second);
        ui_athlete_header.widget_nation->setToolTip(nation_name(athlete->nation));
        show_flag(ui_athlete_header.label_nation_flag, context, athlete->nation.code);
        ui_athlete_header.label_nation_code->setText(athlete->nation.code);
        ui_athlete_header.label_birthdate->setText(format_date(athlete->birthdate));
        break;
    }
    case Race_list_kind::nation:
        ui_nation_header.setupUi(ui.widget_header);
        ui_nation_header.widget_nation->setToolTip(nation_name(*nation));
        show_flag(ui_nation_header.label_nation_flag, context, nation->code);
        ui_nation_header.label_nation_code->setText(nation->code);
        break;
    case Race_list_kind::event:
        ui_event_header.setupUi(ui.widget_header);
        ui_event_header.label_event->setText(translate_name("Event_name", event->name));
        ui_event_header.widget_place->setToolTip(nation_name(event->place.nation));
        show_flag(ui_event_header.label_place_nation_flag, context, event->place.nation.code);
        ui_event_header.label_place_name->setText(
            context->translations->translate("Place_name", event->place.name.c_str()));
        break;
    case Race_list_kind::custom:
        ui_custom_header.setupUi(ui.widget_header);
        // A custom list has no record to show, so its header is only loaded.
        break;
    }
}

// The board's form must be loaded before fill_race_list_board, which fills widget_board from the
// kind, the query statistics and the full competition list.
void Form_races::set_up_board(const std::vector<Competition>& competitions)
{
    switch (kind())
    {
    case Race_list_kind::athlete:
        ui_athlete_board.setupUi(ui.widget_board);
        break;
    case Race_list_kind::nation:
        ui_nation_board.setupUi(ui.widget_board);
        break;
    case Race_list_kind::event:
        ui_event_board.setupUi(ui.widget_board);
        break;
    case Race_list_kind::custom:
        ui_custom_board.setupUi(ui.widget_board);
        break;
    }
    fill_race_list_board(ui.widget_board, kind(), statistics, competitions);
}
