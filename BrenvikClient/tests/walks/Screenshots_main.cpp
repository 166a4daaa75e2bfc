// brenvik_screenshots <folder>: walks the program on the demo data as the walks do, on the display
// of the platform in use (scripts/screenshots runs it on Xvfb), and saves a picture of each page
// and dialog into folder as <name>.png (<name>_ru.png while the program speaks Russian). A failing
// check or a Qt warning fails the run.

#include "Running_program.h"
#include "Update_server.h"
#include "Walk.h"

#include "view/form/form_main/Form_main.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"

#include <Brenvik/Testing/Message_capture.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QString output_folder;

// Saves a picture of each widget shown to it under its name, once per name.
class Camera
{
public:
    void take(QWidget* widget, const QString& name)
    {
        const QString file = name + suffix;
        if (taken.contains(file))
            return;
        taken.insert(file);
        const QPixmap picture = widget->grab();
        EXPECT_FALSE(picture.isNull()) << file.toStdString();
        EXPECT_TRUE(picture.save(QDir(output_folder).filePath(file + QStringLiteral(".png"))))
            << file.toStdString();
    }

    QString suffix;

private:
    QSet<QString> taken;
};

const QSize window_size(1280, 800);

TEST(Screenshots, of_every_page_and_dialog)
{
    Brenvik::Testing::Message_capture messages;
    QTemporaryDir served;
    ASSERT_TRUE(served.isValid());
    Update_server_tool::make_package(Update_server_tool::folder() + QStringLiteral("/example/Nation_SWE.xml"),
                                     served.path(), QStringLiteral("Sweden"));
    Update_server_tool::Server server(served.path());
    Running_program program(Update_server_tool::options_with_update_host(server.host));
    Form_main& window = program.window();
    window.showNormal();
    window.setGeometry(QRect(QPoint(0, 0), window_size));
    Camera camera;
    Walk walk(window, [&](QWidget* widget, const QString& name) { camera.take(widget, name); });
    camera.take(&window, QStringLiteral("main_window"));

    Form_races* list = walk.open_world_cup_races();
    ASSERT_NE(list, nullptr);
    Form_race_details* relay = walk.open_first_relay(*list);
    ASSERT_NE(relay, nullptr);
    Form_race_analysis* analysis = walk.open_race_analysis(*relay);
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(walk.chart_race_analysis(*analysis).size(), 2);

    Form_overview* overview = walk.open_latest_world_cup_overview();
    ASSERT_NE(overview, nullptr);
    walk.show_every_overview_table(*overview);
    const boost::optional<Person> leader = walk.select_overview_leader(*overview);
    ASSERT_TRUE(leader);
    camera.take(&window, QStringLiteral("overview_leader"));
    walk.show_athlete_card(*overview->action_athlete_details);
    ASSERT_NE(walk.compare_overview_leaders(*overview, 3), nullptr);
    ASSERT_NE(walk.open_races_of(*leader), nullptr);
    ASSERT_NE(walk.open_nearest_event(), nullptr);
    ASSERT_NE(walk.open_relays_of(QStringLiteral("Norway")), nullptr);
    walk.show_about();
    walk.show_help();
    walk.run_update();

    walk.choose_language(QStringLiteral("Russian"));
    camera.suffix = QStringLiteral("_ru");
    list = walk.open_world_cup_races();
    ASSERT_NE(list, nullptr);
    relay = walk.open_first_relay(*list);
    ASSERT_NE(relay, nullptr);
    walk.choose_language(QStringLiteral("English"));
    EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join('\n').toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <folder for the pictures>\n", argv[0]);
        return 2;
    }
    output_folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(output_folder))
    {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
