/*
 * Tests the chart dialog's Save Chart and Open Charts Folder buttons against the files they leave
 * in the charts folder. Each test opens a race through the fixture and may show the dialog and
 * check rows. It then calls save(), which arms a handler for the next modal dialog before
 * clicking, because the question box is modal and the click returns only after it closes. The
 * tests read back the written PNG, the folder listing, the fixture's desktop record of shown and
 * opened paths, and its error list. Together they cover the image's border and legend, file naming
 * with slashes and non-ASCII names, replacing a file and a failed write.
 */
#include "Chart_dialog_fixture.h"

#include "Fixed_translations.h"
#include "Folder_listing.h"

#include "View/Chart/Legend_layout.h"
#include "View/Chart/PlotLegend.h"

#include <Brenvik/Testing/Next_modal_dialog.h>

#include <boost/filesystem/operations.hpp>

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QTest>

#include <string>

namespace
{
namespace fs = boost::filesystem;

class Chart_save : public Chart_dialog_fixture
{
protected:
    // Read from the program's settings on every call, so each check uses the same folder the
    // dialog writes to.
    fs::path charts_dir() const { return program.settings->charts_dir(); }

    // The file of a chart of a race of the fixture's events, all of 10 January 2014.
    static std::string file_name(const std::string& event, const char* gender, int race_id, const char* title)
    {
        // For example, file_name("Oslo World Cup", "Men", 7, "Course Time") gives "2014_Oslo World
        // Cup_SP_Men_2014-01-10_7_Course Time.png".
        return "2014_" + event + "_SP_" + gender + "_2014-01-10_" + std::to_string(race_id) + "_" + title +
               ".png";
    }

    // Clicks Save Chart and answers the question with the button, when one comes.
    void save(QMessageBox::StandardButton answer)
    {
        // Stays empty if no message box appears, so the check after the click then fails on the
        // text.
        QString question;
        Brenvik::Testing::Next_modal_dialog reply(
            [&](QWidget* shown)
            {
                // An ASSERT inside the lambda returns only from the lambda, but the test is still
                // marked failed.
                auto* box = qobject_cast<QMessageBox*>(shown);
                ASSERT_NE(box, nullptr);
                question = box->text();
                box->button(answer)->click();
            });
        dialog->ui.button_save_chart->click();
        EXPECT_EQ(question, "The chart has been saved successfully.\nDo you want to open the charts folder?");
    }

