/*
 * Tests of reading the server's update answer and of choosing and trimming its message text.
 * read_update_answer turns an XML body into items in document order, with a package count and a
 * total size, and throws Update_error on bodies that are not an answer or have too many items.
 * choose_message_text picks the language part of a message that is wanted, else the English part,
 * else the whole text. shown_message_text cuts a text to a bounded number of lines and characters
 * and adds break points in long words.
 */
#include "Update/Update_answer.h"
#include "Update/Update_error.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <limits>
#include <ostream>
#include <string>

namespace
{

using namespace Update;

// The items as one line: P(url,number,description,size) and M(text), space-separated.
std::string describe(const Update_answer& answer)
{
    std::string text;
    for (const Answer_item& item : answer.items)
    {
        if (!text.empty())
            text += ' ';
        // An item holds either a Message_entry or a Package_entry; anything that is not a message
        // is read as a package.
        if (const auto* message = std::get_if<Message_entry>(&item))
            text += "M(" + message->text.toStdString() + ")";
        else
        {
            const auto& package = std::get<Package_entry>(item);
            text += "P(" + package.url.toStdString() + "," + std::to_string(package.number) + "," +
                    package.description.toStdString() + "," + std::to_string(package.size) + ")";
        }
    }
    return text;
}

struct Answer_case
{
    const char* name;
    const char* body;
    // The expected items, in the form describe writes them.
    const char* items;
    int package_count;
    qint64 total_size;
};

void PrintTo(const Answer_case& test, std::ostream* out)
{
    *out << test.name;
}

class Update_answer_read : public ::testing::TestWithParam<Answer_case>
{
};

TEST_P(Update_answer_read, lists_packages_and_messages_in_document_order)
{
    const Answer_case& test = GetParam();
    const Update_answer answer = read_update_answer(QByteArray(test.body));
    EXPECT_EQ(describe(answer), test.items);
    EXPECT_EQ(answer.package_count, test.package_count);
    EXPECT_EQ(answer.total_size, test.total_size);
}

// In the mixed case, Other elements and bare text are skipped, a Number of "x" reads 0, and a
// missing Description reads empty. The total is 1000 + 500 = 1500.
const Answer_case answer_cases[] = {
    {"root_without_children", "<List/>", "", 0, 0},
    {"mixed_and_other_elements",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?><Answer><Message Text=\"a\"/>"
     "<Update Url=\"/p/1.zip\" Number=\"3\" Description=\"Three\" Size=\"1000\"/><Other Url=\"/x\"/>"
     "<Update Url=\"/p/2.zip\" Number=\"x\" Size=\"500\"/>text<Message Text=\"b\"/></Answer>",
     "M(a) P(/p/1.zip,3,Three,1000) P(/p/2.zip,0,,500) M(b)", 2, 1500},
    {"nested_elements_are_ignored", "<R><Group><Update Url=\"/n.zip\"/><Message Text=\"n\"/></Group></R>", "",
     0, 0},
    {"missing_attributes_read_empty", "<R><Update/><Message/></R>", "P(,0,,0) M()", 1, 0},
    {"sizes_that_are_no_size_count_0",
     "<R><Update Size=\"-5\"/><Update Size=\"12kB\"/><Update Size=\" \"/></R>", "P(,0,,0) P(,0,,0) P(,0,,0)",
     3, 0},
    {"total_size_is_held_at_the_largest",
     "<R><Update Size=\"9000000000000000000\"/><Update Size=\"9000000000000000000\"/></R>",
     "P(,0,,9000000000000000000) P(,0,,9000000000000000000)", 2, std::numeric_limits<qint64>::max()},
    {"entities_are_resolved", "<R><Message Text=\"&lt;en&gt;Hi &amp; bye&lt;/en&gt;\"/></R>",
     "M(<en>Hi & bye</en>)", 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_answer_read, ::testing::ValuesIn(answer_cases),
                         [](const auto& info) { return std::string(info.param.name); });

QByteArray repeated_children(const char* element, int count)
{
    // A root element with count copies of one child element.
    QByteArray body = "<R>";
    for (int index = 0; index < count; ++index)
        body += element;
    return body + "</R>";
}

TEST(Update_answer_refused, bodies_that_are_no_answer_throw)
{
    // The bodies are empty, not XML, a declaration with no root, an unclosed element, and one item
    // past each maximum.
    const QByteArray bodies[] = {
        "",
        "not XML at all",
        "<?xml version=\"1.0\"?>",
        "<R><Update></R>",
        repeated_children("<Update/>", max_answer_packages + 1),
        repeated_children("<Message Text=\"m\"/>", max_answer_messages + 1),
    };
    for (const QByteArray& body : bodies)
        EXPECT_THROW(read_update_answer(body), Update_error) << body.left(60).toStdString();
}

TEST(Update_answer_refused, the_largest_lists_allowed_are_read)
{
    // Exactly the maximum number of packages or messages is still read.
    const Update_answer packages = read_update_answer(repeated_children("<Update/>", max_answer_packages));
    EXPECT_EQ(packages.package_count, max_answer_packages);
    const Update_answer messages = read_update_answer(repeated_children("<Message/>", max_answer_messages));
    EXPECT_EQ(messages.items.size(), static_cast<std::size_t>(max_answer_messages));
}

struct Message_case
{
    const char* name;
    const char* text;
    const char* wanted;
    const char* shown;
};

void PrintTo(const Message_case& test, std::ostream* out)
{
    *out << test.name;
}

class Update_message_text : public ::testing::TestWithParam<Message_case>
{
};

TEST_P(Update_message_text, shows_the_wanted_part_else_english_else_everything)
{
    const Message_case& test = GetParam();
    EXPECT_EQ(choose_message_text(QString::fromUtf8(test.text), QString::fromUtf8(test.wanted)).toStdString(),
              test.shown);
}

// The parts are matched by exact, case-sensitive tags of ASCII word characters. The shortest part
// wins, the first matching part wins, and when no part fits, the whole text is shown.
const Message_case message_cases[] = {
    {"wanted_part", "<en>Hello</en><ru>Привет</ru>", "ru", "Привет"},
    {"english_part", "<en>Hello</en><ru>Привет</ru>", "en", "Hello"},
    {"english_for_a_missing_language", "<ru>Привет</ru><en>Hello</en>", "de", "Hello"},
    {"english_for_an_unlisted_language", "<ru>Привет</ru><en>Hello</en>", "", "Hello"},
    {"plain_text_whole", "Plain text", "ru", "Plain text"},
    {"only_another_part_whole", "<de>Hallo</de>", "ru", "<de>Hallo</de>"},
    {"first_of_two_parts", "<en>first</en><en>second</en>", "en", "first"},
    {"line_breaks_inside", "<en>one\ntwo</en>", "en", "one\ntwo"},
    {"empty_part", "<en></en>", "en", ""},
    {"shortest_match", "<en>a</en>b</en>", "en", "a"},
    {"tags_are_case_sensitive", "<EN>x</en>", "en", "<EN>x</en>"},
    {"closing_tag_of_another_language", "<en>x</ru>", "en", "<en>x</ru>"},
    {"unclosed_part", "<en>a</en", "en", "<en>a</en"},
    {"a_part_inside_a_part_is_text", "<en><ru>inner</ru></en>", "ru", "<ru>inner</ru>"},
    {"search_goes_on_after_a_part", "<en>x</en><ru>y</ru>", "ru", "y"},
    {"an_opening_without_closing_is_passed", "<ru><en>e</en>", "ru", "e"},
    {"underscore_is_a_word_character", "<e_>x</e_>", "e_", "x"},
    {"only_ascii_word_characters", "<é1>x</é1>", "é1", "<é1>x</é1>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_message_text, ::testing::ValuesIn(message_cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Shown_case
{
    const char* name;
    QString text;
    QString shown;
};

void PrintTo(const Shown_case& test, std::ostream* out)
{
    *out << test.name;
}

class Update_message_shown : public ::testing::TestWithParam<Shown_case>
{
};

TEST_P(Update_message_shown, is_cut_to_a_box_that_can_be_read)
{
    EXPECT_EQ(shown_message_text(GetParam().text).toStdString(), GetParam().shown.toStdString());
}

const QString ellipsis(QChar(0x2026));
const QString zero_width_space(QChar(0x200b));
const QString sixty(60, QLatin1Char('x'));
// This character lies outside the Basic Multilingual Plane, so QString holds it as a surrogate
// pair of two QChars.
const QString g_clef = QString::fromUcs4(U"\U0001D11E");

QString lines(int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QString::number(line);
    return lines.join(QLatin1Char('\n'));
}

QString words(int count)
{
    QStringList words;
    for (int word = 0; word < count; ++word)
        words << QStringLiteral("word");
    return words.join(QLatin1Char(' '));
}

// In the_most_characters, n = max_shown_message_length / 5 words of four letters with n - 1
// spaces, plus "s", come to 5n characters. Going past that cuts at a word and adds the ellipsis. A
// surrogate pair that would end at the max + 1st unit is dropped whole. A run of 120 x characters
// gets a zero-width space after each 60, while a run of exactly 60 gets none.
const Shown_case shown_cases[] = {
    {"short_text_as_it_is", QStringLiteral("Hello\nthere"), QStringLiteral("Hello\nthere")},
    {"the_most_lines", lines(max_shown_message_lines), lines(max_shown_message_lines)},
    {"more_lines_cut", lines(max_shown_message_lines + 5), lines(max_shown_message_lines) + ellipsis},
    {"the_most_characters", words(max_shown_message_length / 5) + QStringLiteral("s"),
     words(max_shown_message_length / 5) + QStringLiteral("s")},
    {"more_characters_cut", words(max_shown_message_length),
     words(max_shown_message_length / 5) + QStringLiteral(" ") + ellipsis},
    {"a_pair_is_not_split", QString(max_shown_message_length - 1, QLatin1Char(' ')) + g_clef,
     QString(max_shown_message_length - 1, QLatin1Char(' ')) + ellipsis},
    {"long_word_may_break", sixty + sixty + QStringLiteral("xx yy"),
     sixty + zero_width_space + sixty + zero_width_space + QStringLiteral("xx yy")},
    {"a_run_of_sixty_gets_no_break", sixty + QStringLiteral(" ") + sixty,
     sixty + QStringLiteral(" ") + sixty},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_message_shown, ::testing::ValuesIn(shown_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Update_message_shown_size, a_text_of_most_of_the_answer_is_cut_to_the_box)
{
    // A text of 900,000 characters must come back shorter than twice the limit and end with the
    // ellipsis.
    const QString shown = shown_message_text(QString(900000, QLatin1Char('x')));
    EXPECT_LT(shown.size(), 2 * max_shown_message_length);
    EXPECT_TRUE(shown.endsWith(ellipsis));
}

} // namespace
