/*
 * Season overview dialog for one statistics filter. At construction it reads the reference data
 * and the statistics, then wires four table pages: men or women, each with an athletes view and a
 * nations view. The two toggle groups pick the current page. update_page builds that page, shows
 * it and ties its selection to update_ui, which passes the selected athlete, nation, race and
 * event to Page_navigation, where the toolbar actions lead. Every page is released on hide and the
 * current one is rebuilt on show.
 */
#include "view/form/form_overview/Form_overview.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "View/Base/Table_export.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Base/Value_formatters.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_overview/Overview_columns.h"
#include "View/Form/Form_overview/Overview_proxy.h"
#include "View/Form/Page_navigation.h"
#include "View/Form/ViewColumnLockHelper.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Form/ViewRowHighlightHelper.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Season_statistics.h>

#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QStandardItemModel>

#include <algorithm>
#include <iterator>
#include <memory>
#include <tuple>

namespace Competition_id = BrenvikLib::Competition_id;

// The all, non-team and team sets are later compared with == against a page's shown ids. Vector
// equality depends on order, so matching needs the ids in this same order.
const std::vector<int> all_competition_ids{Competition_id::individual, Competition_id::sprint,
                                           Competition_id::pursuit,    Competition_id::mass_start,
                                           Competition_id::relay,      Competition_id::mixed_relay};
const std::vector<int> non_team_competition_ids{Competition_id::individual, Competition_id::sprint,
                                                Competition_id::pursuit, Competition_id::mass_start};
const std::vector<int> team_competition_ids{Competition_id::relay, Competition_id::mixed_relay};

namespace
{
// Linear search that falls back to a default-constructed record when no id matches.
template <typename Record> Record find_by_id(const std::vector<Record>& records, int id)
{
    const auto found =
        std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; });
    return found == records.end() ? Record{} : *found;
}

// Copies the pointed-to record into an optional; a null pointer gives none.
template <typename Record> boost::optional<Record> copy_of(const Record* record)
{
    return record ? boost::optional<Record>(*record) : boost::none;
}
} // namespace

// The order of these calls matters. ui's actions exist only after make_navigation_and_layout, and
// the toolbar needs the navigation's actions. The helpers and the connections walk the pages, so
// set_up_pages must run before them.
Form_overview::Form_overview(QWidget* parent, Page_host* main_form, Service_provider* context,
                             const Season_statistics_filter& filter)
    : QDialog(parent), main_form(main_form), context(context), filter(filter)
{
    read_standings();
    make_navigation_and_layout();
    make_toggle_groups();
    make_competition_group();
    set_up_pages();
    build_toolbar();
    fill_header();
    attach_view_helpers();
    connect_tables();
}

void Form_overview::read_standings()
{
    context->data_source->get_age_classes(&age_classes);
    context->data_source->get_competitions(&competitions);
    context->data_source->get_levels(&levels);
    context->data_source->get_score_types(&score_types);
    get_season_statistics_impl(context->data_source->database, filter, &statistics);
}

void Form_overview::make_navigation_and_layout()
{
    using Action = Navigation_action;
    // The export callback reads current_page() when it fires, so it always exports the page that
    // is showing at that moment.
    navigation = new Page_navigation(this, main_form,
                                     {Action::select_athlete, Action::select_nation, Action::select_event,
                                      Action::select_athlete_compare, Action::athlete_details,
                                      Action::race_details, Action::export_to_xls},
                                     [this] { export_to_excel(current_page().view, this); });
    action_select_athlete = navigation->action(Action::select_athlete);
    action_select_nation = navigation->action(Action::select_nation);
    action_select_event = navigation->action(Action::select_event);
    action_select_athlete_compare = navigation->action(Action::select_athlete_compare);
    action_athlete_details = navigation->action(Action::athlete_details);
    action_race_details = navigation->action(Action::race_details);
    action_export_to_xls = navigation->action(Action::export_to_xls);
    ui.setupUi(this);
}

