#include "English_words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

struct Words_case
{
    const char* name;
    const char* text;
    const char* english; // the English words found, joined by blanks
};

void PrintTo(const Words_case& words, std::ostream* out)
{
    *out << words.name;
}

class English_words : public ::testing::TestWithParam<Words_case>
{
};

TEST_P(English_words, are_the_latin_words_that_are_neither_data_nor_latin_in_russian)
{
    Data_texts data;
    data.words = {QStringLiteral("Johannes"), QStringLiteral("Bø"), QStringLiteral("NOR"),
                  QStringLiteral("Antholz"), QStringLiteral("Anterselva")};
    data.whole_texts << QStringLiteral("World Cup Lahti") << QStringLiteral("Police officer")
                     << QStringLiteral("Lahti");
    const Words_case& words = GetParam();
    EXPECT_EQ(english_words(QString::fromUtf8(words.text), data).join(QLatin1Char(' ')).toStdString(),
              words.english);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, English_words,
    ::testing::Values(Words_case{"russian", "Результаты гонки", ""},
                      Words_case{"english", "Race Details", "Race Details"},
                      Words_case{"an_english_word_in_russian", "Круг 1 (Total)", "Total"},
                      Words_case{"a_single_letter", "P, %", "P"},
                      Words_case{"an_athlete_and_a_nation_code", "Бё Johannes (NOR)", ""},
                      Words_case{"a_place", "Antholz-Anterselva", ""},
                      Words_case{"an_event_name", "Соревнование : World Cup Lahti", ""},
                      Words_case{"words_of_an_event_name_alone", "World Cup", "World Cup"},
                      Words_case{"a_personal_data_value", "Police officer", ""},
                      Words_case{"a_longer_data_text_holding_a_shorter_one", "World Cup Lahti", ""},
                      Words_case{"numbers_times_and_seasons", "2013/2014 1:02:03.4 +12.5 7,5 км", ""},
                      Words_case{"key_combinations", "Назад: Alt+Left или Backspace; Ctrl+Alt+W", ""},
                      Words_case{"names_that_stay_latin", "Экспорт в Microsoft Excel; DNF; ось Y", ""},
                      Words_case{"a_plus_that_is_no_key", "Alt+Whatever", "Whatever"}),
    [](const ::testing::TestParamInfo<Words_case>& info) { return std::string(info.param.name); });

} // namespace
