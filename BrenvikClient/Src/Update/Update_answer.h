#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace Update
{

// An Update element of the answer: one package.
struct Package_entry
{
    QString url;         // the Url attribute as written
    int number = 0;      // Number; 0 when it is not a decimal integer
    QString description; // Description
    qint64 size = 0;     // Size in bytes; 0 (no declared size) when it is not a decimal integer or negative
};

// A Message element: its Text attribute (entities resolved), language parts not yet chosen.
struct Message_entry
{
    QString text;
};

using Answer_item = std::variant<Package_entry, Message_entry>;

// The answer of the update server to the list request.
struct Update_answer
{
    std::vector<Answer_item> items; // the Update and Message elements in document order
    int package_count = 0;
    qint64 total_size = 0; // the sum of the sizes, held at the largest qint64
};

// An answer listing more packages or messages than these is refused.
constexpr int max_answer_packages = 1000;
constexpr int max_answer_messages = 20;

// Reads the Update and Message children of the root element (any name) of the body, decoded as its
// XML declaration says (UTF-8 when it names none); other elements, nested elements and text are
// ignored, a missing attribute reads as empty. Throws Update_error for an empty body, one that is
// not well-formed XML, has a document type declaration, nests elements too deeply or has no root
// element, and one with more packages or messages than allowed.
Update_answer read_update_answer(const QByteArray& body);

// The text to show of a message: its language part tagged wanted_tag, else its "en" part, else
// the whole text unchanged. A part is "<tt>", any text, "</tt>", with tt two ASCII word characters
// (letters, digits, "_"), matched case-sensitively with the shortest text; parts are found left to
// right, each search starting where the last part ended, and the first part of a tag counts.
QString choose_message_text(const QString& text, const QString& wanted_tag);

// What a message box shows of a message's text.
constexpr int max_shown_message_length = 1000; // characters (UTF-16 units)
constexpr int max_shown_message_lines = 20;

// The text with at most max_shown_message_lines lines and max_shown_message_length characters
// (a surrogate pair is never split); a text cut shorter ends with "…". A run of more than 60
// characters without white space gets a zero-width space after every 60, where a line may break.
QString shown_message_text(const QString& text);

} // namespace Update
