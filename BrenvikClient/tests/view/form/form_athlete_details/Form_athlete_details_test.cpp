/*
 * Builds the athlete details card over a test database and reads back what it shows: the name,
 * flag, short story and photo labels, and the personal and sport data grids, read row by row.
 * Further cases cover the gender text for each gender id, an athlete without a birth date, and a
 * large photo fitted to its label. They also cover the records table filtered from a larger model,
 * and the main window running the card as a modal dialog rather than adding it as a page.
 */
#include "Details_fixture.h"

#include "view/form/form_athlete_details/Form_athlete_details.h"
#include "view/form/form_main/Form_main.h"

#include <Brenvik/Testing/Next_modal_dialog.h>

#include "Application/Resources.h"

#include <boost/filesystem/operations.hpp>

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>
#include <QTextDocument>

namespace
{
// The plain texts of the label and value of each grid row on the host.
std::vector<std::pair<QString, QString>> grid_rows(QWidget* host)
{
    auto* grid = qobject_cast<QGridLayout*>(host->layout());
    std::vector<std::pair<QString, QString>> rows;
    // A host whose layout is not a grid gives no rows rather than failing.
    for (int row = 0; grid && row < grid->rowCount(); ++row)
    {
        // Label cells may hold markup, so their text is parsed as HTML and compared as plain text;
        // value cells are compared as they are set.
        QTextDocument label;
        label.setHtml(qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text());
        rows.emplace_back(label.toPlainText(),
                          qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget())->text());
    }
    return rows;
}

// Unlike grid_rows, this assumes the host has a grid with a value label in the given row.
QLabel* value_label(QWidget* host, int row)
{
    return qobject_cast<QLabel*>(
        qobject_cast<QGridLayout*>(host->layout())->itemAtPosition(row, 1)->widget());
}

struct Gender_case
{
    int gender_id;
    const char* text;
};

class Card_gender : public Details_fixture, public ::testing::WithParamInterface<Gender_case>
{
};
} // namespace

// Gender is the first personal data row, ahead of birthdate and age.
TEST_P(Card_gender, male_only_for_gender_one)
{
    program.database.add_athlete("Kari", "Gendered", program.database.default_nation_id(),
                                 GetParam().gender_id);
    Form_athlete_details card(nullptr, &host, program.context(), athlete("Gendered"));
    EXPECT_EQ(grid_rows(card.ui.widget_personal_data).at(0),
              (std::pair<QString, QString>("Gender", GetParam().text)));
}

INSTANTIATE_TEST_SUITE_P(Cases, Card_gender,
                         ::testing::Values(Gender_case{1, "Male"}, Gender_case{2, "Female"},
                                           Gender_case{3, "Female"}),
                         [](const auto& info) { return "gender_" + std::to_string(info.param.gender_id); });

