/*
 * Tests the free functions that read, look up and add to translation tables kept in XML files.
 * Text tables map a source to a translation within a context named after the file, and
 * athlete-name tables map a family and given name pair to a translated pair. Loading merges into
 * maps keyed by context, and lookups fall back to the source when the context, entry or
 * translation is missing. Adding writes the entry to the file and changes memory only for a
 * context already loaded, and only once the write has succeeded, whether at once or through an
 * Xml_file_batch.
 */
#include "Application/Translation_tables.h"
#include "Application/Xml_file_batch.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <QDomDocument>

#include <gtest/gtest.h>

namespace
{

using Brenvik::Testing::Temporary_folder;

// Wraps entries in an XML prolog and a Translations root.
std::string text_table(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Translations>\n" + entries + "</Translations>\n";
}

TEST(Translation_context, is_the_stem_less_the_locale)
{
    // The context is the stem with its last three characters cut off: "Place_name_ru" gives
    // "Place_name". A two-character stem is kept whole, and a three-character one becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"/x/Place_name_ru.xml", "Place_name"},
        {"/x/Athlete_name_en.XML", "Athlete_name"},
        {"/x/ab.xml", "ab"},
        {"/x/abc.xml", ""},
        {"/x/Имя_ru.xml", "Имя"},
    };
    for (const auto& [path, context] : cases)
        EXPECT_EQ(translation_context(path), context) << path;
}

class Translation_tables_test : public ::testing::Test
{
protected:
    Temporary_folder folder;
    Text_translations texts;
    Athlete_name_translations names;
};

TEST_F(Translation_tables_test, loaded_table_translates_its_context_only)
{
    load_text_translations(
        folder.write("Place_name_ru.xml",
                     text_table("<Message Source=\"Oslo\" Translation=\"Осло\"/>\n"
                                "<Message Source=\"Ruhpolding\" Translation=\"\"/>\n"
                                "<Entry Source=\"Östersund\" Translation=\"Эстерсунд\"/>\n")),
        &texts);

    EXPECT_EQ(translate_text(texts, "Place_name", "Oslo"), QStringLiteral("Осло"));
    EXPECT_EQ(translate_text(texts, "Place_name", "Östersund"), QStringLiteral("Эстерсунд"));
    // An empty translation counts as none and gives the source back.
    EXPECT_EQ(translate_text(texts, "Place_name", "Ruhpolding"),
              QStringLiteral("Ruhpolding"));                                              // empty translation
    EXPECT_EQ(translate_text(texts, "Place_name", "Antholz"), QStringLiteral("Antholz")); // no entry
    EXPECT_EQ(translate_text(texts, "Sport_data_name", "Oslo"), QStringLiteral("Oslo"));  // other context
}

TEST_F(Translation_tables_test, files_of_one_context_merge_and_later_duplicates_win)
{
    load_text_translations(
        folder.write("Place_name_ru.xml",
                     text_table("<Message Source=\"Oslo\" Translation=\"first\"/>\n"
                                "<Message Source=\"Oslo\" Translation=\"second\"/>\n"
                                "<Message Source=\"Nove Mesto\" Translation=\"Нове-Место\"/>\n")),
        &texts);
    load_text_translations(
        folder.write("sub/Place_name_ua.xml",
                     text_table("<Message Source=\"Oslo\" Translation=\"third\"/>\n"
                                "<Message Source=\"Kontiolahti\" Translation=\"Контиолахти\"/>\n")),
        &texts);

    EXPECT_EQ(translate_text(texts, "Place_name", "Oslo"), QStringLiteral("third"));
    EXPECT_EQ(translate_text(texts, "Place_name", "Nove Mesto"), QStringLiteral("Нове-Место"));
    EXPECT_EQ(translate_text(texts, "Place_name", "Kontiolahti"), QStringLiteral("Контиолахти"));
}

TEST_F(Translation_tables_test, missing_and_malformed_files_throw)
{
    // A missing file throws filesystem_error, and text that is not XML throws a parse error.
    EXPECT_THROW(load_text_translations(folder.path() / "Place_name_ru.xml", &texts),
                 boost::filesystem::filesystem_error);
    EXPECT_ANY_THROW(
        load_text_translations(folder.write("Place_name_ru.xml", "Options"), &texts)); // parse error
}

