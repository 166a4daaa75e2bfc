/*
 * Tests the races list page in its four kinds: athlete, nation, event and custom. Race_list_page
 * builds each kind over the results fixture's database and records what the page hands to its
 * host. A parameterised suite checks the enabled actions, their tooltips and the navigation
 * targets, with and without a selected race. Further tests cover sorting, the rank column, the
 * athlete's counters, each kind's header and board, flag layout, an athlete without races, Escape
 * and a failing query.
 */
#include "Page_recorder.h"
#include "Program_context.h"
#include "Results_fixture.h"

#include "View/Form/Slot_guard.h"
#include "View/Tooltips/Action_tooltips.h"
#include "view/form/form_races/Form_races.h"

#include <Brenvik/Testing/Message_capture.h>
#include <Kovra/SQLite/SQLite.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QLCDNumber>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{

class Race_list_page : public ::testing::Test
{
protected:
    // Built by hand with the fixture's nation id.
    Nation norway() const
    {
        Nation nation;
        nation.id = results.norway;
        nation.code = "NOR";
        nation.name = "Norway";
        return nation;
    }

    Person anna() const
    {
        Person person;
        person.id = results.anna;
        person.given_name = "Anna";
        person.family_name = "Berg";
        person.nation = norway();
        person.birthdate = boost::gregorian::date(1990, 3, 10);
        return person;
    }

    // Reads every event through the data source and throws logic_error if the id is absent.
    Event event(int id)
    {
        std::vector<Event> events;
        program.context()->data_source->get_events(&events);
        for (const Event& event : events)
            if (event.id == id)
                return event;
        throw std::logic_error("no such event");
    }

    // The custom kind leaves the switch and uses the constructor that takes only the filter.
    std::unique_ptr<Form_races> make(Race_list_kind kind, const Race_filter& filter = Race_filter())
    {
        Service_provider* context = program.context();
        switch (kind)
        {
        case Race_list_kind::athlete:
            return std::make_unique<Form_races>(nullptr, &host, context, anna(), filter);
        case Race_list_kind::nation:
            return std::make_unique<Form_races>(nullptr, &host, context, norway(), filter);
        case Race_list_kind::event:
            return std::make_unique<Form_races>(nullptr, &host, context, event(results.ruhpolding), filter);
        case Race_list_kind::custom:
            break;
        }
        return std::make_unique<Form_races>(nullptr, &host, context, filter);
    }

    // Finds a board counter by object name and returns null when the board lacks it.
    static QLCDNumber* counter(Form_races& page, const char* name)
    {
        return page.ui.widget_board->findChild<QLCDNumber*>(name);
    }

    // Members are built in declaration order; results takes program.database, so it must come
    // after program.
    Brenvik::Testing::Message_capture messages;
    Program_context program;
    Results_fixture results{program.database};
    Page_recorder host;
};

// What an action's tooltip names: nothing (the title alone) or a text the tooltip contains.
struct Tooltip_target
{
    // Null means the tooltip must equal the title alone.
    const char* text;
};

struct Action_case
{
    const char* name;
    Race_list_kind kind;
    bool row_selected;
    // Select Athlete, Select Nation, Select Event, Athlete Details, Race Details, Export.
    std::array<bool, 6> enabled;
    Tooltip_target athlete;
    Tooltip_target nation;
    Tooltip_target event;
    // What the five navigation slots hand to the host when each is run, enabled or not.
    std::vector<std::string> targets;
};

class Race_list_actions : public Race_list_page, public ::testing::WithParamInterface<Action_case>
{
};

void expect_tooltip(const QString& tooltip, const Tooltip_target& target, const QString& title_alone)
{
    if (target.text)
        EXPECT_TRUE(tooltip.contains(target.text)) << tooltip.toStdString();
    else
        EXPECT_EQ(tooltip, title_alone);
}

