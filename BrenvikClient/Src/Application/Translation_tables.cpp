#include "Application/Translation_tables.h"

#include <Kovra/Qt/String.h>
#include <Kovra/Qt/Xml.h>

#include <QDomDocument>
#include <QDomElement>

namespace
{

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

// The first child element of the root for which matches is true; a new Message element made by
// make_new, appended to the root, when there is none.
template <typename Matches, typename Make_new>
QDomElement find_or_append_entry(QDomDocument& document, Matches matches, Make_new make_new)
{
    QDomElement root = document.documentElement();
    for (QDomElement entry = root.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        if (matches(entry))
            return entry;
    QDomElement entry = document.createElement(QStringLiteral("Message"));
    make_new(entry);
    root.appendChild(entry);
    return entry;
}

} // namespace

std::string translation_context(const boost::filesystem::path& path)
{
    std::string stem = path.stem().string();
    if (stem.size() >= 3)
        stem.resize(stem.size() - 3);
    return stem;
}

void load_text_translations(const boost::filesystem::path& path, Text_translations* translations)
{
    const QDomDocument document = load_document(path);
    auto& table = (*translations)[translation_context(path)];
    const QDomElement root = document.documentElement();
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
    if (!context || !source)
        return QString::fromUtf8(source);
    const auto table = translations.find(context);
    if (table != translations.end())
    {
        const auto entry = table->second.find(source);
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
    QDomDocument document = load_document(path);
    QDomElement entry = find_or_append_entry(
        document, [&](const QDomElement& element) { return utf8_attribute(element, "Source") == source; },
        [&](QDomElement& element)
        {
            element.setAttribute(QStringLiteral("Source"), QString::fromUtf8(source));
            element.setAttribute(QStringLiteral("Translation"), QString());
        });
    if (entry.attribute(QStringLiteral("Translation")) == translation)
        return;
    entry.setAttribute(QStringLiteral("Translation"), translation);
    Kovra::Qt::save(path, document);

    const auto table = translations->find(translation_context(path));
    if (table != translations->end())
        table->second[source] = translation;
}

void add_athlete_name_translation(const boost::filesystem::path& path, const Athlete_name& source,
                                  const Athlete_name_translation& translation,
                                  Athlete_name_translations* translations)
{
    QDomDocument document = load_document(path);
    QDomElement entry = find_or_append_entry(
        document,
        [&](const QDomElement& element)
        {
            return utf8_attribute(element, "SourceFamilyName") == source.first &&
                   utf8_attribute(element, "SourceGivenName") == source.second;
        },
        [&](QDomElement& element)
        {
            element.setAttribute(QStringLiteral("SourceFamilyName"), QString::fromUtf8(source.first.c_str()));
            element.setAttribute(QStringLiteral("SourceGivenName"), QString::fromUtf8(source.second.c_str()));
            element.setAttribute(QStringLiteral("TranslationFamilyName"), QString());
            element.setAttribute(QStringLiteral("TranslationGivenName"), QString());
        });
    if (entry.attribute(QStringLiteral("TranslationFamilyName")) == translation.first &&
        entry.attribute(QStringLiteral("TranslationGivenName")) == translation.second)
        return;
    entry.setAttribute(QStringLiteral("TranslationFamilyName"), translation.first);
    entry.setAttribute(QStringLiteral("TranslationGivenName"), translation.second);
    Kovra::Qt::save(path, document);

    const auto table = translations->find(translation_context(path));
    if (table != translations->end())
        table->second[source] = translation;
}
