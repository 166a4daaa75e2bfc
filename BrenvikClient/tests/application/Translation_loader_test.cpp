/*
 * Tests Translation_loader, which reads one locale's files from a localization folder into a
 * Translations object and returns the QTranslator objects it installs. Each translator file made
 * here maps "file" in context "Probe" to its own name, and its name to "loaded". installed()
 * therefore tells which files are in effect, and asked_first() tells which was installed last.
 * Text and athlete-name tables go into texts and athlete_names by context, and Qt's own translator
 * of the locale comes from a separate folder. Message_capture collects warnings so that tests can
 * count and read them.
 */
#include "Application/Translation_loader.h"
#include "Application/Translations.h"

#include <Brenvik/Testing/Message_capture.h>
#include <Brenvik/Testing/Temporary_folder.h>
#include <Brenvik/Testing/Translator_file.h>

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstddef>

namespace
{

namespace fs = boost::filesystem;
using Brenvik::Testing::Message_capture;
using Brenvik::Testing::Temporary_folder;

// Source and translation go into attributes as given, so callers pass text without quotes or
// ampersands.
std::string table(const std::string& source, const std::string& translation)
{
    return "<T><Message Source=\"" + source + "\" Translation=\"" + translation + "\"/></T>";
}

// A translations folder and a folder of Qt's translator files (none unless written, whatever the
// system has); each translator file made here translates the text "file" in the context "Probe"
// to its own name, so the one asked first tells which was installed last.
class Translation_loader_test : public ::testing::Test
{
protected:
    fs::path folder() const { return temporary.path() / "Localization"; }
    fs::path qt_folder() const { return temporary.path() / "Qt"; }

    void write_qm(const std::string& relative, const fs::path& in = fs::path())
    {
        // An empty in means the program's localization folder.
        const fs::path file = (in.empty() ? folder() : in) / relative;
        fs::create_directories(file.parent_path());
        const QString name = QString::fromStdString(relative);
        Brenvik::Testing::write_translator_file(QString::fromStdString(file.string()),
                                                {{"Probe", "file", name}, {"Probe", name, "loaded"}});
    }

    // True only while a translator holding that file's entries is installed; otherwise translate
    // returns the name itself.
    static bool installed(const char* name) { return QCoreApplication::translate("Probe", name) == "loaded"; }
    // Qt asks installed translators in reverse order of installation, so this names the file
    // installed last.
    static QString asked_first() { return QCoreApplication::translate("Probe", "file"); }

    std::vector<std::unique_ptr<QTranslator>> load(const QString& locale) { return loader.load(locale); }

    // Declared first, so it is made before the loader and outlives it, catching warnings from load
    // and from teardown.
    Message_capture messages;
    Temporary_folder temporary;
    Translations translations;
    Text_translations& texts = translations.texts;
    Athlete_name_translations& athlete_names = translations.athlete_names;
    // Declared after translations, so the table it points to is already built, and it is destroyed
    // before it.
    Translation_loader loader{folder(), &translations, qt_folder()};
};

TEST_F(Translation_loader_test, takes_the_files_of_the_locale_ignoring_case)
{
    // Only .qm files directly in the folder whose stem ends in "_ru", in any case, qualify: a name
    // without the underscore, another locale or a subfolder's file is skipped.
    for (const char* name : {"Form_main_ru.qm", "FORM_ABOUT_RU.QM", "Form_mainru.qm", "Form_main_en.qm",
                             "sub/Form_options_ru.qm"})
        write_qm(name);
    temporary.write("Localization/Place_name_ru.xml", table("Oslo", "Осло"));
    temporary.write("Localization/Sport_data_name_RU.xml", table("Club", "Клуб"));
    temporary.write("Localization/Personal_data_name_en.xml", table("Height", "Height (en)"));
    // Only .xml files count as tables, whatever their stem.
    temporary.write("Localization/Place_name_ru.txt", "not a table");
    temporary.write("Localization/athlete_name_ru.XML",
                    "<T><Message SourceFamilyName=\"Boe\" SourceGivenName=\"Tarjei\" "
                    "TranslationFamilyName=\"Бё\" TranslationGivenName=\"Тарьей\"/></T>");

    const auto translators = load("ru");

    // Two translators, the two matching .qm files; the Qt folder is empty here.
    EXPECT_EQ(translators.size(), 2u);
    EXPECT_TRUE(installed("Form_main_ru.qm"));
    EXPECT_TRUE(installed("FORM_ABOUT_RU.QM"));
    EXPECT_FALSE(installed("Form_mainru.qm"));
    EXPECT_FALSE(installed("Form_main_en.qm"));
    EXPECT_FALSE(installed("sub/Form_options_ru.qm"));
    EXPECT_EQ(translate_text(texts, "Place_name", "Oslo"), QStringLiteral("Осло"));
    EXPECT_EQ(translate_text(texts, "Sport_data_name", "Club"), QStringLiteral("Клуб"));
    EXPECT_EQ(texts.count("Personal_data_name"), 0u);
    ASSERT_EQ(athlete_names.count("athlete_name"), 1u); // the context keeps the file's case
    EXPECT_EQ(athlete_names["athlete_name"].at({"Boe", "Tarjei"}),
              (Athlete_name_translation("Бё", "Тарьей")));
}

TEST_F(Translation_loader_test, an_empty_locale_takes_every_file)
{
    // With an empty locale, every file is taken whatever its suffix: two translators and two text
    // contexts.
    write_qm("Form_main_ru.qm");
    write_qm("Form_main_en.qm");
    temporary.write("Localization/Place_name_ru.xml", table("Oslo", "Осло"));
    temporary.write("Localization/Personal_data_name_en.xml", table("Height", "Height (en)"));

    const auto translators = load(QString());

    EXPECT_EQ(translators.size(), 2u);
    EXPECT_EQ(texts.size(), 2u);
}

TEST_F(Translation_loader_test, files_go_in_name_order_ignoring_case_so_the_later_wins)
{
    // In byte order "B_ru.qm" would come before "a_ru.qm".
    write_qm("B_ru.qm");
    write_qm("a_ru.qm");
    const auto translators = load("ru");
    // B_ru.qm was installed last and is asked first, because ordering that ignores case puts "a"
    // before "B".
    EXPECT_EQ(asked_first(), QStringLiteral("B_ru.qm"));

    const std::vector<fs::path> files = list_translation_files(folder());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "a_ru.qm");
    EXPECT_EQ(files[1].filename(), "B_ru.qm");
}