// The newest race comes first: the individual at Ridnaun on the athlete's and the custom list, the
// relay at Ruhpolding on the nation's and the event's.
TEST_P(Race_list_actions, follow_the_page_and_the_selected_race)
{
    const Action_case& c = GetParam();
    const std::unique_ptr<Form_races> page = make(c.kind);
    if (c.row_selected)
        page->ui.table_races->selectRow(0);

    const std::array<QAction*, 6> actions = {page->action_select_athlete, page->action_select_nation,
                                             page->action_select_event,   page->action_athlete_details,
                                             page->action_race_details,   page->action_export_to_xls};
    for (std::size_t i = 0; i < actions.size(); ++i)
        EXPECT_EQ(actions[i]->isEnabled(), c.enabled[i]) << actions[i]->objectName().toStdString();
    expect_tooltip(page->action_select_athlete->toolTip(), c.athlete, select_athlete_tooltip(boost::none));
    expect_tooltip(page->action_athlete_details->toolTip(), c.athlete, athlete_details_tooltip(boost::none));
    expect_tooltip(page->action_select_nation->toolTip(), c.nation, select_nation_tooltip(boost::none));
    expect_tooltip(page->action_select_event->toolTip(), c.event, select_event_tooltip(boost::none));
    EXPECT_EQ(page->action_race_details->toolTip(), race_details_tooltip());

    // Every slot is invoked by name, enabled or not, and the ASSERT fails if a slot is not found.
    // The host records only the slots that have a target.
    for (const char* slot : {"on_action_select_athlete_triggered", "on_action_select_nation_triggered",
                             "on_action_select_event_triggered", "on_action_athlete_details_triggered",
                             "on_action_race_details_triggered"})
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), slot)) << slot;
    EXPECT_EQ(host.targets, c.targets);
}

// Defined before the instantiation, which is where it is used.
const Tooltip_target none{nullptr};

// Without a selected row, Select Event and Race Details are disabled on every page except the
// event page, where Select Event is enabled. A custom page without a row enables only Export.
// Targets read like "race Ridnaun 1".
INSTANTIATE_TEST_SUITE_P(
    Cases, Race_list_actions,
    ::testing::Values(Action_case{"Athlete",
                                  Race_list_kind::athlete,
                                  false,
                                  {true, true, false, true, false, true},
                                  {"Berg"},
                                  {"NOR"},
                                  none,
                                  {"athletes Berg", "nations NOR", "card Berg"}},
                      Action_case{
                          "AthleteWithARace",
                          Race_list_kind::athlete,
                          true,
                          {true, true, true, true, true, true},
                          {"Berg"},
                          {"NOR"},
                          {"Ridnaun"},
                          {"athletes Berg", "nations NOR", "events Ridnaun", "card Berg", "race Ridnaun 1"}},
                      Action_case{"Nation",
                                  Race_list_kind::nation,
                                  false,
                                  {false, true, false, false, false, true},
                                  none,
                                  {"NOR"},
                                  none,
                                  {"nations NOR"}},
                      Action_case{"NationWithARace",
                                  Race_list_kind::nation,
                                  true,
                                  {false, true, true, false, true, true},
                                  none,
                                  {"NOR"},
                                  {"Ruhpolding"},
                                  {"nations NOR", "events Ruhpolding", "race Ruhpolding 5"}},
                      Action_case{"Event",
                                  Race_list_kind::event,
                                  false,
                                  {false, false, true, false, false, true},
                                  none,
                                  none,
                                  {"Ruhpolding"},
                                  {"events Ruhpolding"}},
                      Action_case{"EventWithARace",
                                  Race_list_kind::event,
                                  true,
                                  {false, false, true, false, true, true},
                                  none,
                                  none,
                                  {"Ruhpolding"},
                                  {"events Ruhpolding", "race Ruhpolding 5"}},
                      Action_case{"Custom",
                                  Race_list_kind::custom,
                                  false,
                                  {false, false, false, false, false, true},
                                  none,
                                  none,
                                  none,
                                  {}},
                      Action_case{"CustomWithARace",
                                  Race_list_kind::custom,
                                  true,
                                  {false, false, true, false, true, true},
                                  none,
                                  none,
                                  {"Ridnaun"},
                                  {"events Ridnaun", "race Ridnaun 1"}}),
    [](const ::testing::TestParamInfo<Action_case>& info) { return std::string(info.param.name); });