    // Whether a pixel within one pixel of the point has the colour.
    static bool shows(const QImage& image, const QPoint& point, const QColor& colour)
    {
        // Checks the 3×3 block around the point and skips coordinates outside the image, so a line
        // one pixel off the computed point still counts.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.valid(point + QPoint(dx, dy)) && image.pixelColor(point + QPoint(dx, dy)) == colour)
                    return true;
        return false;
    }
};

TEST_F(Chart_save, writes_the_plot_with_a_border_and_its_legend_and_asks_before_showing_it)
{
    // The folder must not exist beforehand, so a passing test shows that saving creates it.
    ASSERT_FALSE(fs::exists(charts_dir()));
    Form_race_analysis_chart& chart = open(laps_id);
    show();
    check("Delta");
    // Answering No must leave desktop.shown empty, which is checked at the end.
    save(QMessageBox::No);

    const fs::path file = charts_dir() / file_name("Oslo World Cup", "Men", laps_id, "Course Time");
    ASSERT_TRUE(fs::exists(file));
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_FALSE(image.isNull());
    // At the screen's pixels: a scale factor (QT_SCALE_FACTOR) scales the plot and its border alike.
    const QwtPlot& plot = *chart.ui.plot;
    // Widget coordinates are scaled by this ratio to reach image pixels.
    const qreal ratio = plot.devicePixelRatioF();
    const auto pixel = [ratio](const QPoint& point) { return (QPointF(point) * ratio).toPoint(); };
    // The image is the plot plus 16 pixels of border on each side, all scaled; a 600×400 plot at
    // ratio 2 gives (632×2)×(432×2) = 1264×864.
    EXPECT_EQ(image.size(), (QSizeF(plot.size() + QSize(32, 32)) * ratio).toSize());
    // Opposite corners lie in the border, which takes the plot's window colour.
    EXPECT_EQ(image.pixelColor(0, 0), plot.palette().color(QPalette::Window));
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1),
              plot.palette().color(QPalette::Window));

    // The plot fills the picture inside the border, to its far corner.
    const QImage shown = chart.ui.plot->grab().toImage();
    const QRect canvas = plot.canvas()->geometry();
    // Points 2 pixels inside the canvas corners stay clear of its edge. The last point, near the
    // plot's own far corner, shows that the plot reaches the border's inner edge. Each saved pixel
    // is looked up 16 pixels further in, past the border.
    for (const QPoint& point :
         {canvas.topLeft() + QPoint(2, 2), canvas.center(), canvas.bottomRight() - QPoint(2, 2),
          QPoint(plot.width() - 2, plot.height() - 2)})
        EXPECT_EQ(image.pixelColor(pixel(point + QPoint(16, 16))), shown.pixelColor(pixel(point)))
            << point.x() << ", " << point.y();

    // The legend's top-left corner in plot coordinates, moved past the 16-pixel border.
    const QPoint legend = chart.legend->mapTo(chart.ui.plot, QPoint(0, 0)) + QPoint(16, 16);
    const int row_height = legend_row_height(chart.legend->height(), 1);
    EXPECT_EQ(image.pixelColor(pixel(legend)), QColor(Qt::black));
    // 33 pixels right, at the middle of the first legend row, Delta's sample must be red, the
    // first palette colour.
    EXPECT_TRUE(
        shows(image, pixel(legend + QPoint(33, legend_row_top(0, row_height) + row_height / 2)), Qt::red));
    EXPECT_TRUE(desktop.shown.empty());
}

TEST_F(Chart_save, yes_shows_the_file_in_its_folder)
{
    open(laps_id);
    // Index 0 is the Rank chart, as the expected file name shows.
    dialog->ui.combobox_chart_type->setCurrentIndex(0);
    save(QMessageBox::Yes);
    const fs::path file = charts_dir() / file_name("Oslo World Cup", "Men", laps_id, "Rank");
    EXPECT_TRUE(fs::exists(file));
    // Yes asks the desktop to show exactly the saved file, once.
    EXPECT_EQ(desktop.shown, std::vector<fs::path>{file});
}

TEST_F(Chart_save, an_event_name_with_a_slash_and_a_placeholder_stays_in_the_folder)
{
    open(slash_race_id);
    save(QMessageBox::No);
    // The one file's name has an underscore where the event has a slash and keeps "%2" literally.
    // A listing with exactly this one entry shows that no subfolder was made.
    EXPECT_EQ(folder_listing(charts_dir()),
              std::set<std::string>{file_name("Oslo_Holmenkollen %2", "Men", slash_race_id, "Course Time")});
}

