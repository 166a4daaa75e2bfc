#include "Walk_fixture.h"

#include "Table_cells.h"

#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"

#include <QAction>
#include <QRegularExpression>

namespace
{

bool is_cyrillic(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("^[\\x{0400}-\\x{04FF} -]+$")));
}

using Languages = Walk_fixture;

// Russian: the toolbars, the database names of a page and the athletes' names are translated;
// English again: none is.
TEST_F(Languages, russian_and_back_to_english)
{
    start();
    walk->choose_language(QStringLiteral("Russian"));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Бренвик"));
    EXPECT_EQ(walk->command("action_athletes")->text(), QStringLiteral("Спортсмены"));
    EXPECT_EQ(window().action_back->text(), QStringLiteral("Назад"));

    Form_races* list = walk->open_world_cup_races();
    ASSERT_NE(list, nullptr);
    Form_race_details* relay = walk->open_first_relay(*list);
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->ui.label_competition->text(), QStringLiteral("Эстафета"));
    EXPECT_EQ(relay->action_race_analysis->text(), QStringLiteral("Анализ гонки"));
    EXPECT_TRUE(is_cyrillic(walk->show_card_of_member(*relay, is_cyrillic)));

    walk->choose_language(QStringLiteral("English"));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Brenvik"));
    EXPECT_EQ(walk->command("action_athletes")->text(), QStringLiteral("Athletes"));
    list = walk->open_world_cup_races();
    ASSERT_NE(list, nullptr);
    relay = walk->open_first_relay(*list);
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->ui.label_competition->text(), QStringLiteral("Relay"));
    EXPECT_EQ(relay->action_race_analysis->text(), QStringLiteral("Race Analysis"));
    const QAbstractItemModel& rows = *relay->ui.table_race_details->model();
    const QStringList family_names =
        Table_cells::column_texts(rows, Table_cells::column_titled(rows, QStringLiteral("Family Name")));
    EXPECT_TRUE(family_names.filter(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))).isEmpty())
        << family_names.join(' ').toStdString();
}

} // namespace
