/*
 * Tests the rich text builder by parsing its HTML back into a QTextDocument and inspecting the
 * text runs and their character formats. Calls to insert chain, and each takes text plus keyword
 * arguments that format only that run. endl starts a new line, and text returns a whole HTML
 * document even when nothing was inserted.
 */
#include <Kovra/Qt/RichTextBuilder.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include <vector>

using Kovra::Qt::RichTextBuilder;
namespace k = Kovra::Qt::Rich_text_keywords;

namespace
{

// The character formats of the runs of an HTML text, in order.
std::vector<QTextFragment> fragments(const QString& html, QTextDocument* document)
{
    document->setHtml(html);
    std::vector<QTextFragment> result;
    // Walks every block and, within each block, every fragment, which is a run of text that shares
    // one character format.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            result.push_back(it.fragment());
    return result;
}

TEST(Rich_text_builder, a_format_does_not_carry_over_to_the_next_run)
{
    RichTextBuilder builder;
    // The second run must not inherit italic from the first, so the test expects two runs with the
    // second one plain.
    builder.insert(QStringLiteral("slanted"), Kovra::Qt::italic = true).insert(QStringLiteral("plain"));
    QTextDocument document;
    const auto runs = fragments(builder.text(), &document);
    // Exactly two runs, so the builder must have emitted two distinct formats.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text(), QStringLiteral("slanted"));
    EXPECT_TRUE(runs[0].charFormat().fontItalic());
    EXPECT_EQ(runs[1].text(), QStringLiteral("plain"));
    EXPECT_FALSE(runs[1].charFormat().fontItalic());
}

TEST(Rich_text_builder, applies_every_named_option)
{
    RichTextBuilder builder;
    // Each keyword sets one attribute of the run's character format, and each is checked below.
    builder.insert(QStringLiteral("x"), k::family = QStringLiteral("Courier New"), k::point_size = 11.0,
                   k::weight = int(QFont::Bold), k::strike_out = true, k::underline = true,
                   k::foreground = QBrush(QColor(255, 0, 0)), k::background = QBrush(QColor(0, 0, 255)));
    QTextDocument document;
    const auto runs = fragments(builder.text(), &document);
    ASSERT_EQ(runs.size(), 1u);
    const QTextCharFormat format = runs[0].charFormat();
    EXPECT_EQ(format.fontFamily(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(format.fontPointSize(), 11.0);
    EXPECT_EQ(format.fontWeight(), int(QFont::Bold));
    EXPECT_TRUE(format.fontStrikeOut());
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(format.background().color(), QColor(0, 0, 255));
}

TEST(Rich_text_builder, endl_starts_a_new_line)
{
    RichTextBuilder builder;
    // Uses k::_weight as it stands; the check looks only at the line break.
    builder.insert(QStringLiteral("a"), k::_weight = int(QFont::Bold)).endl().insert(QStringLiteral("b"));
    QTextDocument document;
    document.setHtml(builder.text());
    // The line break becomes a newline in plain text, giving a, a newline, then b.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("a\nb"));
}

TEST(Rich_text_builder, an_empty_builder_gives_an_html_document)
{
    RichTextBuilder builder;
    // An empty builder still returns an HTML document, not an empty string.
    EXPECT_TRUE(builder.text().contains(QStringLiteral("<html>")));
}

} // namespace
