/*
 * Turns the update server's XML answer into an ordered list of package and message entries, and
 * prepares a message's text for a message box. read_update_answer parses the body, walks the
 * root's direct children once, caps the package and message counts, and sums the sizes without
 * overflow. choose_message_text picks a language part through language_parts. language_parts pairs
 * each opening tag with the next closing tag of its name, found by binary search over positions
 * that closing_tags gathers in one pass. shown_message_text cuts first, then inserts break points,
 * then appends the ellipsis.
 */
#include "Update/Update_answer.h"

#include "Update/Update_error.h"

#include <Kovra/Qt/Xml.h>

#include <QDomDocument>
#include <QDomElement>

#include <algorithm>
#include <limits>
#include <map>

// QXmlParseException, the parse error of the XML files, is deprecated in Qt 5.15.
QT_WARNING_DISABLE_DEPRECATED

namespace Update
{

namespace
{

// A negative, zero or non-numeric Size reads as 0, the value for no declared size: "-5" and "12a"
// both give 0.
qint64 read_size(const QString& text)
{
    bool ok = false;
    const qint64 size = text.toLongLong(&ok);
    return ok && size > 0 ? size : 0;
}

// A Number that toInt rejects, such as "7.5" or one beyond int range, reads as 0.
int read_number(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

qint64 saturated_sum(qint64 total, qint64 size)
{
    // Clamps instead of overflowing: with total at the largest qint64 minus 10 and size 20, the
    // sum stays at the largest qint64.
    return size > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max()
                                                             : total + size;
}

bool is_word_character(QChar c)
{
    const ushort value = c.unicode();
    return (value >= 'a' && value <= 'z') || (value >= 'A' && value <= 'Z') ||
           (value >= '0' && value <= '9') || value == '_';
}

// True when text holds "<" + two word characters + suffix at position.
bool is_tag_at(const QString& text, int position, const QString& prefix, QChar suffix)
{
    // The three extra units are the two word characters and the suffix, so prefix "</" gives
    // length 5, as in "</en>".
    const int length = prefix.size() + 3;
    return position + length <= text.size() && text.midRef(position, prefix.size()) == prefix &&
           is_word_character(text[position + prefix.size()]) &&
           is_word_character(text[position + prefix.size() + 1]) && text[position + length - 1] == suffix;
}

// Every closing tag "</tt>" of the text: its tag to its positions, ascending.
std::map<QString, std::vector<int>> closing_tags(const QString& text)
{
    std::map<QString, std::vector<int>> closings;
    const QString prefix = QStringLiteral("</");
    // Searching again from position + 1 visits every "</" once, so the text is scanned once and
    // each tag's positions come out ascending, which lower_bound in language_parts relies on.
    for (int position = text.indexOf(prefix); position >= 0; position = text.indexOf(prefix, position + 1))
        if (is_tag_at(text, position, prefix, QLatin1Char('>')))
            closings[text.mid(position + 2, 2)].push_back(position);
    return closings;
}

// The first part of each tag. Each opening tag is paired with the first closing tag of the
// same name after it, as a shortest regular-expression match would; this keeps the search
// linear in the text for any input.
std::map<QString, QString> language_parts(const QString& text)
{
    std::map<QString, QString> parts;
    const std::map<QString, std::vector<int>> closings = closing_tags(text);
    const QString prefix = QStringLiteral("<");
    int position = text.indexOf(prefix);
    while (position >= 0)
    {
        if (is_tag_at(text, position, prefix, QLatin1Char('>')))
        {
            const auto tag = closings.find(text.mid(position + 1, 2));
            if (tag != closings.end())
            {
                // Content starts after the four units of "<tt>"; lower_bound finds the first
                // closing tag at or after it, so "<en></en>" gives an empty part.
                const int content = position + 4;
                const auto closing = std::lower_bound(tag->second.begin(), tag->second.end(), content);
                if (closing != tag->second.end())
                {
                    // emplace keeps the first part of a tag; a later part with the same tag is
                    // ignored.
                    parts.emplace(tag->first, text.mid(content, *closing - content));
                    // The search resumes after the five units of "</tt>", so in
                    // "<en><de>x</de></en>" the "<de>" inside the en part is not read as a part of
                    // its own.
                    position = text.indexOf(prefix, *closing + 5);
                    continue;
                }
            }
        }
        // A "<" that starts no complete pair is stepped over by one unit.
        position = text.indexOf(prefix, position + 1);
    }
    return parts;
}

// text cut to its first lines and first characters; whether anything was cut.
bool cut_to_shown_size(QString* text)
{
    int line_end = -1;
    // Each pass moves line_end to the next newline; with 20 lines allowed and 25 in the text, it
    // stops on the 20th newline, or at the text's end when there are fewer lines.
    for (int line = 0; line < max_shown_message_lines && line_end < text->size(); ++line)
    {
        line_end = text->indexOf(QLatin1Char('\n'), line_end + 1);
        if (line_end < 0)
            line_end = text->size();
    }
    // The cut falls at the end of the allowed lines or at the length cap, whichever comes first;
    // the newline at line_end is dropped, and length equal to the size means nothing was cut.
    int length = std::min({line_end, max_shown_message_length, text->size()});
    if (length == text->size())
        return false;
    // Dropping a trailing high surrogate keeps a pair whole.
    if (length > 0 && text->at(length - 1).isHighSurrogate())
        --length;
    text->truncate(length);
    return true;
}

// Line-break opportunities in long runs without white space.
QString with_breaks_in_long_words(const QString& text)
{
    constexpr int longest_run = 60;
    QString result;
    result.reserve(text.size() + text.size() / longest_run);
    int run = 0;
    for (int at = 0; at < text.size(); ++at)
    {
        const QChar c = text[at];
        run = c.isSpace() ? 0 : run + 1;
        result += c;
        // After 60 units without white space a U+200B follows, unless the run ends the text or
        // white space comes next; after a high surrogate the break waits one unit, so a pair is
        // never split.
        if (run >= longest_run && !c.isHighSurrogate() && at + 1 < text.size() && !text[at + 1].isSpace())
        {
            result += QChar(0x200b);
            run = 0;
        }
    }
    return result;
}

} // namespace

Update_answer read_update_answer(const QByteArray& body)
{
    if (body.isEmpty())
        throw Update_error("The update list is empty.");
    QDomDocument document;
    try
    {
        // A malformed body makes the parser throw QXmlParseException, which is rethrown with its
        // line and column.
        Kovra::Qt::parse(body, &document);
    }
    catch (const QXmlParseException& error)
    {
        throw Update_error("The update list is refused (line " + std::to_string(error.lineNumber()) +
                           ", column " + std::to_string(error.columnNumber()) +
                           "): " + error.message().toStdString());
    }
    const QDomElement root = document.documentElement();
    if (root.isNull())
        throw Update_error("The update list has no root element.");

    Update_answer answer;
    int message_count = 0;
    // Only direct children are visited; their nested elements and text are skipped.
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        if (child.tagName() == QLatin1String("Update"))
        {
            // The count is checked before the entry is built, so the 1001st package throws and no
            // partial answer is returned.
            if (++answer.package_count > max_answer_packages)
                throw Update_error("The update list names more than " + std::to_string(max_answer_packages) +
                                   " packages.");
            Package_entry package;
            package.url = child.attribute(QStringLiteral("Url"));
            package.number = read_number(child.attribute(QStringLiteral("Number")));
            package.description = child.attribute(QStringLiteral("Description"));
            package.size = read_size(child.attribute(QStringLiteral("Size")));
            answer.total_size = saturated_sum(answer.total_size, package.size);
            answer.items.emplace_back(std::move(package));
        }
        else if (child.tagName() == QLatin1String("Message"))
        {
            if (++message_count > max_answer_messages)
                throw Update_error("The update list holds more than " + std::to_string(max_answer_messages) +
                                   " messages.");
            // Messages go into the same items vector as packages, keeping their order in the
            // document.
            answer.items.emplace_back(Message_entry{child.attribute(QStringLiteral("Text"))});
        }
    }
    return answer;
}

QString choose_message_text(const QString& text, const QString& wanted_tag)
{
    const std::map<QString, QString> parts = language_parts(text);
    // The wanted tag is tried before "en"; when neither part exists, even if other parts do, the
    // whole text is returned with its tags.
    for (const QString& tag : {wanted_tag, QStringLiteral("en")})
    {
        const auto part = parts.find(tag);
        if (part != parts.end())
            return part->second;
    }
    return text;
}

QString shown_message_text(const QString& text)
{
    QString shown = text;
    const bool cut = cut_to_shown_size(&shown);
    // Breaks are inserted after the cut, so the zero-width spaces and the final U+2026 can take
    // the result past max_shown_message_length.
    shown = with_breaks_in_long_words(shown);
    if (cut)
        shown += QChar(0x2026);
    return shown;
}

} // namespace Update
