/*
 * Drives the athlete-compare selection dialog against a fixture database holding three men, two
 * women and the seasons 2013 and 2014. SetUp builds the athletes model, which fills the global
 * all_athletes, then builds a dialog that receives both. TearDown destroys the dialog before the
 * model. Tests select rows in the dialog's tables, call its slots directly, and read results back
 * through its ui members and its out-parameter getters. This covers adding, removing, the
 * per-gender lists, the participants mode, date ranges in several locales, and flag icons in the
 * participants box.
 */
#include "Program_context.h"

#include "View/Form/Form_main/Athletes_model.h"
#include "view/form/form_select_athlete_compare/Form_select_athlete_compare.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <Brenvik/Testing/Message_capture.h>

#include <boost/filesystem/operations.hpp>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Three men and two women; seasons 2013 and 2014.
class Select_athlete_compare_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& fixture = environment.database;
        const int norway = fixture.default_nation_id();
        const int sweden = fixture.add_nation("SWE", "Sweden");
        // Gender 1 marks the men and 2 the women. Lund and Berg are Swedish, and the others take
        // the fixture's default nation. The men and women vectors keep their ids in insertion
        // order.
        men = {fixture.add_athlete("Anton", "Smirnov", norway, 1),
               fixture.add_athlete("Kasmir", "Lund", sweden, 1),
               fixture.add_athlete("Benedikt", "Doll", norway, 1)};
        women = {fixture.add_athlete("Ingrid", "Smistad", norway, 2),
                 fixture.add_athlete("Hanna", "Berg", sweden, 2)};
        environment.add_seasons({2013, 2014});
        model = build_athletes_model(nullptr, environment.context());
        // The dialog gets the same all_athletes vector and model that the tests later index, so
        // model rows line up with positions in all_athletes.
        dialog = std::make_unique<Form_select_athlete_compare>(nullptr, nullptr, environment.context(),
                                                               &all_athletes, model);
    }

    void TearDown() override
    {
        // The dialog was handed the model, so it is released before the model is destroyed.
        dialog.reset();
        destroy_athletes_model();
    }

    // Selects every row the athletes table shows, which with the default gender is the three men.
    void select_all_shown() { dialog->ui.table_athletes->selectAll(); }

    void add_all_shown()
    {
        select_all_shown();
        dialog->on_action_add_compare_triggered();
    }

    // Reads the compared athletes of the current gender through the out-parameter getter and keeps
    // only their ids, in the order the dialog returns them.
    std::vector<int> compared_ids() const
    {
        std::vector<Person> athletes;
        dialog->get_compare_athletes(athletes);
        std::vector<int> ids;
        for (const Person& person : athletes)
            ids.push_back(person.id);
        return ids;
    }

    // The order in which selecting the whole table adds them: Doll, Lund, Smirnov.
    std::vector<int> men_by_family_name() const { return {men[2], men[1], men[0]}; }

    // Clicks the gender button by its group id, 1 for men and 2 for women as in the fixture.
    void choose_gender(int id) { dialog->gender_group->button(id)->click(); }

    int mode() const
    {
        int value = 0;
        dialog->get_participants_mode(value);
        return value;
    }

    // Builds a bare woman with nothing but an id, which is all preset_compare_athletes needs
    // below.
    Person athlete(int id) const
    {
        Person person;
        person.id = id;
        person.gender.id = 2;
        return person;
    }

    Program_context environment;
    QStandardItemModel* model = nullptr;
    std::unique_ptr<Form_select_athlete_compare> dialog;
    std::vector<int> men;
    std::vector<int> women;
};

// Every slot that the layout wires by name finds its object and signal; the others are plain members.
TEST_F(Select_athlete_compare_test, the_layout_wiring_logs_no_warning)
{
    // There is no explicit assertion here; building a second dialog while the capture records Qt
    // messages is the whole check.
    Brenvik::Testing::Message_capture messages;
    Form_select_athlete_compare another(nullptr, nullptr, environment.context(), &all_athletes, model);
}

