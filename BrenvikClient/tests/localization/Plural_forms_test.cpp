// The counts of the interface as the shipped translations write them, loaded for each language as
// the main window loads them.
#include "Application/Translation_loader.h"
#include "Application/Translations.h"
#include "View/Form/Form_athlete_details/Athlete_age.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

struct Count_case
{
    const char* locale;
    int count;
    const char* updates_found; // the update dialog's count of packages
    Athlete_age age;
    const char* age_text; // the athlete card's age
};

void PrintTo(const Count_case& count, std::ostream* out)
{
    *out << count.locale << ' ' << count.count;
}

class Plural_forms : public ::testing::TestWithParam<Count_case>
{
protected:
    Plural_forms()
        : loader(QStringLiteral(BRENVIK_SHIPPED_TRANSLATIONS).toStdString(), &translations),
          translators(loader.load(QString::fromLatin1(GetParam().locale)))
    {
    }

    Translations translations;
    Translation_loader loader;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

TEST_P(Plural_forms, of_the_counts_follow_the_number)
{
    const Count_case& count = GetParam();
    EXPECT_EQ(
        QCoreApplication::translate("Form_update", "%n updates found.", nullptr, count.count).toStdString(),
        count.updates_found);
    EXPECT_EQ(age_text(count.age).toStdString(), count.age_text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Plural_forms,
    ::testing::Values(Count_case{"en", 1, "1 update found.", {1, 1}, "1 year 1 day"},
                      Count_case{"en", 2, "2 updates found.", {2, 0}, "2 years 0 days"},
                      Count_case{"en", 21, "21 updates found.", {21, 21}, "21 years 21 days"},
                      Count_case{"ru", 1, "Найдено 1 обновление.", {1, 1}, "1 год 1 день"},
                      Count_case{"ru", 3, "Найдено 3 обновления.", {23, 364}, "23 года 364 дня"},
                      Count_case{"ru", 5, "Найдено 5 обновлений.", {25, 0}, "25 лет 0 дней"},
                      Count_case{"ru", 11, "Найдено 11 обновлений.", {11, 12}, "11 лет 12 дней"},
                      Count_case{"ru", 21, "Найдено 21 обновление.", {21, 101}, "21 год 101 день"}),
    [](const ::testing::TestParamInfo<Count_case>& info)
    { return std::string(info.param.locale) + '_' + std::to_string(info.param.count); });

} // namespace