void Form_overview::make_toggle_groups()
{
    // Each group admits one checked action, which current_page relies on.
    gender_group = new QActionGroup(this);
    gender_group->addAction(ui.action_men);
    gender_group->addAction(ui.action_women);
    kind_group = new QActionGroup(this);
    kind_group->addAction(ui.action_athletes);
    kind_group->addAction(ui.action_nations);
}

// The actions of the competition menu, each with the ids it shows, in the menu's order.
void Form_overview::make_competition_group()
{
    // Each action stores its id list as data. on_section_number_clicked matches against that data,
    // and the triggered slot hands it to the page.
    const std::pair<QAction*, std::vector<int>> actions[] = {
        {ui.action_show_competition_all, all_competition_ids},
        {ui.action_show_competition_non_team, non_team_competition_ids},
        {ui.action_show_competition_team, team_competition_ids},
        {ui.action_show_competition_individual, {Competition_id::individual}},
        {ui.action_show_competition_sprint, {Competition_id::sprint}},
        {ui.action_show_competition_pursuit, {Competition_id::pursuit}},
        {ui.action_show_competition_mass_start, {Competition_id::mass_start}},
        {ui.action_show_competition_relay, {Competition_id::relay}},
        {ui.action_show_competition_mixed_relay, {Competition_id::mixed_relay}}};
    competition_group = new QActionGroup(this);
    for (const auto& [action, ids] : actions)
    {
        action->setData(QVariant::fromValue(ids));
        competition_group->addAction(action);
    }
    connect(competition_group, &QActionGroup::triggered, this,
            &Form_overview::on_action_group_show_competition_triggered);
}

void Form_overview::set_up_pages()
{
    // The rows follow the indices used by current_page: 0 men athletes, 1 men nations, 2 women
    // athletes, 3 women nations.
    const struct
    {
        QTableView* view;
        QWidget* widget;
        const std::vector<Race>* races;
        const std::vector<Season_athlete>* athletes;
        const std::vector<Season_nation>* nations;
    } tables[] = {
        {ui.table_mathletes, ui.page_mathletes, &statistics.men_races, &statistics.men_athletes, nullptr},
        {ui.table_mnations, ui.page_mnations, &statistics.men_races, nullptr, &statistics.men_nations},
        {ui.table_wathletes, ui.page_wathletes, &statistics.women_races, &statistics.women_athletes, nullptr},
        {ui.table_wnations, ui.page_wnations, &statistics.women_races, nullptr, &statistics.women_nations}};
    // Keeps the table list and the pages array the same length.
    static_assert(std::size(tables) == std::tuple_size<decltype(pages)>::value);
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        Overview_page& page = pages[i];
        page.view = tables[i].view;
        page.widget = tables[i].widget;
        page.athletes = tables[i].athletes;
        page.nations = tables[i].nations;
        const auto races = tables[i].races;
        // A non-null athletes pointer selects the athletes fill. The lambdas hold page by
        // reference into the member array and races as a pointer into statistics, so both must
        // live as long as the form.
        if (page.athletes)
            page.fill = [this, &page, races]
            { fill_athletes_table(races, page.athletes, &page.model, &page.proxy, &page.view); };
        else
            page.fill = [this, &page, races]
            { fill_nations_table(races, page.nations, &page.model, &page.proxy, &page.view); };
    }
}

void Form_overview::build_toolbar()
{
    // The navigation's host actions come first, and separators group the rest.
    create_toolbar(ui.widget_toolbar,
                   navigation->host_actions()
                       << create_separator_action(this) << action_select_athlete << action_select_nation
                       << action_select_event << action_select_athlete_compare
                       << create_separator_action(this) << action_athlete_details << action_race_details
                       << create_separator_action(this) << ui.action_men << ui.action_women
                       << create_separator_action(this) << ui.action_athletes << ui.action_nations
                       << create_separator_action(this) << action_export_to_xls);
}