TEST_F(Select_athlete_compare_test, starts_with_nothing_to_do)
{
    EXPECT_TRUE(dialog->ui.button_gender_man->isChecked());
    EXPECT_FALSE(dialog->ui.button_ok->isEnabled());
    EXPECT_FALSE(dialog->ui.action_add_compare->isEnabled());
    EXPECT_FALSE(dialog->ui.action_remove_compare->isEnabled());
    // This fixed text corresponds to mode -1, as participants_mode maps it.
    EXPECT_EQ(dialog->ui.combobox_participants_list->currentText(), "At least one selected");
    EXPECT_EQ(mode(), -1);
    // With seasons 2013 and 2014 the latest is 2014, so the defaults match default_date_range:
    // 2013-11-01 to 2014-04-30.
    EXPECT_EQ(dialog->ui.date_from->date(), QDate(2013, 11, 1));
    EXPECT_EQ(dialog->ui.date_to->date(), QDate(2014, 4, 30));
    // The date-range group box starts unchecked, so no range is reported even though the boxes
    // hold dates.
    boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>> range;
    dialog->get_date_range(range);
    EXPECT_FALSE(range);
    EXPECT_TRUE(compared_ids().empty());
}

TEST_F(Select_athlete_compare_test, adding_twice_keeps_one_entry_each)
{
    select_all_shown();
    EXPECT_TRUE(dialog->ui.action_add_compare->isEnabled());
    dialog->on_action_add_compare_triggered();
    // The second add finds all three already compared and adds nothing. After it the add action
    // turns off because nothing new remains to add.
    dialog->on_action_add_compare_triggered();
    EXPECT_EQ(compared_ids().size(), 3u);
    EXPECT_EQ(dialog->compare_proxy->rowCount(), 3);
    EXPECT_FALSE(dialog->ui.action_add_compare->isEnabled());
    EXPECT_TRUE(dialog->ui.button_ok->isEnabled());
    // The participants box lists them by family name after the fixed items.
    ASSERT_EQ(dialog->ui.combobox_participants_list->count(), 6);
    // Six items are the three fixed ones at indexes 0 to 2 plus the three men sorted by family
    // name: Doll at 3, Lund at 4, Smirnov at 5.
    EXPECT_EQ(dialog->ui.combobox_participants_list->itemText(3), "Doll Benedikt");
    EXPECT_EQ(dialog->ui.combobox_participants_list->itemText(5), "Smirnov Anton");
}

TEST_F(Select_athlete_compare_test, compare_needs_two_athletes)
{
    dialog->ui.table_athletes->selectRow(0);
    dialog->on_action_add_compare_triggered();
    // A single compared athlete is not enough for OK. The second add makes two.
    EXPECT_FALSE(dialog->ui.button_ok->isEnabled());
    dialog->ui.table_athletes->selectRow(1);
    dialog->on_action_add_compare_triggered();
    EXPECT_TRUE(dialog->ui.button_ok->isEnabled());
}

TEST_F(Select_athlete_compare_test, each_gender_keeps_its_list)
{
    add_all_shown();
    // Switching to women shows an empty list of their own. Switching back restores all three men
    // in family-name order.
    choose_gender(2);
    EXPECT_TRUE(compared_ids().empty());
    EXPECT_EQ(dialog->compare_proxy->rowCount(), 0);
    dialog->ui.table_athletes->selectRow(0);
    dialog->on_action_add_compare_triggered();
    EXPECT_EQ(compared_ids().size(), 1u);
    choose_gender(1);
    EXPECT_EQ(compared_ids(), men_by_family_name());
    EXPECT_EQ(dialog->compare_proxy->rowCount(), 3);
}

