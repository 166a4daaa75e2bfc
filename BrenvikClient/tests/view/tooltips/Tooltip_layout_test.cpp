#include "View/Tooltips/Tooltip_layout.h"

#include <gtest/gtest.h>

TEST(Tooltip_layout, widths_and_padding)
{
    EXPECT_EQ(max_length({}), 0);
    EXPECT_EQ(max_length({"ab", "", "Competition", "Ö"}), 11);
    EXPECT_EQ(pad_left(3, "12345"), "12345");
    EXPECT_EQ(pad_left(3, "7"), "  7");
    EXPECT_EQ(pad_right(5, "ab"), "ab   ");
    EXPECT_EQ(pad_right(2, "ab"), "ab");
    EXPECT_EQ(pad_right(0, ""), "");
}

TEST(Tooltip_layout, aligned_line_is_one_value_run_measured_before_escaping)
{
    HtmlTextBuilder builder;
    insert_aligned_line(builder, 5, "a<b", "&");
    EXPECT_TRUE(builder.text().contains(
        "<span style=\" font-family:'Courier New';\">a&lt;b   : &amp;</span></p></body></html>"))
        << builder.text().toStdString();
}

TEST(Tooltip_layout, title_and_subtitle_runs)
{
    HtmlTextBuilder builder;
    insert_title(builder, "T");
    insert_subtitle(builder, "S");
    EXPECT_TRUE(builder.text().contains("<span style=\" font-weight:600; color:#6495ed;\">T</span>"
                                        "<span style=\" color:#6495ed;\">S</span>"));
}
