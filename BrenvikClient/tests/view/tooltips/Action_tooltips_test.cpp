#include "View/Tooltips/Action_tooltips.h"

#include "View/Base/Value_formatters.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
struct Tooltip_line
{
    QString text;
    int weight;
    QColor colour;
};

std::vector<Tooltip_line> tooltip_lines(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    std::vector<Tooltip_line> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QStringList parts = block.text().split(QChar::LineSeparator);
        QTextBlock::iterator fragment = block.begin();
        int position = block.position();
        for (const QString& part : parts)
        {
            while (!fragment.atEnd() &&
                   fragment.fragment().position() + fragment.fragment().length() <= position)
                ++fragment;
            const QTextCharFormat format =
                fragment.atEnd() ? block.charFormat() : fragment.fragment().charFormat();
            lines.push_back({part, format.fontWeight(), format.foreground().color()});
            position += part.size() + 1;
        }
    }
    return lines;
}

Person person(const char* family, const char* given)
{
    Person result;
    result.family_name = family;
    result.given_name = given;
    return result;
}

const QColor title_colour(100, 149, 237);
} // namespace

TEST(Action_tooltip, event_tooltip_has_title_date_name_and_place_with_nation)
{
    Event event;
    event.date = boost::gregorian::date(2014, 1, 10);
    event.name = "World Cup 4";
    event.place.name = "Ruhpolding";
    event.place.nation.code = "GER";
    const std::vector<Tooltip_line> lines = tooltip_lines(select_event_tooltip(event));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Select Event");
    EXPECT_EQ(lines[0].weight, QFont::Normal);
    EXPECT_EQ(lines[1].text, format_date(event.date));
    EXPECT_EQ(lines[2].text, "World Cup 4");
    EXPECT_EQ(lines[3].text, "Ruhpolding (GER)");
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].weight, QFont::Bold) << i;
        EXPECT_EQ(lines[i].colour, title_colour) << i;
    }
}

TEST(Action_tooltip, titles_alone_without_argument)
{
    const std::pair<QString, const char*> cases[] = {
        {select_athlete_tooltip(boost::none), "Select Athlete"},
        {select_nation_tooltip(boost::none), "Select Nation"},
        {select_event_tooltip(boost::none), "Select Event"},
        {athlete_details_tooltip(boost::none), "Athlete Details"},
        {select_athlete_compare_tooltip({}), "Select Athletes To Compare"},
        {race_details_tooltip(), "Race Details"},
    };
    for (const auto& tooltip_case : cases)
    {
        const std::vector<Tooltip_line> lines = tooltip_lines(tooltip_case.first);
        ASSERT_EQ(lines.size(), 1u) << tooltip_case.second;
        EXPECT_EQ(lines[0].text, tooltip_case.second);
    }
}

TEST(Action_tooltip, names_athletes_family_name_first_and_nations_by_code)
{
    Nation nation;
    nation.code = "NOR";
    nation.name = "Norway";
    EXPECT_EQ(tooltip_lines(select_nation_tooltip(nation))[1].text, "NOR");
    EXPECT_EQ(tooltip_lines(select_athlete_tooltip(person("Boe", "Johannes")))[1].text, "Boe Johannes");
    EXPECT_EQ(tooltip_lines(athlete_details_tooltip(person("Dahl", "Anna")))[1].text, "Dahl Anna");
    const std::vector<Tooltip_line> lines =
        tooltip_lines(select_athlete_compare_tooltip({person("Boe", "Johannes"), person("<Fak>", "Jakov")}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "Boe Johannes");
    EXPECT_EQ(lines[2].text, "<Fak> Jakov");
}