TEST_F(Translation_tables_test, athlete_names_follow_the_option)
{
    load_athlete_name_translations(
        folder.write("Athlete_name_ru.xml",
                     text_table("<Message SourceFamilyName=\"Boe\" SourceGivenName=\"Johannes\" "
                                "TranslationFamilyName=\"Бё\" TranslationGivenName=\"Йоханнес\"/>\n"
                                "<Message SourceFamilyName=\"Fourcade\" SourceGivenName=\"Martin\" "
                                "TranslationFamilyName=\"Фуркад\"/>\n"
                                "<Message SourceFamilyName=\"Dorin\" SourceGivenName=\"Dorothea\" "
                                "TranslationFamilyName=\"\" TranslationGivenName=\"\"/>\n")),
        &names);
    using Shown = Athlete_name_translation;

    // A true flag gives the translation, and false gives the source pair unchanged.
    EXPECT_EQ(translate_athlete_name(names, true, {"Boe", "Johannes"}), (Shown{"Бё", "Йоханнес"}));
    EXPECT_EQ(translate_athlete_name(names, false, {"Boe", "Johannes"}), (Shown{"Boe", "Johannes"}));
    // A missing given-name translation gives an empty given name, not the source's, while both
    // halves empty fall back to the source pair.
    EXPECT_EQ(translate_athlete_name(names, true, {"Fourcade", "Martin"}), (Shown{"Фуркад", ""}));
    EXPECT_EQ(translate_athlete_name(names, true, {"Dorin", "Dorothea"}), (Shown{"Dorin", "Dorothea"}));
    EXPECT_EQ(translate_athlete_name(names, true, {"Öberg", "Hanna"}), (Shown{"Öberg", "Hanna"}));
}

TEST_F(Translation_tables_test, athlete_names_of_another_context_are_not_looked_up)
{
    load_athlete_name_translations(
        folder.write("Athlete_name_extra_ru.xml", text_table("<Message SourceFamilyName=\"Boe\" "
                                                             "SourceGivenName=\"Johannes\" "
                                                             "TranslationFamilyName=\"Бё\"/>\n")),
        &names);
    EXPECT_EQ(names.count("Athlete_name_extra"), 1u);
    EXPECT_EQ(translate_athlete_name(names, true, {"Boe", "Johannes"}),
              (Athlete_name_translation{"Boe", "Johannes"}));
}

TEST_F(Translation_tables_test, adding_the_same_translation_writes_nothing)
{
    const std::string original = text_table("<Message Source=\"Oslo\" Translation=\"Осло\"/>\n");
    const auto file = folder.write("Place_name_ru.xml", original);

    // The same translation again leaves the file byte for byte, and so does a new entry with an
    // empty translation.
    add_text_translation(file, "Oslo", QStringLiteral("Осло"), &texts);
    add_text_translation(file, "Hochfilzen", QString(),
                         &texts); // a new entry without translation is not kept

    EXPECT_EQ(Temporary_folder::read(file), original);
}

TEST_F(Translation_tables_test, added_translation_is_written_and_shows_in_a_loaded_context)
{
    const auto file =
        folder.write("Place_name_ru.xml", text_table("<Message Source=\"Oslo\" Translation=\"\"/>\n"));
    load_text_translations(file, &texts);

    // Filling an empty translation and adding a new entry each update memory and file alike, as
    // the reload shows.
    add_text_translation(file, "Oslo", QStringLiteral("Осло"), &texts);
    add_text_translation(file, "Pokljuka", QStringLiteral("Поклюка"), &texts);

    EXPECT_EQ(translate_text(texts, "Place_name", "Oslo"), QStringLiteral("Осло"));
    EXPECT_EQ(translate_text(texts, "Place_name", "Pokljuka"), QStringLiteral("Поклюка"));
    Text_translations reloaded;
    load_text_translations(file, &reloaded);
    EXPECT_EQ(reloaded, texts);
    QDomDocument written;
    ASSERT_TRUE(written.setContent(QByteArray::fromStdString(Temporary_folder::read(file))));
    // The new entry is appended as the root's last element, with Source and Translation
    // attributes.
    const QDomElement added = written.documentElement().lastChildElement();
    EXPECT_EQ(added.tagName(), QStringLiteral("Message"));
    EXPECT_EQ(added.attribute("Source"), QStringLiteral("Pokljuka"));
    EXPECT_EQ(added.attribute("Translation"), QStringLiteral("Поклюка"));
}

