#include "Walk_fixture.h"

#include "Table_cells.h"
#include "Update_server.h"
#include "Walk_texts.h"

#include "view/form/form_races/Form_races.h"

#include <QTemporaryDir>

#include <fstream>

namespace
{

// A package that adds a World Cup sprint at a new place a week after the last event, and the
// place's Russian name.
const char package_commands[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Commands>
 <AddTranslation Filename="Place_name_ru.xml" Source="Lysefjord" Translation="Люсефьорд"/>
 <Sql Query="INSERT INTO Place (name, nation_id) SELECT 'Lysefjord', id FROM Nation WHERE code = 'NOR'"/>
 <Sql Query="INSERT INTO Event (ibu_id, date, name, season, level_id, place_id) SELECT 'BTWALK01', max(date) + 7, 'World Cup Lysefjord', max(season), 3, (SELECT id FROM Place WHERE name = 'Lysefjord') FROM Event"/>
 <Sql Query="INSERT INTO Race (ibu_id, event_id, date_time, age_class_id, competition_id, distance_id, gender_id) SELECT 'BTWALK01SMSP', id, (date + 1) * 86400000000 + 52200000000, 1, 2, 4, 1 FROM Event WHERE ibu_id = 'BTWALK01'"/>
</Commands>
)";

// The row of the race list whose place shows place; -1 when none does.
int row_at_place(const Form_races& list, const char* place)
{
    const QAbstractItemModel& model = *list.ui.table_races->model();
    const QString shown = QString::fromUtf8(place);
    return Table_cells::row_where(model, Table_cells::column_titled(model, Walk_texts::title("Place")),
                                  [&](const QString& text) { return text == shown; });
}

using Updating = Walk_fixture;

// The update adds a race and its place's Russian name: the World Cup list shows the race, and in
// Russian the place's translated name.
TEST_F(Updating, adds_a_race_and_a_translation_that_the_race_list_shows)
{
    QTemporaryDir served;
    ASSERT_TRUE(served.isValid());
    const QString commands = served.filePath(QStringLiteral("Walk_race.xml"));
    std::ofstream(commands.toStdString(), std::ios::binary) << package_commands;
    const QString packages = served.filePath(QStringLiteral("packages"));
    Update_server_tool::make_package(commands, packages, QStringLiteral("Lysefjord"));
    Update_server_tool::Server server(packages);
    start(Update_server_tool::options_with_update_host(server.host));

    Form_races* before = walk->open_world_cup_races();
    ASSERT_NE(before, nullptr);
    const int races_before = static_cast<int>(before->races.size());
    EXPECT_LT(row_at_place(*before, "Lysefjord"), 0);
    walk->run_update();
    EXPECT_EQ(window().page_count(), 0);

    Form_races* after = walk->open_world_cup_races();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(static_cast<int>(after->races.size()), races_before + 1);
    EXPECT_GE(row_at_place(*after, "Lysefjord"), 0);

    walk->choose_language(QStringLiteral("Russian"));
    Form_races* russian = walk->open_world_cup_races();
    ASSERT_NE(russian, nullptr);
    EXPECT_GE(row_at_place(*russian, "Люсефьорд"), 0);
}

} // namespace
