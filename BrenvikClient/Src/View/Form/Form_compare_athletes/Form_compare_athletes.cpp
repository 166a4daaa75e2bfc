/*
 * Builds the athlete comparison page: it queries the races of the chosen athletes, orders them by
 * start time and computes one cell per race and athlete, indexed as cells[race][athlete]. The
 * source model holds a number, family name, given name and nation column and then one column per
 * race; a sorting proxy sits between model and view, and every lookup from the view maps back
 * through it. The toolbar actions act on targets that update_ui reads from the current cell on
 * each current-index change. The show mode, chosen by an exclusive action group, decides which
 * race figures the delegate and the export show.
 */
#include "view/form/form_compare_athletes/Form_compare_athletes.h"

#include "Application/Colours.h"
#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_compare_athletes/Compare_delegate.h"
#include "View/Form/Form_compare_athletes/Compare_export.h"
#include "View/Form/Page_navigation.h"
#include "View/Form/ViewColumnLockHelper.h"
#include "View/Form/ViewNumberColumnHelper.h"

#include <BrenvikLib/Race_queries.h>

#include <QActionGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>
#include <climits>

Form_compare_athletes::Form_compare_athletes(
    QWidget* parent, Page_host* main_form, Service_provider* context, const std::vector<Person>& athletes,
    const Race_filter& filter,
    const boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>>& date_range,
    int participants_mode)
    : QDialog(parent), main_form(main_form), context(context), athletes(athletes)
{
    Races_statistics statistics;
    // The member copy this->athletes is used, not the parameter: fill_model stores pointers into
    // it, so it must not change while the form exists.
    get_compare_races_impl(context->data_source->database, this->athletes, filter, date_range,
                           participants_mode, &races, &statistics);
    // A stable sort keeps the query's order among races with equal start times; the cells are
    // computed after it so that cells[j] belongs to races[j].
    std::stable_sort(races.begin(), races.end(),
                     [](const Race& left, const Race& right) { return left.date_time < right.date_time; });
    cells = compute_compare_cells(context->data_source->database, races, this->athletes);

    using Action = Navigation_action;
    // The navigation's export command calls back into export_compare_to_excel with this form.
    navigation = new Page_navigation(this, main_form,
                                     {Action::select_athlete, Action::select_nation, Action::select_event,
                                      Action::athlete_details, Action::race_details, Action::export_to_xls},
                                     [this] { export_compare_to_excel(this); });
    action_select_athlete = navigation->action(Action::select_athlete);
    action_select_nation = navigation->action(Action::select_nation);
    action_select_event = navigation->action(Action::select_event);
    action_athlete_details = navigation->action(Action::athlete_details);
    action_race_details = navigation->action(Action::race_details);
    action_export_to_xls = navigation->action(Action::export_to_xls);
    ui.setupUi(this);
    // The designer's minimum width exceeds its maximum; one width serves both.
    ui.widget_labels->setFixedWidth(400);
    build_toolbar();
    // The show mode must be set before fill_model, whose race headers drop their icon outside the
    // "All" mode.
    build_show_group();
    apply_brushes();
    fill_model();

    proxy = new QSortFilterProxyModel(this);
    // Rows sort by the items' sort keys rather than their displayed text.
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    ui.table_compare->setModel(proxy);
    ui.table_compare->verticalHeader()->hide();
    ui.table_compare->horizontalHeader()->setIconSize(QSize(16, 16));
    ui.table_compare->horizontalHeader()->setHighlightSections(false);
    delegate = new LocalItemDelegate(this, this, show_mode);
    ui.table_compare->setItemDelegate(delegate);
    new ViewColumnLockHelper(this, ui.table_compare, 4);
    auto* numbers = new ViewNumberColumnHelper(model, model, proxy, ui.table_compare);
    connect(numbers, &ViewNumberColumnHelper::section_number_clicked, this,
            &Form_compare_athletes::on_section_number_clicked);
    // Column 1 is the family name, so the table opens in family-name order.
    ui.table_compare->sortByColumn(1, Qt::AscendingOrder);
    resize_columns_to_contents(ui.table_compare);
    ui.table_compare->viewport()->installEventFilter(this);

    connect(ui.table_compare->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &Form_compare_athletes::update_ui);
    connect(ui.table_compare->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_compare_athletes::on_table_compare_selection_changed);
    update_ui();
    // With at least two athletes, the board starts on the two top rows of the sorted view, passed
    // as model rows.
    if (proxy->rowCount() > 1)
        update_compare_board(proxy->mapToSource(proxy->index(0, 0)).row(),
                             proxy->mapToSource(proxy->index(1, 0)).row());
}

