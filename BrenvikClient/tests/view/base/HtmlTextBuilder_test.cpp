#include "View/Base/HtmlTextBuilder.h"

#include <gtest/gtest.h>

namespace
{
const QString header = QStringLiteral(
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; "
    "font-style:normal;\">");
const QString opener = QStringLiteral("\n<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                      "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">");
const QString empty_paragraph = QStringLiteral(
    "\n<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
    "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"></p>");
const QString end = QStringLiteral("</body></html>");

QString document(const QString& body)
{
    return header + body + end;
}

QString span(const QString& style, const QString& text)
{
    return QStringLiteral("<span style=\"") + style + QStringLiteral("\">") + text +
           QStringLiteral("</span>");
}
} // namespace

TEST(Html_text_builder, untouched_builder_gives_one_empty_paragraph)
{
    EXPECT_EQ(HtmlTextBuilder().text(), document(empty_paragraph));
}

TEST(Html_text_builder, line_end_alone_gives_one_empty_paragraph)
{
    HtmlTextBuilder builder;
    builder.endl();
    EXPECT_EQ(builder.text(), document(empty_paragraph));
}

TEST(Html_text_builder, one_plain_run_is_one_paragraph)
{
    HtmlTextBuilder builder;
    builder.insert(QStringLiteral("A"));
    EXPECT_EQ(builder.text(), document(opener + "A</p>"));
}

TEST(Html_text_builder, text_is_the_same_when_called_twice)
{
    HtmlTextBuilder builder;
    builder.insert(QStringLiteral("A"));
    const QString first = builder.text();
    EXPECT_EQ(builder.text(), first);
}

TEST(Html_text_builder, two_runs_share_a_paragraph_and_line_ends_add_blank_lines)
{
    HtmlTextBuilder builder;
    builder.insert(QStringLiteral("A")).insert(QStringLiteral("B"), Html::_weight = 75);
    builder.endl().endl();
    builder.insert(QStringLiteral("C"));
    EXPECT_EQ(builder.text(), document(opener + "A" + span(" font-weight:600;", "B") + "</p>" +
                                       empty_paragraph + opener + "C</p>"));
}

TEST(Html_text_builder, runs_are_escaped_and_measured_as_plain_text)
{
    HtmlTextBuilder builder;
    builder.insert(QStringLiteral("<b>M&M</b>")).insert(QStringLiteral("a<b"), Html::_italic = true);
    EXPECT_EQ(builder.text(), document(opener + "&lt;b&gt;M&amp;M&lt;/b&gt;" +
                                       span(" font-style:italic;", "a&lt;b") + "</p>"));
}

TEST(Html_text_builder, keywords_are_also_named_without_their_namespace)
{
    HtmlTextBuilder builder;
    builder.insert(QStringLiteral("A"), _weight = 75, _foreground = QBrush(QColor(255, 0, 0)));
    EXPECT_EQ(builder.text(), document(opener + span(" font-weight:600; color:#ff0000;", "A") + "</p>"));
}

struct Run_case
{
    const char* name;
    QString expected_body;
    HtmlTextBuilder (*build)();
};

class Html_text_builder_run : public ::testing::TestWithParam<Run_case>
{
};

TEST_P(Html_text_builder_run, writes_the_span_style)
{
    EXPECT_EQ(GetParam().build().text(), document(opener + GetParam().expected_body + "</p>"));
}

INSTANTIATE_TEST_SUITE_P(
    Options, Html_text_builder_run,
    ::testing::Values(
        Run_case{"flags_set_to_false_write_no_span", "A",
                 []
                 {
                     HtmlTextBuilder b;
                     b.insert(QStringLiteral("A"), Html::_italic = false, Html::_underline = false,
                              Html::_strike_out = false);
                     return b;
                 }},
        Run_case{"weight_then_colour", span(" font-weight:600; color:#ff0000;", "A"),
                 []
                 {
                     HtmlTextBuilder b;
                     b.insert(QStringLiteral("A"), Html::_foreground = QBrush(QColor(255, 0, 0)),
                              Html::_weight = 75);
                     return b;
                 }},
        Run_case{"normal_weight_is_written", span(" font-weight:400;", "A"),
                 []
                 {
                     HtmlTextBuilder b;
                     b.insert(QStringLiteral("A"), Html::_weight = 50);
                     return b;
                 }},
        Run_case{"underline_and_strike_out", span(" text-decoration: underline line-through;", "A"),
                 []
                 {
                     HtmlTextBuilder b;
                     b.insert(QStringLiteral("A"), Html::_strike_out = true, Html::_underline = true);
                     return b;
                 }},
        Run_case{"strike_out_alone", span(" text-decoration: line-through;", "A"),
                 []
                 {
                     HtmlTextBuilder b;
                     b.insert(QStringLiteral("A"), Html::_strike_out = true);
                     return b;
                 }},
        Run_case{"every_option_in_order",
                 span(" font-family:'Courier New'; font-size:8.25pt; font-weight:600; font-style:italic;"
                      " text-decoration: underline; color:#6495ed; background-color:#0a0b0c;",
                      "A"),
                 []
                 {
                     HtmlTextBuilder b;
                     b.insert(QStringLiteral("A"), Html::_background = QBrush(QColor(10, 11, 12)),
                              Html::_foreground = QBrush(QColor(100, 149, 237)), Html::_underline = true,
                              Html::_italic = true, Html::_weight = 75, Html::_point_size = 8.25,
                              Html::_family = QStringLiteral("Courier New"));
                     return b;
                 }},
        Run_case{"integer_point_size_and_global_colour", span(" font-size:8pt; color:#0000ff;", "A"),
                 []
                 {
                     HtmlTextBuilder b;
                     b.insert(QStringLiteral("A"), Html::_point_size = 8, Html::_foreground = Qt::blue);
                     return b;
                 }}),
    [](const ::testing::TestParamInfo<Run_case>& info) { return std::string(info.param.name); });
