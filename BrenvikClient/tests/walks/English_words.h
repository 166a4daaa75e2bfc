#pragma once

// Telling English words of the interface from the data a window shows, for the walk in Russian.

#include <QSet>
#include <QString>
#include <QStringList>

namespace Kovra::SQLite
{
class Database;
}

// The texts of the results database that the pages show as they are when no translation has them:
// the words of athletes' names, place names and nation codes, and whole texts: event and team
// names, the athletes' personal and sport data and short stories.
struct Data_texts
{
    QSet<QString> words;
    QStringList whole_texts; // the longest first
};

// Reads them from the database, with the names of the months as the system locale writes them in
// dates. Throws Kovra::SQLite::Error when a query fails.
Data_texts read_data_texts(Kovra::SQLite::Database& database);

// The English interface words of a text shown in a Russian interface: the words (runs of letters)
// that hold a Latin letter, once the data's whole texts are taken out of the text, leaving out the
// data's words, key combinations ("Alt+Left"), and the names that stay Latin in Russian (product,
// library and protocol names, the key names Alt and Backspace, the results' status codes DSQ, LAP,
// DNF and DNS, the axis letter Y).
QStringList english_words(const QString& text, const Data_texts& data);
