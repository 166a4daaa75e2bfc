/*
 * Checks Kovra::String::to_str: with one argument it gives the plain wide-string form of integers
 * and doubles; with a fill and a width it pads on the left up to the width and keeps longer
 * numbers whole, as 123 at width 2 stays "123".
 */
#include "Application/To_str.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(To_str, default_formatting)
{
    EXPECT_EQ(Kovra::String::to_str(0), L"0");
    EXPECT_EQ(Kovra::String::to_str(-42), L"-42");
    EXPECT_EQ(Kovra::String::to_str(1234567890123LL), L"1234567890123");
    EXPECT_EQ(Kovra::String::to_str(2.5), L"2.5");
}

TEST(To_str, pads_on_the_left_to_the_width_and_never_cuts)
{
    const struct
    {
        int value;
        wchar_t fill;
        int width;
        std::wstring expected;
    } cases[] = {{7, '0', 2, L"07"},    {0, '0', 2, L"00"},  {99, '0', 2, L"99"},
                 {123, '0', 2, L"123"}, {5, ' ', 3, L"  5"}, {5, '0', 0, L"5"}};
    for (const auto& c : cases)
        EXPECT_EQ(Kovra::String::to_str(c.value, c.fill, c.width), c.expected) << c.value << " " << c.width;
}

} // namespace