Form_compare_athletes::~Form_compare_athletes() = default;

void Form_compare_athletes::build_toolbar()
{
    QList<QAction*> actions = navigation->host_actions();
    actions << create_separator_action(this) << action_select_athlete << action_select_nation
            << action_select_event << create_separator_action(this) << action_athlete_details
            << action_race_details << create_separator_action(this) << action_export_to_xls;
    create_toolbar(ui.widget_toolbar, actions);
}

void Form_compare_athletes::build_show_group()
{
    // Mode 0 ("All") stays when none of the four actions is checked; otherwise the last checked
    // one wins.
    show_mode = 0;
    show_group = new QActionGroup(this);
    show_group->setExclusive(true);
    const QAction* actions[] = {ui.action_show_all, ui.action_show_race_rank, ui.action_show_shooting,
                                ui.action_show_speed_rank};
    for (int mode = 0; mode < 4; ++mode)
    {
        auto* action = const_cast<QAction*>(actions[mode]);
        // Each action's data is its mode: 0 all, 1 race rank, 2 shooting, 3 speed rank, the same
        // numbering the export switches on.
        action->setData(mode);
        show_group->addAction(action);
        if (action->isChecked())
            show_mode = mode;
    }
    connect(show_group, &QActionGroup::triggered, this,
            &Form_compare_athletes::on_action_group_show_triggered);
}

void Form_compare_athletes::apply_brushes()
{
    race_rank_brush = rank_brush(2010, 3, 1, 1, 10);
    shooting_brush = shooting_position_brush(4);
    speed_rank_brush = ::speed_rank_brush();
    const auto paint = [](const boost::optional<QBrush>& brush, std::initializer_list<QWidget*> widgets)
    {
        // A kind without a colour leaves its legend labels on their own palette.
        if (!brush)
            return;
        for (QWidget* widget : widgets)
            widget->setPalette(QPalette(brush->color()));
    };
    paint(race_rank_brush, {ui.label_race_rank_color, ui.label_by_rank_1, ui.label_by_rank_2});
    paint(shooting_brush, {ui.label_shooting_color, ui.label_by_shooting_1, ui.label_by_shooting_2});
    paint(speed_rank_brush, {ui.label_speed_rank_color, ui.label_by_speed_1, ui.label_by_speed_2});
}

void Form_compare_athletes::fill_model()
{
    model = new QStandardItemModel(0, 0, this);
    int column = 0;
    add_number_column(model, column);
    add_family_name_column(model, column);
    add_given_name_column(model, column);
    add_nation_column(model, column);
    add_race_columns();
    // Row i is athletes[i]; the family-name item carries pointers to the person and nation for the
    // navigation targets, and both name items an activation role picking what activation opens: 1
    // athlete details, 2 race details.
    for (int i = 0; i < static_cast<int>(athletes.size()); ++i)
    {
        const Person& person = athletes[i];
        column = 0;
        add_number_cell(model, i, column);
        add_family_name_cell(model, i, column, person);
        // The cell builders advance column past the cell they add, so column - 1 is that cell.
        QStandardItem* family = model->item(i, column - 1);
        family->setData(QVariant::fromValue(&person), row_record_role);
        family->setData(QVariant::fromValue(&person.nation), row_nation_role);
        family->setData(1, activation_role);
        add_given_name_cell(model, i, column, person);
        model->item(i, column - 1)->setData(1, activation_role);
        add_nation_cell(model, i, column, context, person.nation);
        for (std::size_t j = 0; j < races.size(); ++j)
        {
            // A race cell sorts by its race rank; a missing rank sorts as INT_MAX, after every
            // ranked athlete in ascending order.
            add_sort_only_cell(model, i, column, cells[j][i].race_rank.value_or(INT_MAX));
            model->item(i, column - 1)->setData(2, activation_role);
        }
    }
}