TEST_F(Race_list_page, after_sorting_the_actions_use_the_race_of_the_row_shown)
{
    const std::unique_ptr<Form_races> page = make(Race_list_kind::athlete);
    QTableView* table = page->ui.table_races;
    // Unsorted, the newest race comes first: individual, relay, sprint, mixed relay, pursuit.
    table->sortByColumn(2, Qt::AscendingOrder); // Event: Oberhof, Oberhof, Ridnaun, Ruhpolding, Ruhpolding
    table->selectRow(2);
    page->action_race_details->trigger();
    // After this sort, row 1 is the mixed relay at Oberhof, which Return opens just as the action
    // does.
    table->sortByColumn(0, Qt::AscendingOrder); // Date: pursuit, mixed relay, sprint, relay, individual
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Return);

    // The targets follow the rows shown, not their unsorted positions.
    EXPECT_EQ(host.targets, (std::vector<std::string>{"race Ridnaun 1", "race Oberhof 6"}));
}

TEST_F(Race_list_page, only_athlete_and_nation_lists_have_a_rank_column)
{
    for (const auto kind :
         {Race_list_kind::athlete, Race_list_kind::nation, Race_list_kind::event, Race_list_kind::custom})
    {
        const std::unique_ptr<Form_races> page = make(kind);
        const QAbstractItemModel* model = page->ui.table_races->model();
        const QString last = model->headerData(model->columnCount() - 1, Qt::Horizontal).toString();
        const bool ranked = kind == Race_list_kind::athlete || kind == Race_list_kind::nation;
        // Athlete and nation lists have 8 columns with Rank last; the others have 7.
        EXPECT_EQ(model->columnCount(), ranked ? 8 : 7) << static_cast<int>(kind);
        EXPECT_EQ(last == "Rank", ranked) << static_cast<int>(kind);
    }
}