TEST_F(Translation_loader_test, loading_again_empties_the_tables_and_the_translators_go_when_deleted)
{
    write_qm("Form_main_ru.qm");
    temporary.write("Localization/Place_name_ru.xml", table("Oslo", "Осло"));
    temporary.write("Localization/Athlete_name_ru.xml",
                    "<T><Message SourceFamilyName=\"Boe\" TranslationFamilyName=\"Бё\"/></T>");
    {
        // The translators uninstall when the returned objects are destroyed at the end of this
        // block.
        const auto translators = load("ru");
        EXPECT_TRUE(installed("Form_main_ru.qm"));
    }
    EXPECT_FALSE(installed("Form_main_ru.qm"));

    // A locale with no files gives no translators and empties both tables of the earlier load.
    const auto none = load("en");
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(athlete_names.empty());
}

TEST_F(Translation_loader_test, qt_own_translator_of_the_locale_goes_first_so_that_the_program_texts_win)
{
    write_qm("qtbase_ru.qm", qt_folder());
    write_qm("qtbase_en.qm", qt_folder());
    write_qm("qt_ru.qm", qt_folder());
    write_qm("Form_main_ru.qm");
    {
        const auto translators = load("ru");

        // qtbase_ru plus Form_main_ru; Qt's file is installed first so the program's, asked first,
        // override it. Only qtbase_<locale>.qm counts, not qt_<locale>.qm.
        EXPECT_EQ(translators.size(), 2u);
        EXPECT_TRUE(installed("qtbase_ru.qm"));
        EXPECT_FALSE(installed("qtbase_en.qm"));
        EXPECT_FALSE(installed("qt_ru.qm"));
        EXPECT_EQ(asked_first(), QStringLiteral("Form_main_ru.qm"));
    }
    EXPECT_FALSE(installed("qtbase_ru.qm"));

    const auto english = load("en");
    // For English, only Qt's qtbase_en, since the program folder has no English file.
    EXPECT_EQ(english.size(), 1u);
    EXPECT_TRUE(installed("qtbase_en.qm"));
    EXPECT_FALSE(installed("qtbase_ru.qm"));
}

TEST_F(Translation_loader_test,
       without_qt_own_translator_of_the_locale_qt_texts_stay_english_without_a_warning)
{
    write_qm("Form_main_de.qm");
    write_qm("qtbase_ru.qm", qt_folder());
    // A folder bearing a translator file's name.
    fs::create_directories(qt_folder() / "qtbase_fr.qm");
    temporary.write("Qt/qtbase_de.qm", "not a translator file");

    const struct
    {
        const char* locale;
        std::size_t translators; // the program's
    } cases[] = {
        {"de", 1}, // Qt's file is no translator file
        {"fr", 0}, // Qt's "file" is a folder
        {"en", 0}, // Qt has none
        {"", 1},   // every file of the program's folder, and none of Qt's
    };
    // No warnings are taken here, so any warning would fail the test through the fixture's
    // capture.
    for (const auto& c : cases)
    {
        const auto translators = load(c.locale);
        EXPECT_EQ(translators.size(), c.translators) << c.locale;
        EXPECT_FALSE(installed("qtbase_ru.qm")) << c.locale;
    }
}

TEST_F(Translation_loader_test, a_missing_folder_loads_nothing_with_a_warning)
{
    // A leftover entry is cleared even when the folder is missing.
    texts["Place_name"]["Oslo"] = "left over";
    EXPECT_TRUE(load("ru").empty());
    EXPECT_TRUE(texts.empty());
    const QStringList warnings = messages.take_warnings();
    ASSERT_EQ(warnings.size(), 1);
    // The single warning names the missing folder.
    EXPECT_TRUE(warnings[0].contains(QString::fromStdString(folder().string()))) << warnings[0].toStdString();
}

TEST_F(Translation_loader_test, a_malformed_table_is_skipped_with_a_warning_naming_it)
{
    write_qm("Form_main_ru.qm");
    temporary.write("Localization/Place_name_ru.xml", table("Oslo", "Осло"));
    // An unclosed element, and below an empty file; each is skipped while the rest loads.
    const fs::path broken = temporary.write("Localization/Sport_data_name_ru.xml", "<T><Message");
    const fs::path broken_names = temporary.write("Localization/Athlete_name_ru.xml", "");

    const auto translators = load("ru");

    // Only the translator is returned; tables are not counted.
    EXPECT_EQ(translators.size(), 1u);
    EXPECT_EQ(translate_text(texts, "Place_name", "Oslo"), QStringLiteral("Осло"));
    EXPECT_EQ(texts.count("Sport_data_name"), 0u);
    EXPECT_TRUE(athlete_names.empty());
    const QStringList warnings = messages.take_warnings();
    // Warnings come in name order: Athlete_name before Place_name before Sport_data_name, so the
    // empty athlete file comes first.
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].contains(QString::fromStdString(broken_names.string())))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains(QString::fromStdString(broken.string()))) << warnings[1].toStdString();
}

} // namespace