void Form_compare_athletes::add_race_columns()
{
    for (std::size_t j = 0; j < races.size(); ++j)
    {
        // Race columns follow the four person columns, so race j lives in column 4 + j, whose
        // header stores a pointer to races[j] and j itself; races must not change afterwards.
        int column = 4 + static_cast<int>(j);
        add_race_column(model, column, races[j], context);
        QStandardItem* header = model->horizontalHeaderItem(4 + static_cast<int>(j));
        header->setData(QVariant::fromValue(static_cast<const Race*>(&races[j])), column_race_role);
        header->setData(static_cast<int>(j), race_column_index_role);
        if (show_mode != 0)
            header->setIcon(QIcon());
    }
}

// An empty reject keeps Escape, which calls reject on a QDialog, from closing the form while it is
// shown as a page.
void Form_compare_athletes::reject() {}

QStandardItem* Form_compare_athletes::current_item(int column) const
{
    // A negative column means the current cell's own column, otherwise the given column of the
    // current row, read from the model after mapping through the proxy; null when nothing is
    // current.
    const QModelIndex current = ui.table_compare->currentIndex();
    if (!current.isValid())
        return nullptr;
    const QModelIndex source = proxy->mapToSource(current);
    return model->item(source.row(), column < 0 ? source.column() : column);
}

void Form_compare_athletes::get_current_athlete(boost::optional<Person>& person) const
{
    person.reset();
    // Column 1, the family name, carries the row's person and nation pointers.
    if (const QStandardItem* item = current_item(1))
        if (const auto* record = item->data(row_record_role).value<const Person*>())
            person = *record;
}

void Form_compare_athletes::get_current_nation(boost::optional<Nation>& nation) const
{
    nation.reset();
    if (const QStandardItem* item = current_item(1))
        if (const auto* record = item->data(row_nation_role).value<const Nation*>())
            nation = *record;
}

void Form_compare_athletes::get_current_race(boost::optional<Race>& race) const
{
    race.reset();
    const QModelIndex current = ui.table_compare->currentIndex();
    if (!current.isValid())
        return;
    // Only race column headers hold a race pointer, so person columns yield none.
    const QStandardItem* header = model->horizontalHeaderItem(proxy->mapToSource(current).column());
    if (!header)
        return;
    if (const auto* record = header->data(column_race_role).value<const Race*>())
        race = *record;
}

void Form_compare_athletes::get_current_event(boost::optional<Event>& event) const
{
    boost::optional<Race> race;
    get_current_race(race);
    event.reset();
    if (race)
        event = race->event;
}

void Form_compare_athletes::update_ui()
{
    Navigation_targets targets;
    get_current_athlete(targets.athlete);
    get_current_nation(targets.nation);
    get_current_event(targets.event);
    get_current_race(targets.race);
    // Export is offered only while the table has rows.
    targets.exportable = proxy && proxy->rowCount() > 0;
    navigation->set_targets(targets);
}

void Form_compare_athletes::on_action_select_athlete_triggered()
{
    navigation->open_athlete_races();
}

void Form_compare_athletes::on_action_select_nation_triggered()
{
    navigation->open_nation_races();
}

void Form_compare_athletes::on_action_select_event_triggered()
{
    navigation->open_event_races();
}

void Form_compare_athletes::on_action_athlete_details_triggered()
{
    navigation->show_athlete_details();
}

void Form_compare_athletes::on_action_race_details_triggered()
{
    navigation->open_race_details();
}

void Form_compare_athletes::on_action_export_to_xls_triggered()
{
    navigation->export_table();
}

void Form_compare_athletes::on_table_compare_activated()
{
    if (!isVisible())
        return;
    const QStandardItem* item = current_item(-1);
    if (!item)
        return;
    // Only items with a numeric activation role act; cells without one, such as the number and
    // nation cells, convert to no number and do nothing.
    bool is_number = false;
    const int target = item->data(activation_role).toInt(&is_number);
    if (is_number && target == 1)
        on_action_athlete_details_triggered();
    else if (is_number && target == 2)
        on_action_race_details_triggered();
}
