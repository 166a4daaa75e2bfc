#include "English_words.h"

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Read.h>
#include <Kovra/SQLite/Statement.h>
#include <Kovra/SQLite/Step.h>

#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <string>

namespace
{

const QRegularExpression& word_pattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\p{L}+"));
    return pattern;
}

const QRegularExpression& key_combination_pattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\b(?:(?:Ctrl|Alt|Shift|Meta)\\+)+[^\\s,;)]+"));
    return pattern;
}

bool is_latin(const QString& word)
{
    for (const QChar c : word)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return true;
    return false;
}

QStringList words_of(const QString& text)
{
    QStringList words;
    QRegularExpressionMatchIterator match = word_pattern().globalMatch(text);
    while (match.hasNext())
        words << match.next().captured();
    return words;
}

std::vector<std::string> column_texts(Kovra::SQLite::Database& database, const std::string& sql)
{
    Kovra::SQLite::Statement statement(database, sql);
    Kovra::SQLite::Step step(statement);
    std::vector<std::string> texts;
    std::string text;
    while (step())
    {
        Kovra::SQLite::read_value(statement, 0, &text);
        texts.push_back(text);
    }
    return texts;
}

// The words of text that hold a Latin letter and are neither data words nor Latin in Russian.
QStringList latin_words(const QString& text, const Data_texts& data)
{
    static const QSet<QString> latin_in_russian = {
        QStringLiteral("Microsoft"), QStringLiteral("Excel"), QStringLiteral("Qt"),
        QStringLiteral("Qwt"),       QStringLiteral("Boost"), QStringLiteral("SQLite"),
        QStringLiteral("famfamfam"), QStringLiteral("com"),   QStringLiteral("HTTP"),
        QStringLiteral("SOCKS"),     QStringLiteral("Alt"),   QStringLiteral("Backspace"),
        QStringLiteral("DSQ"),       QStringLiteral("LAP"),   QStringLiteral("DNF"),
        QStringLiteral("DNS"),       QStringLiteral("Y")};
    QStringList latin;
    for (const QString& word : words_of(text))
        if (is_latin(word) && !data.words.contains(word) && !latin_in_russian.contains(word))
            latin << word;
    return latin;
}

} // namespace

Data_texts read_data_texts(Kovra::SQLite::Database& database)
{
    Data_texts data;
    const char* const names =
        "SELECT given_name FROM Athlete UNION SELECT family_name FROM Athlete UNION SELECT name FROM Place "
        "UNION SELECT code FROM Nation";
    for (const std::string& name : column_texts(database, names))
        for (const QString& word : words_of(QString::fromStdString(name)))
            data.words.insert(word);
    const char* const whole_texts =
        "SELECT name FROM Event UNION SELECT name FROM Team UNION SELECT short_story FROM Athlete "
        "WHERE short_story <> '' UNION SELECT value FROM Personal_data UNION SELECT value FROM Sport_data";
    for (const std::string& text : column_texts(database, whole_texts))
        data.whole_texts << QString::fromStdString(text);
    // The longest first, so that a text holding a shorter one (a club named after its town) is
    // taken out whole.
    std::sort(data.whole_texts.begin(), data.whole_texts.end(),
              [](const QString& left, const QString& right) { return left.size() > right.size(); });
    const QLocale dates = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat})
        {
            data.words.insert(dates.monthName(month, format));
            data.words.insert(dates.standaloneMonthName(month, format));
        }
    return data;
}

QStringList english_words(const QString& text, const Data_texts& data)
{
    QString rest = text;
    QRegularExpressionMatchIterator combination = key_combination_pattern().globalMatch(text);
    while (combination.hasNext())
    {
        const QString keys = combination.next().captured();
        const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
        if (sequence.count() == 1 && sequence.toString(QKeySequence::PortableText) == keys)
            rest.replace(keys, QStringLiteral(" "));
    }
    QStringList english = latin_words(rest, data);
    if (english.isEmpty())
        return english;
    for (const QString& whole : data.whole_texts)
        rest.replace(whole, QStringLiteral(" "));
    return latin_words(rest, data);
}