TEST_F(Details_fixture, the_card_shows_names_personal_and_sport_data_and_the_placeholder_photo)
{
    Brenvik::Testing::Athlete_row row;
    row.family_name = "Born";
    row.birthdate = boost::gregorian::date(1990, 3, 10);
    row.short_story = "Started at six.";
    const int id = program.database.add_athlete(row);
    program.database.add_personal_data(id, "Height", "180");
    program.database.add_sport_data(id, "Club", "Lillehammer");
    Form_athlete_details card(nullptr, &host, program.context(), athlete("Born"));

    EXPECT_TRUE(card.ui.label_family_name->text().contains("Born"));
    // The given name and nation are not set on this row, so these checks rely on the fixture's
    // defaults.
    EXPECT_TRUE(card.ui.label_given_name->text().contains("Given"));
    EXPECT_EQ(card.ui.label_nation_flag->toolTip(), "Norway");
    EXPECT_EQ(card.ui.edit_short_story->toPlainText(), "Started at six.");
    const auto personal = grid_rows(card.ui.widget_personal_data);
    // Three fixed rows, gender, birthdate and age, come first, and the added height follows them.
    ASSERT_EQ(personal.size(), 4u);
    EXPECT_EQ(personal[1].first, "Birthdate");
    EXPECT_FALSE(personal[1].second.isEmpty());
    // 10 March 1990 was a Saturday; the birthdate value carries its weekday as a tool tip.
    EXPECT_EQ(value_label(card.ui.widget_personal_data, 1)->toolTip(), "Saturday");
    EXPECT_EQ(personal[2].first, "Age");
    EXPECT_TRUE(personal[2].second.contains("years"));
    EXPECT_EQ(personal[3], (std::pair<QString, QString>("Height", "180")));
    EXPECT_EQ(grid_rows(card.ui.widget_sport_data),
              (std::vector<std::pair<QString, QString>>{{"Club", "Lillehammer"}}));
    // No photo is stored for this athlete, so the label must show the same image that the
    // resources give for an unknown name.
    ASSERT_FALSE(card.ui.label_photo->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(card.ui.label_photo->pixmap(Qt::ReturnByValue).toImage(),
              program.resources->athlete_photo("no such athlete").toImage());
    EXPECT_TRUE(card.actions().contains(host.action_make_screenshot));
}

TEST_F(Details_fixture, without_a_birth_date_birthdate_and_age_are_empty)
{
    program.database.add_athlete("Ola", "Undated", program.database.default_nation_id());
    Form_athlete_details card(nullptr, &host, program.context(), athlete("Undated"));
    const auto personal = grid_rows(card.ui.widget_personal_data);
    // With no added personal data only the three fixed rows remain, and birthdate and age keep
    // their rows with empty values.
    ASSERT_EQ(personal.size(), 3u);
    EXPECT_EQ(personal[1], (std::pair<QString, QString>("Birthdate", "")));
    EXPECT_EQ(personal[2], (std::pair<QString, QString>("Age", "")));
    EXPECT_TRUE(value_label(card.ui.widget_personal_data, 1)->toolTip().isEmpty());
}

TEST_F(Details_fixture, a_large_photo_is_fitted_to_its_label_and_leaves_the_card_at_its_design_size)
{
    Brenvik::Testing::Athlete_row row;
    row.family_name = "Pictured";
    row.ibu_id = "BTNOR99";
    program.database.add_athlete(row);
    program.database.add_athlete("Ola", "Unpictured", program.database.default_nation_id());
    QImage photo(1000, 800, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // The photo is found through the athlete's ibu_id, as a folder under the persons directory of
    // the data directory.
    const boost::filesystem::path folder = Resources::persons_dir(program.data_dir()) / "BTNOR99";
    boost::filesystem::create_directories(folder);
    ASSERT_TRUE(photo.save(QString::fromStdString((folder / "photo.jpg").string()), "JPEG"));

    // The card with the placeholder photo gives the design size that the large photo must not
    // change; both are shown so that their layouts settle.
    Form_athlete_details placeholder_card(nullptr, &host, program.context(), athlete("Unpictured"));
    placeholder_card.show();
    Form_athlete_details card(nullptr, &host, program.context(), athlete("Pictured"));
    card.show();

    // 1000 by 800 has the ratio 5:4, and the fitted pixmap keeps it at 120 by 96.
    EXPECT_EQ(card.ui.label_photo->pixmap(Qt::ReturnByValue).size(), QSize(120, 96));
    EXPECT_EQ(card.ui.label_photo->size(), placeholder_card.ui.label_photo->size());
    EXPECT_EQ(card.size(), placeholder_card.size());
}

TEST_F(Details_fixture, the_records_table_shows_world_cup_senior_overall_records_latest_first)
{
    const int id = program.database.add_athlete("Ola", "Recorded", program.database.default_nation_id());
    auto add = [&](int season, int level, int age_class, int score_type, int rank, int points)
    {
        Brenvik::Testing::Record_row record;
        record.season = season;
        record.level_id = level;
        record.age_class_id = age_class;
        record.score_type_id = score_type;
        record.rank = rank;
        record.points = points;
        record.races = 5;
        program.database.add_record(id, record);
    };
    // Only rows with level 3, age class 1 and score type 1 reach the table, sorted by season with
    // the latest first; the card's model still holds all five.
    add(2012, 3, 1, 1, 7, 300);
    add(2014, 3, 1, 1, 90, 0);
    add(2013, 5, 1, 1, 1, 500); // European Cup
    add(2013, 3, 2, 1, 1, 500); // juniors
    add(2013, 3, 1, 2, 1, 500); // another score type
    Form_athlete_details card(nullptr, &host, program.context(), athlete("Recorded"));
    const QAbstractItemModel& table = *card.ui.table_wc_records->model();
    EXPECT_EQ(card.model->rowCount(), 5);
    ASSERT_EQ(table.rowCount(), 2);
    // A season is shown as the year before it and its own, so 2014 reads 2013/2014.
    EXPECT_EQ(table.index(0, 0).data().toString(), "2013/2014");
    EXPECT_EQ(table.index(0, 1).data().toString(), ""); // no points, no rank
    EXPECT_EQ(table.index(1, 0).data().toString(), "2011/2012");
    EXPECT_EQ(table.index(1, 1).data().toString(), "7");
}

TEST_F(Details_fixture, the_main_window_runs_the_card_modally)
{
    Form_main window(program.context());
    bool shown = false;
    // The closer receives the next modal dialog: it records whether that dialog is the details
    // card and closes it, so the modal run ends.
    Brenvik::Testing::Next_modal_dialog closer(
        [&](QWidget* dialog)
        {
            shown = qobject_cast<Form_athlete_details*>(dialog) != nullptr;
            dialog->close();
        });
    window.show_athlete_details(athlete("Alpha"));
    EXPECT_TRUE(shown);
    // The card was run as a dialog, not opened as a page of the window.
    EXPECT_EQ(window.page_count(), 0);
}