void Form_overview::fill_header()
{
    ui.label_season->setText(format_season(filter.season));
    // The name is used as the translation source text. An unknown id yields the default record's
    // name.
    ui.label_age_class->setText(
        QCoreApplication::translate("Age_class_name", get_age_class(filter.age_class_id).name.c_str()));
    ui.label_level->setText(
        QCoreApplication::translate("Level_name", get_level(filter.level_id).name.c_str()));
}

// The helpers that outlive a table's model: the column lock of every view, the search and the row
// highlight of the athletes views.
void Form_overview::attach_view_helpers()
{
    for (const Overview_page& page : pages)
    {
        // Athletes and nations views lock different fixed column counts.
        new ViewColumnLockHelper(this, page.view,
                                 page.athletes ? Overview_columns::athletes_fixed
                                               : Overview_columns::nations_fixed);
        if (page.athletes)
        {
            new ViewIncrementalSearchHelper(this, page.view,
                                            {Overview_columns::row_record, Overview_columns::given_name});
            // Highlights rows whose nation cell, read through nation_code_role, equals the default
            // nation at construction time.
            new ViewRowHighlightHelper(page.view, page.view, Overview_columns::athlete_nation,
                                       nation_code_role, context->settings->def_nation());
        }
    }
}

void Form_overview::connect_tables()
{
    for (QAction* toggle : {ui.action_men, ui.action_women, ui.action_athletes, ui.action_nations})
        connect(toggle, &QAction::triggered, this, &Form_overview::update_page);
    for (const Overview_page& page : pages)
    {
        connect(page.view, &QAbstractItemView::activated, this, &Form_overview::on_table_activated);
        // The filter on each viewport is removed again in the destructor.
        page.view->viewport()->installEventFilter(this);
    }
}

// findChildren searches recursively, so it also finds helpers that are parented below the views.
Form_overview::~Form_overview()
{
    // The helpers watch the views' events; they go before the views do.
    qDeleteAll(findChildren<ViewRowHighlightHelper*>());
    qDeleteAll(findChildren<ViewIncrementalSearchHelper*>());
    qDeleteAll(findChildren<ViewColumnLockHelper*>());
    for (const Overview_page& page : pages)
        page.view->viewport()->removeEventFilter(this);
}

// For example, men checked and athletes unchecked gives pages[1], the men's nations.
Form_overview::Overview_page& Form_overview::current_page()
{
    const bool men = ui.action_men->isChecked();
    const bool athletes = ui.action_athletes->isChecked();
    if (men)
        return pages[athletes ? 0 : 1];
    return pages[athletes ? 2 : 3];
}

Age_class Form_overview::get_age_class(int id) const
{
    return find_by_id(age_classes, id);
}

Level Form_overview::get_level(int id) const
{
    return find_by_id(levels, id);
}

Score_type Form_overview::get_score_type(int id) const
{
    return find_by_id(score_types, id);
}

boost::optional<Person> Form_overview::get_selected_athlete()
{
    return copy_of(current_page().current_athlete());
}

boost::optional<Nation> Form_overview::get_selected_nation()
{
    return copy_of(current_page().current_nation());
}

boost::optional<Race> Form_overview::get_selected_race()
{
    return copy_of(current_page().current_race());
}

boost::optional<Event> Form_overview::get_selected_event()
{
    // The event is taken from the current race, so it is none when no race is current.
    const Race* race = current_page().current_race();
    return race ? boost::optional<Event>(race->event) : boost::none;
}

std::vector<Person> Form_overview::get_selected_athletes()
{
    return current_page().selected_athletes();
}

void Form_overview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    update_page();
}

// Pages are built again only through update_page, which showEvent calls.
void Form_overview::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    for (Overview_page& page : pages)
        page.release();
}

// QDialog routes Escape to reject, so the empty body keeps the overview open on Escape.
void Form_overview::reject() {}

