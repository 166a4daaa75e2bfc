/*
 * Tests conversions between QString, std::string, std::wstring, QByteArray and paths. NUL handling
 * depends on the direction: the from_ functions stop at the first NUL, while str and to_utf8 keep
 * it. A parameterised suite round-trips texts, from empty up to non-BMP, through UTF-8, wide
 * strings and paths, and names each case by its index.
 */
#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/String.h>

#include <gtest/gtest.h>

#include <string>

using namespace Kovra::Qt;

namespace
{

// The length argument keeps the embedded NUL and the c after it; built from the literal alone, the
// string would end at the NUL.
const std::string ab_nul_c("ab\0c", 4);

TEST(Qt_string, from_functions_stop_at_the_first_nul_byte)
{
    EXPECT_EQ(from_utf8(ab_nul_c), QStringLiteral("ab"));
    EXPECT_EQ(from_latin1(ab_nul_c), QStringLiteral("ab"));
    EXPECT_EQ(from_local8bit(ab_nul_c), QStringLiteral("ab"));
    EXPECT_EQ(from_ascii(ab_nul_c), QStringLiteral("ab"));
}

TEST(Qt_string, str_keeps_every_byte_including_nul)
{
    // Four bytes go in and four come out, NUL included; an empty array gives an empty string.
    EXPECT_EQ(str(QByteArray("ab\0c", 4)), ab_nul_c);
    EXPECT_EQ(str(QByteArray()), std::string());
}

TEST(Qt_string, to_utf8_keeps_nul_characters)
{
    const QString text = QString::fromUtf8("ab\0c", 4);
    EXPECT_EQ(to_utf8(text), ab_nul_c);
}

std::string text_name(const ::testing::TestParamInfo<const char*>& info)
{
    // The order must match the Values list below; a text added there without a name here would be
    // read past the end of this array.
    static const char* const names[] = {"empty", "ascii", "latin", "cyrillic", "non_bmp"};
    return names[info.index];
}

class Qt_string_round_trip : public ::testing::TestWithParam<const char*>
{
};

TEST_P(Qt_string_round_trip, utf8_wide_and_path_forms_return_the_text_unchanged)
{
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_EQ(from_utf8(to_utf8(text)), text);
    EXPECT_EQ(qstr(wstr(text)), text);
    EXPECT_EQ(to_utf8(text), std::string(GetParam()));
    // A path's bytes are the UTF-8 text, whatever the locale the program runs in.
    EXPECT_EQ(to_path(text).string(), std::string(GetParam()));
    EXPECT_EQ(path_text(to_path(text)), text);
    // Joining a path to itself puts a slash between the parts, and for the empty text the join
    // stays empty.
    EXPECT_EQ(path_text(to_path(text) / to_path(text)), text.isEmpty() ? text : text + '/' + text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Qt_string_round_trip,
    ::testing::Values("", "Ostersund", "\xC3\x96stersund", // Östersund
                      "\xD0\xA5\xD0\xB0\xD0\xBD\xD1\x82\xD1\x8B-"
                      "\xD0\x9C\xD0\xB0\xD0\xBD\xD1\x81\xD0\xB8\xD0\xB9\xD1\x81\xD0\xBA", // Ханты-Мансийск
                      "\xF0\x9F\x8F\x81 finish \xF0\x9D\x84\x9E"), // non-BMP: chequered flag, G clef
    text_name);

TEST(Qt_string, wstr_gives_one_wide_character_per_code_point)
{
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // U+1D11E, a surrogate pair in UTF-16
    ASSERT_EQ(clef.size(), 2);
    // The one-character check runs only where wchar_t is 4 bytes, since U+1D11E does not fit in
    // one 2-byte unit.
    if (sizeof(wchar_t) == 4)
    {
        EXPECT_EQ(wstr(clef), std::wstring(1, static_cast<wchar_t>(0x1D11E)));
    }
    EXPECT_EQ(wstr(QStringLiteral("\u0416")), std::wstring(L"\u0416"));
}

TEST(Qt_string, latin1_conversions)
{
    // 0xD6 is one byte in Latin-1 and one QChar after conversion.
    EXPECT_EQ(from_latin1("\xD6"), QString(QChar(0xD6)));
    EXPECT_EQ(to_latin1(QString(QChar(0xD6))), "\xD6");
    EXPECT_EQ(to_latin1(QStringLiteral("\u0416")), "?"); // not representable
    EXPECT_EQ(to_ascii(QStringLiteral("abc")), "abc");
}

} // namespace
