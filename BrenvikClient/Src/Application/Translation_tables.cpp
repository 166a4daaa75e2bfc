/*
 * Reads, looks up and edits the XML translation tables, kept in memory as nested maps keyed by
 * context. The load functions parse a whole file into a QDomDocument and fill the context that
 * translation_context derives from its name. The translate functions search those maps and fall
 * back to the source. The add functions change a file through an Xml_file_batch and register a
 * callback, so that the loaded map changes only after the batch writes; the overloads without a
 * batch build one of their own and write it at once.
 */
#include "Application/Translation_tables.h"

#include "Application/Xml_file_batch.h"

#include <Kovra/Qt/String.h>
#include <Kovra/Qt/Xml.h>

#include <QDomDocument>
#include <QDomElement>

namespace
{

// The context that translation_context gives for files named "Athlete_name_" plus a two-letter
// locale, and the only context translate_athlete_name reads.
const char athlete_name_context[] = "Athlete_name";

std::string utf8_attribute(const QDomElement& element, const char* name)
{
    return Kovra::Qt::to_utf8(element.attribute(QString::fromLatin1(name)));
}

QDomDocument load_document(const boost::filesystem::path& path)
{
    QDomDocument document;
    Kovra::Qt::load(path, &document);
    return document;
}

} // namespace

std::string translation_context(const boost::filesystem::path& path)
{
    // Three bytes go: "Places_de.xml" has the stem "Places_de" and gives "Places"; "_de.xml" gives
    // the empty context.
    std::string stem = path.stem().string();
    if (stem.size() >= 3)
        stem.resize(stem.size() - 3);
    return stem;
}

void load_text_translations(const boost::filesystem::path& path, Text_translations* translations)
{
    // The file is parsed before its context is touched, so a file that fails to load creates no
    // context.
    const QDomDocument document = load_document(path);
    auto& table = (*translations)[translation_context(path)];
    const QDomElement root = document.documentElement();
    // Every child element counts as an entry, whatever its tag name.
    for (QDomElement entry = root.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        table[utf8_attribute(entry, "Source")] = entry.attribute(QStringLiteral("Translation"));
}

void load_athlete_name_translations(const boost::filesystem::path& path,
                                    Athlete_name_translations* translations)
{
    const QDomDocument document = load_document(path);
    auto& table = (*translations)[translation_context(path)];
    const QDomElement root = document.documentElement();
    for (QDomElement entry = root.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        table[{utf8_attribute(entry, "SourceFamilyName"), utf8_attribute(entry, "SourceGivenName")}] = {
            entry.attribute(QStringLiteral("TranslationFamilyName")),
            entry.attribute(QStringLiteral("TranslationGivenName"))};
}

QString translate_text(const Text_translations& translations, const char* context, const char* source)
{
    // map::find builds a std::string from the pointer, which must not be null, hence this guard
    // before any lookup.
    if (!context || !source)
        return QString::fromUtf8(source);
    const auto table = translations.find(context);
    if (table != translations.end())
    {
        const auto entry = table->second.find(source);
        // An empty stored translation counts as none, so clearing a translation makes the source
        // show again.
        if (entry != table->second.end() && !entry->second.isEmpty())
            return entry->second;
    }
    return QString::fromUtf8(source);
}

Athlete_name_translation translate_athlete_name(const Athlete_name_translations& translations,
                                                bool translate_names, const Athlete_name& name)
{
    if (translate_names)
    {
        const auto table = translations.find(athlete_name_context);
        if (table != translations.end())
        {
            const auto entry = table->second.find(name);
            if (entry != table->second.end() &&
                (!entry->second.first.isEmpty() || !entry->second.second.isEmpty()))
                return entry->second;
        }
    }
    return {QString::fromUtf8(name.first.c_str()), QString::fromUtf8(name.second.c_str())};
}

void add_text_translation(const boost::filesystem::path& path, const char* source, const QString& translation,
                          Text_translations* translations)
{
    // A batch of this one file, written at once; the map changes only through the callback
    // registered by the batch overload.
    Xml_file_batch files;
    add_text_translation(path, source, translation, translations, files);
    files.write();
}

void add_athlete_name_translation(const boost::filesystem::path& path, const Athlete_name& source,
                                  const Athlete_name_translation& translation,
                                  Athlete_name_translations* translations)
{
    Xml_file_batch files;
    add_athlete_name_translation(path, source, translation, translations, files);
    files.write();
}

void add_text_translation(const boost::filesystem::path& path, const char* source, const QString& translation,
                          Text_translations* translations, Xml_file_batch& files)
{
    Xml_file_batch::File& file = files.file(path);
    const QDomElement entry = file.find_entry({QStringLiteral("Source")}, {source});
    // Without an entry and with an empty translation the file is left alone; without an entry
    // otherwise a Message element is appended. An entry that already holds this translation
    // returns before anything is registered. Any other entry is overwritten, an empty value
    // included, which translate_text then reads as no translation.
    if (entry.isNull())
    {
        if (translation.isEmpty())
            return; // a new entry without a translation is not kept
        file.append_entry(QStringLiteral("Message"), {{QStringLiteral("Source"), QString::fromUtf8(source)},
                                                      {QStringLiteral("Translation"), translation}});
    }
    else if (entry.attribute(QStringLiteral("Translation")) == translation)
        return;
    else
        file.set_attributes(entry, {{QStringLiteral("Translation"), translation}});
    // The callback keeps copies of the context and the source text, because the caller's pointer
    // need not live until the batch writes. It uses find, not operator[], so a context that was
    // never loaded stays absent and is read from the file when it is loaded.
    files.when_written(
        file,
        [translations, context = translation_context(path), key = std::string(source), translation]
        {
            const auto table = translations->find(context);
            if (table != translations->end())
                table->second[key] = translation;
        });
}

void add_athlete_name_translation(const boost::filesystem::path& path, const Athlete_name& source,
                                  const Athlete_name_translation& translation,
                                  Athlete_name_translations* translations, Xml_file_batch& files)
{
    Xml_file_batch::File& file = files.file(path);
    const QDomElement entry =
        file.find_entry({QStringLiteral("SourceFamilyName"), QStringLiteral("SourceGivenName")},
                        {source.first, source.second});
    if (entry.isNull())
    {
        if (translation.first.isEmpty() && translation.second.isEmpty())
            return; // a new entry without a translation is not kept
        file.append_entry(QStringLiteral("Message"),
                          {{QStringLiteral("SourceFamilyName"), QString::fromUtf8(source.first.c_str())},
                           {QStringLiteral("SourceGivenName"), QString::fromUtf8(source.second.c_str())},
                           {QStringLiteral("TranslationFamilyName"), translation.first},
                           {QStringLiteral("TranslationGivenName"), translation.second}});
    }
    else if (entry.attribute(QStringLiteral("TranslationFamilyName")) == translation.first &&
             entry.attribute(QStringLiteral("TranslationGivenName")) == translation.second)
        return;
    else
        file.set_attributes(entry, {{QStringLiteral("TranslationFamilyName"), translation.first},
                                    {QStringLiteral("TranslationGivenName"), translation.second}});
    // The source pair and the translation are captured by value for the same reason; only a
    // context already loaded is updated.
    files.when_written(file,
                       [translations, context = translation_context(path), source, translation]
                       {
                           const auto table = translations->find(context);
                           if (table != translations->end())
                               table->second[source] = translation;
                       });
}
