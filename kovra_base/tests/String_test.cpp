/*
 * Checks to_utf8 against Qt's own UTF-8 conversion and from_utf8 back to the original over several
 * texts, then how invalid input is replaced in each direction.
 */
#include "Kovra/String.h"

#include <QString>

#include <gtest/gtest.h>

using Kovra::String::from_utf8;
using Kovra::String::to_utf8;

namespace
{

struct Text_case
{
    const char* name;
    std::wstring text;
};

class Utf8_round_trip : public ::testing::TestWithParam<Text_case>
{
};

TEST_P(Utf8_round_trip, matches_qt_and_comes_back)
{
    const std::wstring& text = GetParam().text;
    const QByteArray expected = QString::fromStdWString(text).toUtf8();
    const std::string utf8 = to_utf8(text);
    // Built from constData and size, so the embedded NUL case keeps its bytes.
    EXPECT_EQ(utf8, std::string(expected.constData(), expected.size()));
    EXPECT_EQ(from_utf8(utf8), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8_round_trip,
                         ::testing::Values(Text_case{"empty", L""}, Text_case{"ascii", L"Brenvik"},
                                           Text_case{"embedded_nul", std::wstring(L"a\0b", 3)},
                                           Text_case{"latin", L"Bj\u00f8rndalen \u00c9ric"},
                                           Text_case{"cyrillic",
                                                     L"\u0428\u0438\u043f\u0443\u043b\u0438\u043d"},
                                           Text_case{"non_bmp", L"x\U0001F3BFy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, invalid_code_points_become_question_marks)
{
    // A high surrogate with no low one after it.
    const std::wstring lone_surrogate(1, static_cast<wchar_t>(0xD800));
    EXPECT_EQ(to_utf8(lone_surrogate), "?");
}

TEST(Utf8, invalid_sequences_become_replacement_characters)
{
    EXPECT_EQ(from_utf8("a\xFF"
                        "b"),
              L"a\uFFFDb");
    // A truncated three-byte sequence gives one replacement per byte; the overlong form of NUL is
    // refused the same way.
    EXPECT_EQ(from_utf8("\xE2\x82"), L"\uFFFD\uFFFD");
    EXPECT_EQ(from_utf8("\xC0\x80"), L"\uFFFD\uFFFD"); // overlong
}

} // namespace