TEST_F(Select_athlete_compare_test, participant_choice_gives_ids_and_falls_back_on_removal)
{
    add_all_shown();
    QComboBox* box = dialog->ui.combobox_participants_list;
    box->setCurrentIndex(box->findText("Lund Kasmir"));
    EXPECT_EQ(mode(), men[1]);
    box->setCurrentIndex(0);
    // Index 0 is the first fixed item, which gives mode -3, the same as participants_mode(-3).
    EXPECT_EQ(mode(), -3);

    box->setCurrentIndex(box->findText("Lund Kasmir"));
    // Lund's position in all_athletes is his source-model row. Mapping it through compare_proxy
    // gives the row he occupies in the compare table.
    const QModelIndex lund = dialog->compare_proxy->mapFromSource(
        model->index(static_cast<int>(std::find_if(all_athletes.begin(), all_athletes.end(),
                                                   [&](const Person& p) { return p.id == men[1]; }) -
                                      all_athletes.begin()),
                     0));
    dialog->ui.table_athletes_compare->selectRow(lund.row());
    EXPECT_TRUE(dialog->ui.action_remove_compare->isEnabled());
    // Removing the athlete who is the current participant makes the box fall back to "At least one
    // selected", which is mode -1.
    dialog->on_action_remove_compare_triggered();
    EXPECT_EQ(compared_ids(), (std::vector<int>{men[2], men[0]}));
    EXPECT_EQ(box->currentText(), "At least one selected");
    EXPECT_EQ(mode(), -1);
}

TEST_F(Select_athlete_compare_test, date_range_comes_earliest_first_and_disables_seasons)
{
    // Checking the range box disables the race filter's season group, and unchecking it enables
    // the group again.
    dialog->ui.groupbox_specify_date_range->setChecked(true);
    EXPECT_FALSE(dialog->race_filter->ui.groupbox_season->isEnabled());
    // The dates are entered the wrong way round; get_date_range still reports the earlier one
    // first.
    dialog->ui.date_from->setDate(QDate(2014, 4, 30));
    dialog->ui.date_to->setDate(QDate(2013, 11, 1));
    boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>> range;
    dialog->get_date_range(range);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, boost::gregorian::date(2013, 11, 1));
    EXPECT_EQ(range->second, boost::gregorian::date(2014, 4, 30));
    dialog->ui.groupbox_specify_date_range->setChecked(false);
    EXPECT_TRUE(dialog->race_filter->ui.groupbox_season->isEnabled());
}

TEST_F(Select_athlete_compare_test, preset_replaces_only_that_genders_list)
{
    // The men's list is filled and a substring filter is typed. The preset then holds two women
    // and the unknown id 9999. The test expects the woman button checked, the filter cleared, the
    // unknown id dropped, the women kept in preset order, and the men's list untouched.
    add_all_shown();
    dialog->ui.combobox_substring->setEditText("Lund");
    Person unknown = athlete(9999);
    dialog->preset_compare_athletes({athlete(women[1]), unknown, athlete(women[0])});
    EXPECT_TRUE(dialog->ui.button_gender_woman->isChecked());
    EXPECT_TRUE(dialog->ui.combobox_substring->currentText().isEmpty());
    EXPECT_EQ(compared_ids(), (std::vector<int>{women[1], women[0]}));
    EXPECT_EQ(dialog->compare_proxy->rowCount(), 2);
    choose_gender(1);
    EXPECT_EQ(compared_ids(), men_by_family_name());
}

// Parameterised by a locale name, which is also used as the test name.
class Select_athlete_compare_in_locale : public Select_athlete_compare_test,
                                         public ::testing::WithParamInterface<const char*>
{
};

TEST_P(Select_athlete_compare_in_locale, date_boxes_show_the_whole_date)
{
    const QLocale previous;
    // The default locale is changed only while the dialog is built and is restored right after, so
    // later tests run in the previous locale.
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    dialog = std::make_unique<Form_select_athlete_compare>(nullptr, nullptr, environment.context(),
                                                           &all_athletes, model);
    QLocale::setDefault(previous);
    dialog->show();
    // Each date box must be at least as wide as its own size hint, so the whole date text fits.
    for (const QDateEdit* edit : {dialog->ui.date_from, dialog->ui.date_to})
        EXPECT_GE(edit->width(), edit->sizeHint().width()) << edit->text().toStdString();
}