TEST_F(Translation_tables_test, a_table_in_another_encoding_takes_an_entry_and_loads_the_same)
{
    // The prolog declares an encoding other than UTF-8; after an add, the file still reloads to
    // the same tables as memory.
    const auto file = folder.write("Place_name_ru.xml",
                                   "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                                   "<T><Message Source=\"Oslo\" Translation=\"\xCE\xF1\xEB\xEE\"/></T>");
    load_text_translations(file, &texts);
    add_text_translation(file, "Pokljuka", QStringLiteral("Поклюка"), &texts);

    Text_translations reloaded;
    load_text_translations(file, &reloaded);
    EXPECT_EQ(translate_text(reloaded, "Place_name", "Oslo"), QStringLiteral("Осло"));
    EXPECT_EQ(reloaded, texts);
}

TEST_F(Translation_tables_test, adding_to_an_unloaded_context_leaves_memory_alone)
{
    const auto file = folder.write("Sport_data_name_ru.xml", text_table(""));
    // The context is not loaded, so memory stays empty while the file gains the entry.
    add_text_translation(file, "Club", QStringLiteral("Клуб"), &texts);
    EXPECT_TRUE(texts.empty());

    Text_translations loaded;
    load_text_translations(file, &loaded);
    EXPECT_EQ(translate_text(loaded, "Sport_data_name", "Club"), QStringLiteral("Клуб"));
}

TEST_F(Translation_tables_test, athlete_name_is_added_when_either_half_changes)
{
    const std::string original =
        text_table("<Message SourceFamilyName=\"Boe\" SourceGivenName=\"Tarjei\" "
                   "TranslationFamilyName=\"Бё\" TranslationGivenName=\"Тарьей\"/>\n");
    const auto file = folder.write("Athlete_name_ru.xml", original);
    load_athlete_name_translations(file, &names);

    // An unchanged pair writes nothing.
    add_athlete_name_translation(file, {"Boe", "Tarjei"}, {"Бё", "Тарьей"}, &names);
    EXPECT_EQ(Temporary_folder::read(file), original);

    // A change to either half replaces the entry, and a new pair with only a family name is kept,
    // unlike an empty text translation.
    add_athlete_name_translation(file, {"Boe", "Tarjei"}, {"Бё", "Тарьеи"}, &names);
    add_athlete_name_translation(file, {"Boe", "Johannes"}, {"Бё", ""}, &names);

    EXPECT_EQ(translate_athlete_name(names, true, {"Boe", "Tarjei"}),
              (Athlete_name_translation{"Бё", "Тарьеи"}));
    EXPECT_EQ(translate_athlete_name(names, true, {"Boe", "Johannes"}), (Athlete_name_translation{"Бё", ""}));
    Athlete_name_translations reloaded;
    load_athlete_name_translations(file, &reloaded);
    EXPECT_EQ(reloaded, names);
}

TEST_F(Translation_tables_test, a_translation_not_written_stays_out_of_memory)
{
    const auto file = folder.write("tables/Place_name_ru.xml", text_table(""));
    load_text_translations(file, &texts);
    const auto names_file = folder.write("tables/Athlete_name_ru.xml", text_table(""));
    load_athlete_name_translations(names_file, &names);
    {
        Xml_file_batch files;
        // With a batch, both adds wait for write, and memory is not changed before it.
        add_text_translation(file, "Oslo", QStringLiteral("Осло"), &texts, files);
        add_athlete_name_translation(names_file, {"Boe", "Tarjei"}, {"Бё", "Тарьей"}, &names, files);
        EXPECT_EQ(translate_text(texts, "Place_name", "Oslo"),
                  QStringLiteral("Oslo")); // not before the write
        // Removing the folder makes the batch's write throw.
        boost::filesystem::remove_all(file.parent_path());
        EXPECT_THROW(files.write(), boost::filesystem::filesystem_error);
    }
    // The failed write leaves both tables without the entries, even after the batch is destroyed.
    EXPECT_EQ(translate_text(texts, "Place_name", "Oslo"), QStringLiteral("Oslo"));
    EXPECT_EQ(translate_athlete_name(names, true, {"Boe", "Tarjei"}),
              (Athlete_name_translation{"Boe", "Tarjei"}));
}

TEST_F(Translation_tables_test, failed_add_changes_nothing)
{
    const auto file = folder.write("Place_name_ru.xml", "<broken");
    // A parse error throws before anything is written, so the file keeps its bytes.
    EXPECT_ANY_THROW(add_text_translation(file, "Oslo", QStringLiteral("Осло"), &texts)); // parse error
    EXPECT_EQ(Temporary_folder::read(file), "<broken");
}

} // namespace