// The names are UTF-8 file names whatever the locale the program runs in (the tests run under C,
// C.UTF-8 and a locale the system lacks, in a folder with a non-ASCII name).
TEST_F(Chart_save, a_race_named_beyond_ascii_is_saved_and_shown_in_english_and_in_russian)
{
    Brenvik::Testing::Event_row event;
    event.name = "\xC3\x96stersund World Cup"; // Östersund
    // A lap race for the new event, with a single result row.
    const int race_id = add_lap_race(program.database.add_event(event), {{"India", 1, {90, 91, 92}}});
    const struct
    {
        const char* language;
        QMap<QByteArray, QString> translations;
        std::string event, gender;
    } cases[] = {
        {"English", {}, "\xC3\x96stersund World Cup", "Men"},
        {"Russian",
         {{"Event_name|\xC3\x96stersund World Cup", QString::fromUtf8("Кубок мира Эстерсунд")},
          {"Gender_name|Men", QString::fromUtf8("Мужчины")}},
         "Кубок мира Эстерсунд",
         "Мужчины"},
    };
    // Each case clears the desktop records first, because the checks compare whole vectors.
    for (const auto& c : cases)
    {
        // The translations stay active for this whole iteration, so the dialog opens and saves
        // under them.
        const Fixed_translations language(c.translations);
        desktop.shown.clear();
        desktop.opened.clear();
        open(race_id);
        save(QMessageBox::Yes);
        const fs::path file = charts_dir() / ("2014_" + c.event + "_SP_" + c.gender + "_2014-01-10_" +
                                              std::to_string(race_id) + "_Course Time.png");
        EXPECT_TRUE(fs::is_regular_file(file)) << c.language;
        EXPECT_EQ(desktop.shown, std::vector<fs::path>{file}) << c.language;
        // The button must open the charts folder itself, not the saved file.
        dialog->ui.button_open_charts_folder->click();
        EXPECT_EQ(desktop.opened, std::vector<fs::path>{charts_dir()}) << c.language;
    }
    // No error may be reported in either language.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Chart_save, the_women_s_race_of_the_same_event_and_competition_keeps_the_men_s_chart)
{
    // A women's race in the same event gets its own file, because gender and race id both enter
    // the name.
    const int women_id = add_lap_race(event_id, {{"Juliett", 1, {90, 91, 92}}}, BrenvikLib::Gender_id::women);
    open(laps_id);
    save(QMessageBox::No);
    open(women_id);
    save(QMessageBox::No);
    EXPECT_EQ(folder_listing(charts_dir()),
              (std::set<std::string>{file_name("Oslo World Cup", "Men", laps_id, "Course Time"),
                                     file_name("Oslo World Cup", "Women", women_id, "Course Time")}));
}

TEST_F(Chart_save, the_same_chart_saved_again_replaces_its_own_file)
{
    open(laps_id);
    show();
    save(QMessageBox::No);
    const fs::path file = charts_dir() / file_name("Oslo World Cup", "Men", laps_id, "Course Time");
    const QImage first(QString::fromStdString(file.string()));
    // Checking a row before the second save changes the image, so an unchanged file would fail the
    // final inequality.
    check("Delta");
    show();
    save(QMessageBox::No);
    EXPECT_EQ(folder_listing(charts_dir()), std::set<std::string>{file.filename().string()});
    const QImage second(QString::fromStdString(file.string()));
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first, second);
}

TEST_F(Chart_save, a_file_that_cannot_be_written_is_reported_with_its_path)
{
    const fs::path file = charts_dir() / file_name("Oslo World Cup", "Men", laps_id, "Course Time");
    // A directory at the image's path makes the write fail.
    fs::create_directories(file); // a folder where the image should go
    open(laps_id);
    // A save that misses the folder asks whether to show the chart: answered, so the test fails.
    QString question;
    {
        // Records the text of any message box, or any other dialog's title, then dismisses it with
        // Escape. When_none::pass lets the click return with no dialog at all.
        Brenvik::Testing::Next_modal_dialog reply(
            [&](QWidget* shown)
            {
                auto* box = qobject_cast<QMessageBox*>(shown);
                question = box ? box->text() : shown->windowTitle();
                QTest::keyClick(shown, Qt::Key_Escape);
            },
            Brenvik::Testing::Next_modal_dialog::When_none::pass);
        dialog->ui.button_save_chart->click();
    }
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();
    // The failed save must leave the blocking directory in place.
    EXPECT_TRUE(fs::is_directory(file));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QString::fromStdString(file.string()))) << errors[0].toStdString();
    EXPECT_TRUE(desktop.shown.empty());
}

TEST_F(Chart_save, open_charts_folder_makes_the_folder_and_opens_it)
{
    open(laps_id);
    // The button creates the folder when it is missing, then asks the desktop to open it.
    dialog->ui.button_open_charts_folder->click();
    EXPECT_TRUE(fs::is_directory(charts_dir()));
    EXPECT_EQ(desktop.opened, std::vector<fs::path>{charts_dir()});
    EXPECT_TRUE(errors.isEmpty());
}
} // namespace