// Every page's selection model is disconnected first. Otherwise repeated calls would stack
// duplicate connections, and a hidden page's selection would still drive update_ui. The null check
// covers pages that have no selection model.
void Form_overview::update_page()
{
    for (const Overview_page& page : pages)
        if (QItemSelectionModel* selection = page.view->selectionModel())
            disconnect(selection, nullptr, this, nullptr);
    Overview_page& page = current_page();
    page.build();
    ui.stack_overview->setCurrentWidget(page.widget);
    QItemSelectionModel* selection = page.view->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, this, &Form_overview::update_ui);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &Form_overview::update_ui);
    update_ui();
    // For example, a checked men toggle gives :/Images/Images/man_radio_checked-32.png.
    const auto icon = [](QAction* action, const QString& name)
    {
        action->setIcon(
            QIcon(":/Images/Images/" + name + (action->isChecked() ? "checked" : "unchecked") + "-32.png"));
    };
    icon(ui.action_men, "man_radio_");
    icon(ui.action_women, "woman_radio_");
    icon(ui.action_athletes, "athlete_radio_");
    icon(ui.action_nations, "nation_radio_");
    page.view->setFocus(Qt::OtherFocusReason);
}

void Form_overview::update_ui()
{
    Navigation_targets targets;
    targets.athlete = get_selected_athlete();
    targets.nation = get_selected_nation();
    targets.event = get_selected_event();
    targets.race = get_selected_race();
    targets.athletes_to_compare = get_selected_athletes();
    // Export is offered only when the current page has rows.
    targets.exportable = current_page().has_rows();
    navigation->set_targets(targets);
}

void Form_overview::on_action_select_athlete_triggered()
{
    navigation->open_athlete_races();
}

void Form_overview::on_action_select_nation_triggered()
{
    navigation->open_nation_races();
}

void Form_overview::on_action_select_event_triggered()
{
    navigation->open_event_races();
}

void Form_overview::on_action_select_athlete_compare_triggered()
{
    navigation->open_compare_athletes();
}

// The item's activation_role picks the action: 1 opens athlete details, 2 opens race details, and
// any other value or no value does nothing. Activations while the dialog is hidden are ignored.
void Form_overview::on_table_activated()
{
    if (!isVisible())
        return;
    const Overview_page& page = current_page();
    const QModelIndex source = page.current_source_index();
    if (!source.isValid())
        return;
    const QVariant activation = page.model->itemFromIndex(source)->data(activation_role);
    if (!activation.isValid())
        return;
    if (activation.toInt() == 1)
        on_action_athlete_details_triggered();
    else if (activation.toInt() == 2)
        on_action_race_details_triggered();
}

void Form_overview::on_action_athlete_details_triggered()
{
    navigation->show_athlete_details();
}

void Form_overview::on_action_race_details_triggered()
{
    navigation->open_race_details();
}

void Form_overview::on_action_export_to_xls_triggered()
{
    navigation->export_table();
}

// Checks the action whose id list equals the page's shown ids; if none matches, the previous check
// stays. Separators after "all" and "team" split the menu into all | non-team, team | the six
// single competitions. The menu does not own the actions, so they outlive it in competition_group.
void Form_overview::on_section_number_clicked()
{
    const std::vector<int> ids = current_page().shown_competitions();
    auto menu = std::make_unique<QMenu>();
    for (QAction* action : competition_group->actions())
    {
        const std::vector<int> data = action->data().value<std::vector<int>>();
        if (data == ids)
            action->setChecked(true);
        menu->addAction(action);
        if (data == all_competition_ids || data == team_competition_ids)
            menu->addSeparator();
    }
    menu->exec(QCursor::pos());
}

// Picking a menu entry applies that entry's stored ids to the current page only.
void Form_overview::on_action_group_show_competition_triggered(QAction* action)
{
    current_page().show_competitions(action->data().value<std::vector<int>>());
}
