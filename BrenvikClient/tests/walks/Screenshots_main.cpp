// brenvik_screenshots <folder> [--database <file>] [--language <name>]: walks the program as the
// walks do, on the display of the platform in use (scripts/screenshots runs it on Xvfb) and in the
// locale of the machine, and saves a picture of each page and dialog into folder as <name>.png.
// By default the program runs on the demo data in English, then shows two pages in Russian
// (<name>_ru.png). --database runs it on a copy of another results database (the pictures are
// <name>_full.png); --language chooses the language ("Russian") before the walk, which then runs in
// it throughout (<name>_ru.png). A failing check or a Qt warning fails the run.

#include "Running_program.h"
#include "Update_server.h"
#include "Walk.h"
#include "Walk_texts.h"

#include "view/form/form_main/Form_main.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"

#include <Brenvik/Testing/Message_capture.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace
{

QString output_folder;
std::string database; // empty: the demo database
QString language;     // empty: English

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

// The main window's size, or the screen's when that is smaller.
const QSize window_size(1280, 800);

TEST(Screenshots, of_every_page_and_dialog)
{
    Brenvik::Testing::Message_capture messages;
    QTemporaryDir served;
    ASSERT_TRUE(served.isValid());
    Update_server_tool::make_package(
        Update_server_tool::folder() + QStringLiteral("/example/Nation_SWE.xml"), served.path(),
        language.isEmpty() ? QStringLiteral("Sweden") : QStringLiteral("Швеция"));
    Update_server_tool::Server server(served.path());
    Running_program program(Update_server_tool::options_with_update_host(server.host), database);
    Form_main& window = program.window();
    window.showNormal();
    const QRect available = window.screen()->availableGeometry();
    window.setGeometry(QRect(available.topLeft(), window_size.boundedTo(available.size())));
    Camera camera;
    const QString database_suffix = database.empty() ? QString() : QStringLiteral("_full");
    camera.suffix = database_suffix;
    Walk walk(window, [&](QWidget* widget, const QString& name) { camera.take(widget, name); });
    if (!language.isEmpty())
    {
        walk.choose_language(language);
        camera.suffix = database_suffix + QStringLiteral("_ru");
    }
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
    ASSERT_NE(walk.open_relays_of(Walk_texts::shown_name("Nation_name", "Norway")), nullptr);
    walk.show_about();
    walk.show_help();
    walk.run_update();

    if (language.isEmpty())
    {
        walk.choose_language(QStringLiteral("Russian"));
        camera.suffix = database_suffix + QStringLiteral("_ru");
        list = walk.open_world_cup_races();
        ASSERT_NE(list, nullptr);
        relay = walk.open_first_relay(*list);
        ASSERT_NE(relay, nullptr);
    }
    walk.choose_language(QStringLiteral("English"));
    EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join('\n').toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char usage[] = "usage: %s <folder for the pictures> [--database <file>] [--language <name>]\n";
    for (int i = 2; i < argc; i += 2)
    {
        const std::string option = argv[i];
        if (i + 1 >= argc || (option != "--database" && option != "--language"))
        {
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
        if (option == "--database")
            database = argv[i + 1];
        else
            language = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (argc < 2)
    {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    output_folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(output_folder))
    {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