TEST_F(Race_list_page, the_athlete_board_counts_her_races)
{
    const std::unique_ptr<Form_races> page = make(Race_list_kind::athlete);
    struct Expected
    {
        const char* counter;
        int value;
    };
    // Sprint 1st, pursuit 2nd, relay 1st, mixed relay 3rd, individual DSQ; 9 of 10 shots hit.
    const Expected expected[] = {
        {"label_total_all", 5},
        {"label_total_individual", 3},
        {"label_1st_place_all", 2},
        {"label_1st_place_individual", 1},
        {"label_3rd_place_all", 1},
        {"label_3rd_place_individual", 0},
        {"label_among_10_all", 4},
        {"label_points_area_all", 4},
        {"label_shooting_total_all", 90},
        {"label_shooting_prone_all", 80},
        {"label_shooting_standing_all", 100},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(counter(*page, e.counter)->intValue(), e.value) << e.counter;
}

TEST_F(Race_list_page, each_kind_shows_its_own_header_and_board)
{
    struct Expected
    {
        Race_list_kind kind;
        const char* label; // a value label of the header, or none
        const char* text;
        bool shooting;
        bool places;
    };
    const Expected cases[] = {
        {Race_list_kind::athlete, "label_family_name", "Berg", true, true},
        {Race_list_kind::nation, "label_nation_code", "NOR", false, true},
        {Race_list_kind::event, "label_place_name", "Ruhpolding", false, false},
        {Race_list_kind::custom, nullptr, nullptr, false, false},
    };
    for (const Expected& e : cases)
    {
        const std::unique_ptr<Form_races> page = make(e.kind);
        const QList<QLabel*> labels = page->ui.widget_header->findChildren<QLabel*>();
        if (e.label)
            EXPECT_EQ(page->ui.widget_header->findChild<QLabel*>(e.label)->text(), e.text);
        else
            EXPECT_TRUE(labels.isEmpty());
        // Only the athlete board shows shooting, and only the athlete and nation boards show
        // places. Every board shows the race total.
        EXPECT_EQ(counter(*page, "label_shooting_total_all") != nullptr, e.shooting);
        EXPECT_EQ(counter(*page, "label_1st_place_all") != nullptr, e.places);
        EXPECT_NE(counter(*page, "label_total_all"), nullptr);
    }
}

TEST_F(Race_list_page, header_flags_stand_next_to_their_texts_under_a_long_event_name)
{
    struct Expected
    {
        Race_list_kind kind;
        const char* flag;
    };
    const Expected cases[] = {
        {Race_list_kind::athlete, "label_nation_flag"},
        {Race_list_kind::nation, "label_nation_flag"},
        {Race_list_kind::event, "label_place_nation_flag"},
    };
    // make uses the stored event, so the event page is built directly from this renamed copy.
    Event long_name = event(results.ruhpolding);
    long_name.name = "Biathlon World Cup of the Season in Ruhpolding";
    for (const Expected& e : cases)
    {
        const std::unique_ptr<Form_races> page =
            e.kind == Race_list_kind::event
                ? std::make_unique<Form_races>(nullptr, &host, program.context(), long_name, Race_filter())
                : make(e.kind);
        page->resize(1000, 600);
        page->show();
        const QLabel* flag = page->ui.widget_header->findChild<QLabel*>(e.flag);
        ASSERT_NE(flag, nullptr) << e.flag;
        // No wider than its flag, which it centres: the text follows the flag.
        EXPECT_EQ(flag->width(), flag->sizeHint().width()) << static_cast<int>(e.kind);
    }
}

TEST_F(Race_list_page, an_athlete_without_birth_date_or_races_shows_blanks_and_zeros)
{
    Person lena = anna();
    lena.id = results.lena;
    lena.birthdate = boost::none;
    Race_filter european_cup;
    // This filter leaves Lena with no races, so the table is empty and every counter is zero.
    european_cup.level_ids = {5};
    const Form_races page(nullptr, &host, program.context(), lena, european_cup);

    EXPECT_EQ(page.ui.widget_header->findChild<QLabel*>("label_birthdate")->text(), "");
    EXPECT_EQ(page.ui.table_races->model()->rowCount(), 0);
    EXPECT_FALSE(page.action_export_to_xls->isEnabled());
    EXPECT_EQ(page.ui.widget_board->findChild<QLCDNumber*>("label_total_all")->intValue(), 0);
    EXPECT_EQ(page.ui.widget_board->findChild<QLCDNumber*>("label_shooting_total_all")->intValue(), 0);
}

TEST_F(Race_list_page, escape_leaves_the_page_open)
{
    const std::unique_ptr<Form_races> page = make(Race_list_kind::custom);
    page->show();
    QTest::keyClick(page.get(), Qt::Key_Escape);
    EXPECT_TRUE(page->isVisible());
}

TEST_F(Race_list_page, a_failed_query_leaves_the_constructor)
{
    // The event is read before the table is dropped; make would read it afterwards, so the event
    // kind is built directly below.
    const Event ruhpolding = event(results.ruhpolding);
    // Foreign keys are turned off so the Distance table can be dropped; building a page then
    // throws from its constructor.
    program.database.execute("PRAGMA foreign_keys = OFF");
    program.database.execute("DROP TABLE Distance");
    for (const auto kind : {Race_list_kind::athlete, Race_list_kind::nation, Race_list_kind::custom})
        EXPECT_THROW(make(kind), Kovra::SQLite::Error) << static_cast<int>(kind);
    EXPECT_THROW(Form_races(nullptr, &host, program.context(), ruhpolding, Race_filter()),
                 Kovra::SQLite::Error);
}

} // namespace
