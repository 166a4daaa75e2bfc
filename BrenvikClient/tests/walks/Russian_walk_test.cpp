#include "English_words.h"
#include "Shown_texts.h"
#include "Update_server.h"
#include "Walk_fixture.h"
#include "Walk_texts.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"

#include <QSet>
#include <QTemporaryDir>

namespace
{

// Looks at everything each page and dialog shows, and keeps every text with English interface
// words in it, once, with where it was seen.
class English_on_screen
{
public:
    explicit English_on_screen(Data_texts data) : data(std::move(data)) {}

    void look(QWidget* widget, const QString& name)
    {
        for (const Shown_text& shown : shown_texts(*widget))
        {
            const QStringList words = english_words(shown.text, data);
            if (!words.isEmpty())
                found.insert(name + QStringLiteral(", ") + shown.where + QStringLiteral(": \"") + shown.text +
                             QStringLiteral("\" (") + words.join(QStringLiteral(", ")) + QLatin1Char(')'));
        }
    }

    QStringList report() const
    {
        QStringList lines = found.values();
        lines.sort();
        return lines;
    }

private:
    Data_texts data;
    QSet<QString> found;
};

using Russian = Walk_fixture;

// Every page and dialog in Russian, each table with its first rows' tooltips, the card's tabs, the
// chart's question, about, help, options and an update: no English text of the interface on
// screen. Names of athletes and places, nation codes and the data of the card that no translation
// table holds are no interface texts.
TEST_F(Russian, every_page_and_dialog_shows_no_english_interface_text)
{
    QTemporaryDir served;
    ASSERT_TRUE(served.isValid());
    Update_server_tool::make_package(Update_server_tool::folder() + QStringLiteral("/example/Nation_SWE.xml"),
                                     served.path(), QStringLiteral("Швеция"));
    Update_server_tool::Server server(served.path());
    start(Update_server_tool::options_with_update_host(server.host));
    walk->choose_language(QStringLiteral("Russian"));
    English_on_screen screen(read_data_texts(program->context().data_source->database));
    Walk russian(window(), [&](QWidget* widget, const QString& name) { screen.look(widget, name); });
    screen.look(&window(), QStringLiteral("main_window"));

    Form_races* list = russian.open_world_cup_races();
    ASSERT_NE(list, nullptr);
    Form_race_details* relay = russian.open_first_relay(*list);
    ASSERT_NE(relay, nullptr);
    russian.show_card_of_member(*relay);
    Form_race_analysis* analysis = russian.open_race_analysis(*relay);
    ASSERT_NE(analysis, nullptr);
    russian.chart_race_analysis(*analysis);
    russian.go_back_to(relay);
    russian.go_back_to(list);
    Form_race_details* sprint = russian.open_first_sprint(*list);
    ASSERT_NE(sprint, nullptr);
    analysis = russian.open_race_analysis(*sprint);
    ASSERT_NE(analysis, nullptr);
    russian.chart_race_analysis(*analysis);

    Form_overview* overview = russian.open_latest_world_cup_overview();
    ASSERT_NE(overview, nullptr);
    russian.show_every_overview_table(*overview);
    const boost::optional<Person> leader = russian.select_overview_leader(*overview);
    ASSERT_TRUE(leader);
    russian.show_athlete_card(*overview->action_athlete_details);
    ASSERT_NE(russian.compare_overview_leaders(*overview, 3), nullptr);
    ASSERT_NE(russian.open_races_of(*leader), nullptr);
    ASSERT_NE(russian.open_nearest_event(), nullptr);
    ASSERT_NE(russian.open_relays_of(Walk_texts::shown_name("Nation_name", "Norway")), nullptr);

    russian.show_about();
    russian.show_help();
    russian.show_options();
    russian.run_update();

    const QStringList english = screen.report();
    EXPECT_TRUE(english.isEmpty()) << english.size() << " texts with English words on screen:\n"
                                   << english.join('\n').toStdString();
}

} // namespace
