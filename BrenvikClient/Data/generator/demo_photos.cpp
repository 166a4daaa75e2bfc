// Draws a portrait for the athletes with the most race entries of a results database:
// <persons folder>/<ibu_id>/photo.jpg, a silhouette with the athlete's initials on a colour
// of their own. Existing photos are kept.
// Usage: brenvik_demo_photos <database> <persons folder> [<count>]
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

// One row of the athlete query, in its column order. A gender_id of 2 gives the red-violet figure
// in draw, and any other value gives the blue one.
struct Portrait
{
    QString ibu_id;
    QString given_name;
    QString family_name;
    int gender_id;
};

QString column_text(sqlite3_stmt* statement, int column)
{
    // The text pointer from SQLite is valid only until the statement steps again, so it is copied
    // into a QString at once.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

QImage draw(const Portrait& athlete)
{
    // The background colour comes from the id's hash, so the same id always gets the same colour.
    // For example, a hash of 725 gives hue 725 % 360 = 5. The low saturation and high value keep
    // the background pale behind the dark figure.
    const uint hash = qHash(athlete.ibu_id);
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(static_cast<int>(hash % 360), 60, 225));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor figure = athlete.gender_id == 2 ? QColor(150, 60, 100) : QColor(40, 70, 120);
    painter.setPen(Qt::NoPen);
    painter.setBrush(figure);
    // The head spans x 38 to 82, centred on the 120-pixel width. The shoulder box reaches y 174,
    // past the 160-pixel bottom, so only its upper rounded corners show.
    painter.drawEllipse(QRectF(38, 22, 44, 52));
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(14, 84, 92, 90), 40, 40);
    painter.drawPath(shoulders);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Each initial is the first character of a name. An empty name adds nothing, so the badge may
    // show one letter or none.
    painter.drawText(QRect(0, 100, 120, 50), Qt::AlignCenter,
                     athlete.given_name.left(1) + athlete.family_name.left(1));
    return image;
}

bool plain_folder_name(const QString& name)
{
    // The id becomes a folder under the persons folder. Rejecting empty, ".", ".." and any slash
    // or backslash keeps each photo exactly one level inside it.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <database> <persons folder> [<count>]\n", argv[0]);
        return 2;
    }
    // This must run before QGuiApplication exists. It lets the tool draw without a display and
    // keeps any platform the caller set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // atoi gives 0 for text that is not a number, and LIMIT 0 returns no rows. A negative count
    // means no limit in SQLite.
    const int count = argc > 3 ? std::atoi(argv[3]) : 60;

    sqlite3* database = nullptr;
    if (sqlite3_open_v2(argv[1], &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        // The error message is read before the handle is closed. SQLite may hand back a handle
        // even when opening fails.
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], sqlite3_errmsg(database));
        sqlite3_close(database);
        return 1;
    }
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(database, &sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    // The inner join leaves out athletes without race entries. Ties in the entry count are broken
    // by Athlete.id, so the same database always yields the same selection.
    const char* sql = "SELECT Athlete.ibu_id, Athlete.given_name, Athlete.family_name, Athlete.gender_id "
                      "FROM Athlete JOIN Race_athlete ON Race_athlete.athlete_id = Athlete.id "
                      "GROUP BY Athlete.id ORDER BY COUNT(*) DESC, Athlete.id LIMIT ?";
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
    {
        std::fprintf(stderr, "cannot read the athletes: %s\n", sqlite3_errmsg(database));
        return 1;
    }
    // The finalizer is declared after the closer, so it is destroyed first and the statement is
    // finalized before the connection closes.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
    sqlite3_bind_int(statement, 1, count);

    const QDir persons(QString::fromLocal8Bit(argv[2]));
    int written = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
    {
        const Portrait athlete{column_text(statement, 0), column_text(statement, 1),
                               column_text(statement, 2), sqlite3_column_int(statement, 3)};
        // Unusable ids are skipped silently. Existing photos are skipped and not counted, so a
        // second run writes only the missing ones.
        if (!plain_folder_name(athlete.ibu_id) || persons.exists(athlete.ibu_id + "/photo.jpg"))
            continue;
        // The first failure stops the run with 1, and the photos already written stay in place.
        if (!persons.mkpath(athlete.ibu_id) ||
            !draw(athlete).save(persons.filePath(athlete.ibu_id + "/photo.jpg"), "JPG", 85))
        {
            std::fprintf(stderr, "cannot write the photo of %s\n", qPrintable(athlete.ibu_id));
            return 1;
        }
        ++written;
    }
    std::printf("%d photos written to %s\n", written, argv[2]);
    return 0;
}
