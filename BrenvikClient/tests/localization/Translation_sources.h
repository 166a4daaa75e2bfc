#pragma once

// The messages of Qt translation sources (".ts", as lupdate writes them and Linguist edits them),
// and which of a program's interface texts a set of them leaves without a finished translation.

#include <QString>
#include <QStringList>

#include <vector>

struct Ts_message
{
    QString context;
    QString source;
    QString comment;          // the disambiguation, part of the message's identity
    bool numerus = false;     // a count's text with one translation per plural form
    bool finished = true;     // false when marked "unfinished", "vanished" or "obsolete"
    QStringList translations; // the translation, or the plural forms in order
    QStringList locations;    // "file:line" of each place lupdate found it
};

// Every message of the translation source at path. Throws std::runtime_error when the file cannot
// be read or is not well-formed.
std::vector<Ts_message> read_ts_file(const QString& path);

// The interface texts that translations leaves untranslated, one line each ("context | source",
// then where the text is used): a text whose context, source and comment no finished translation
// has, whose translation is empty, or, for a count's text, which lacks a translation for any of the
// language's plural_forms. With counts_only, only the counts' texts are asked for (a language
// whose other texts are the sources themselves).
QStringList untranslated_texts(const std::vector<Ts_message>& interface_texts,
                               const std::vector<Ts_message>& translations, int plural_forms,
                               bool counts_only = false);
