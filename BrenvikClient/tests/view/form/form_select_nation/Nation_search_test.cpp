/*
 * Checks `nation_matches` against a nation whose name is translated: a translator installed for
 * the test gives "Germany" the name "Deutschland" in the context "Nation_name". The substring is
 * matched without regard to case against the code or the translated name, and the empty substring
 * matches everything.
 */
#include "View/Form/Form_select_nation/Nation_search.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{

// Translates the nation names of one case in the context "Nation_name".
class Nation_name_translator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Any other text returns an empty string, which tells Qt there is no translation.
        if (QByteArray(context) == "Nation_name" && QByteArray(source) == "Germany")
            return QString::fromUtf8("Deutschland");
        return QString();
    }
    // Reports itself as not empty so that Qt asks it for translations.
    bool isEmpty() const override { return false; }
};

TEST(Nation_search, matches_translated_name_or_code_in_any_case)
{
    Nation_name_translator translator;
    QCoreApplication::installTranslator(&translator);
    const Nation germany{2, "GER", "Germany"};
    const struct
    {
        const char* substring;
        bool matches;
    } cases[] = {
        {"", true},     {"ger", true},      {"GeR", true},   {"deutsch", true},
        {"LAND", true}, {"germany", false}, {"GERX", false}, {"x", false},
    };
    for (const auto& item : cases)
        EXPECT_EQ(nation_matches(germany, QString::fromUtf8(item.substring)), item.matches) << item.substring;
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
