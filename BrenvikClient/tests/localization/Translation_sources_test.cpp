#include "Translation_sources.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

Ts_message text(const char* context, const char* source, bool numerus = false)
{
    Ts_message message;
    message.context = QString::fromUtf8(context);
    message.source = QString::fromUtf8(source);
    message.numerus = numerus;
    message.locations << QStringLiteral("Form.ui:12");
    return message;
}

Ts_message translated(Ts_message message, QStringList translations, bool finished = true)
{
    message.locations.clear();
    message.translations = std::move(translations);
    message.finished = finished;
    return message;
}

Ts_message with_comment(Ts_message message, const char* comment)
{
    message.comment = QString::fromUtf8(comment);
    return message;
}

struct Check_case
{
    const char* name;
    Ts_message interface_text;
    std::vector<Ts_message> translations;
    int plural_forms;
    bool counts_only;
    const char* problem; // empty when the text counts as translated
};

void PrintTo(const Check_case& check, std::ostream* out)
{
    *out << check.name;
}

class Untranslated_texts : public ::testing::TestWithParam<Check_case>
{
};

TEST_P(Untranslated_texts, names_each_text_without_a_finished_translation)
{
    const Check_case& check = GetParam();
    const QStringList lines =
        untranslated_texts({check.interface_text}, check.translations, check.plural_forms, check.counts_only);
    if (*check.problem == '\0')
    {
        EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        return;
    }
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], check.interface_text.context + QStringLiteral(" | ") + check.interface_text.source +
                            QStringLiteral(" (") + QString::fromUtf8(check.problem) +
                            QStringLiteral("; Form.ui:12)"));
}

const Ts_message ok = text("Form_races", "OK");
const Ts_message found = text("Form_update", "%n updates found.", true);

INSTANTIATE_TEST_SUITE_P(
    Cases, Untranslated_texts,
    ::testing::Values(
        Check_case{"finished", ok, {translated(ok, {"ОК"})}, 3, false, ""},
        Check_case{"missing", ok, {}, 3, false, "no translation"},
        Check_case{"only_in_another_context",
                   ok,
                   {translated(text("Form_main", "OK"), {"ОК"})},
                   3,
                   false,
                   "no translation"},
        Check_case{"only_with_another_comment",
                   ok,
                   {translated(with_comment(ok, "button"), {"ОК"})},
                   3,
                   false,
                   "no translation"},
        Check_case{"unfinished", ok, {translated(ok, {"ОК"}, false)}, 3, false, "unfinished"},
        Check_case{"empty", ok, {translated(ok, {""})}, 3, false, "empty"},
        Check_case{"a_finished_one_beside_an_unfinished_one",
                   ok,
                   {translated(ok, {""}, false), translated(ok, {"ОК"})},
                   3,
                   false,
                   ""},
        Check_case{"every_plural_form", found, {translated(found, {"%n a", "%n b", "%n c"})}, 3, false, ""},
        Check_case{"too_few_plural_forms",
                   found,
                   {translated(found, {"%n a", "%n b"})},
                   3,
                   false,
                   "needs 3 plural forms"},
        Check_case{"an_empty_plural_form",
                   found,
                   {translated(found, {"%n a", "", "%n c"})},
                   3,
                   false,
                   "needs 3 plural forms"},
        Check_case{"a_plain_translation_of_a_count",
                   found,
                   {translated(text("Form_update", "%n updates found."), {"x"})},
                   3,
                   false,
                   "plural forms differ from the source"},
        Check_case{"english_counts",
                   found,
                   {translated(found, {"%n update found.", "%n updates found."})},
                   2,
                   true,
                   ""},
        Check_case{"english_count_missing", found, {}, 2, true, "no translation"},
        Check_case{"english_other_texts_not_asked_for", ok, {}, 2, true, ""}),
    [](const ::testing::TestParamInfo<Check_case>& info) { return std::string(info.param.name); });

TEST(Translation_source_file, gives_contexts_sources_comments_plural_forms_states_and_locations)
{
    const Brenvik::Testing::Temporary_folder folder;
    folder.write("Form_ru.ts", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_update</name>
    <message>
        <location filename="Form_update.ui" line="14"/>
        <source>Update</source>
        <comment>window title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="Form_update.cpp" line="197"/>
        <source>%n updates found.</source>
        <translation>
            <numerusform>Найдено %n обновление.</numerusform>
            <numerusform>Найдено %n обновления.</numerusform>
            <numerusform>Найдено %n обновлений.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Rank</source>
        <translation type="vanished">Место</translation>
    </message>
</context>
</TS>
)");
    const std::vector<Ts_message> messages = read_ts_file(folder.qt_path("Form_ru.ts"));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].context, QStringLiteral("Form_update"));
    EXPECT_EQ(messages[0].source, QStringLiteral("Update"));
    EXPECT_EQ(messages[0].comment, QStringLiteral("window title"));
    EXPECT_FALSE(messages[0].finished);
    EXPECT_EQ(messages[0].locations, QStringList{QStringLiteral("Form_update.ui:14")});
    EXPECT_TRUE(messages[1].numerus);
    EXPECT_TRUE(messages[1].finished);
    EXPECT_EQ(messages[1].translations,
              (QStringList{QStringLiteral("Найдено %n обновление."), QStringLiteral("Найдено %n обновления."),
                           QStringLiteral("Найдено %n обновлений.")}));
    EXPECT_EQ(messages[2].context, QString());
    EXPECT_EQ(messages[2].translations, QStringList{QStringLiteral("Место")});
    EXPECT_FALSE(messages[2].finished);
}

TEST(Translation_source_file, that_is_not_well_formed_is_an_error)
{
    const Brenvik::Testing::Temporary_folder folder;
    folder.write("Broken_ru.ts", "<TS><context><name>Form</name><message>");
    EXPECT_THROW(read_ts_file(folder.qt_path("Broken_ru.ts")), std::runtime_error);
    EXPECT_THROW(read_ts_file(folder.qt_path("Missing_ru.ts")), std::runtime_error);
}

} // namespace
