#include "Walk_fixture.h"

#include "Table_cells.h"

#include "view/form/form_races/Form_races.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fstream>

namespace
{

const QString tool_folder = QStringLiteral(BRENVIK_SOURCE_DIR "/tools/update_server");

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

// The update server of tools/ on a free port of 127.0.0.1, serving folder; stopped at destruction.
class Update_server
{
public:
    explicit Update_server(const QString& folder)
    {
        process.start(QStringLiteral("python3"), {tool_folder + QStringLiteral("/update_server.py"), folder,
                                                  QStringLiteral("--port"), QStringLiteral("0")});
        EXPECT_TRUE(process.waitForReadyRead(20000)) << process.errorString().toStdString();
        const QString banner = QString::fromUtf8(process.readAllStandardOutput());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")).match(banner);
        EXPECT_TRUE(match.hasMatch()) << banner.toStdString();
        host = QStringLiteral("127.0.0.1:") + match.captured(1);
    }
    ~Update_server()
    {
        process.kill();
        process.waitForFinished();
    }

    QString host;

private:
    QProcess process;
};

// The options file of a user whose update host is host.
std::string options_with(const QString& host)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Options>\n <Update Host=\"" + host.toStdString() +
           "\" ProxyType=\"2\"/>\n</Options>\n";
}

// The row of the race list whose place shows place; -1 when none does.
int row_at_place(const Form_races& list, const char* place)
{
    const QAbstractItemModel& model = *list.ui.table_races->model();
    const QString shown = QString::fromUtf8(place);
    return Table_cells::row_where(model, Table_cells::column_titled(model, QStringLiteral("Place")),
                                  [&](const QString& text) { return text == shown; });
}

using Updating = Walk_fixture;

// The update adds a race and its place's Russian name: the World Cup list shows the race, and in
// Russian the place's translated name.
TEST_F(Updating, AddsARaceAndATranslationThatTheRaceListShows)
{
    QTemporaryDir served;
    ASSERT_TRUE(served.isValid());
    const QString commands = served.filePath(QStringLiteral("Walk_race.xml"));
    std::ofstream(commands.toStdString(), std::ios::binary) << package_commands;
    const QString packages = served.filePath(QStringLiteral("packages"));
    QProcess make_package;
    make_package.start(QStringLiteral("python3"),
                       {tool_folder + QStringLiteral("/make_package.py"), commands, packages,
                        QStringLiteral("--description"), QStringLiteral("Lysefjord")});
    ASSERT_TRUE(make_package.waitForFinished(30000));
    ASSERT_EQ(make_package.exitCode(), 0) << make_package.readAllStandardError().toStdString();
    Update_server server(packages);
    start(options_with(server.host));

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