// A date typed in the locale's short format, with its year in full, keeps its century.
TEST_F(Select_athlete_compare_test, a_typed_date_keeps_its_century_and_reaches_the_range)
{
    const struct
    {
        const char* locale;
        const char* from;
        const char* to;
    } cases[] = {{"en_US", "11/1/1985", "3/20/1986"}, {"de_DE", "01.11.1985", "20.03.1986"}};
    const QLocale previous;
    for (const auto& c : cases)
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        dialog = std::make_unique<Form_select_athlete_compare>(nullptr, nullptr, environment.context(),
                                                               &all_athletes, model);
        QLocale::setDefault(previous);
        dialog->ui.groupbox_specify_date_range->setChecked(true);
        for (const auto& [edit, text] :
             {std::pair(dialog->ui.date_from, c.from), std::pair(dialog->ui.date_to, c.to)})
        {
            // The box's text as typed, then read as on leaving the box.
            edit->findChild<QLineEdit*>()->setText(QString::fromLatin1(text));
            edit->interpretText();
            EXPECT_EQ(edit->text().toStdString(), text) << c.locale;
        }
        boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>> range;
        dialog->get_date_range(range);
        ASSERT_TRUE(range) << c.locale;
        EXPECT_EQ(range->first, boost::gregorian::date(1985, 11, 1)) << c.locale;
        EXPECT_EQ(range->second, boost::gregorian::date(1986, 3, 20)) << c.locale;
    }
}

// The lambda turns each locale string into the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Select_athlete_compare_test, Select_athlete_compare_in_locale,
                         ::testing::Values("C", "en_GB", "en_US", "ru_RU", "de_DE"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });

TEST(Select_athlete_compare_with_flags, participant_rows_are_alike_and_their_texts_line_up)
{
    // This test builds its own environment instead of the fixture so that flag files can exist
    // before the model is built.
    Program_context environment;
    auto& fixture = environment.database;
    fixture.add_athlete("Anton", "Smirnov", fixture.default_nation_id(), 1);
    fixture.add_athlete("Kasmir", "Lund", fixture.add_nation("SWE", "Sweden"), 1);
    // The XXX nation gets no flag file, so Doe's row has no flag image to show.
    fixture.add_athlete("Jon", "Doe", fixture.add_nation("XXX", "Nowhere"), 1); // no flag
    for (const char* code : {"NOR", "SWE"})
    {
        // A 16x11 red PNG goes to Flags/<code>/16x11.png under the data folder, for NOR and SWE
        // only.
        const boost::filesystem::path folder = environment.data_dir() / "Flags" / code;
        boost::filesystem::create_directories(folder);
        QImage flag(16, 11, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        ASSERT_TRUE(flag.save(QString::fromStdString((folder / "16x11.png").string())));
    }
    QStandardItemModel* model = build_athletes_model(nullptr, environment.context());
    {
        Form_select_athlete_compare dialog(nullptr, nullptr, environment.context(), &all_athletes, model);
        dialog.ui.table_athletes->selectAll();
        dialog.on_action_add_compare_triggered();
        const QComboBox* box = dialog.ui.combobox_participants_list;
        ASSERT_EQ(box->count(), 6);
        const QAbstractItemView* list = box->view();
        // The last row serves as the reference height. Every row, including the fixed items and
        // flagless Doe, must match it and carry an icon 16 pixels wide.
        const int height = list->sizeHintForIndex(list->model()->index(box->count() - 1, 0)).height();
        for (int row = 0; row < box->count(); ++row)
        {
            EXPECT_EQ(list->sizeHintForIndex(list->model()->index(row, 0)).height(), height)
                << box->itemText(row).toStdString();
            // As wide as a flag: the text starts at the same place.
            EXPECT_EQ(box->itemIcon(row).actualSize(QSize(48, 48)).width(), 16)
                << box->itemText(row).toStdString();
        }
    }
    destroy_athletes_model();
}

} // namespace
