#include "Translation_sources.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

namespace
{

bool is_finished(const QStringRef& type)
{
    return type != QLatin1String("unfinished") && type != QLatin1String("vanished") &&
           type != QLatin1String("obsolete");
}

// Reads the translation element the reader stands on into message.
void read_translation(QXmlStreamReader& xml, Ts_message& message)
{
    message.finished = is_finished(xml.attributes().value(QStringLiteral("type")));
    if (!message.numerus)
    {
        message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        return;
    }
    while (xml.readNextStartElement())
        if (xml.name() == QLatin1String("numerusform"))
            message.translations << xml.readElementText();
        else
            xml.skipCurrentElement();
}

Ts_message read_message(QXmlStreamReader& xml, const QString& context)
{
    Ts_message message;
    message.context = context;
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement())
    {
        if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            message.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            read_translation(xml, message);
        else if (xml.name() == QLatin1String("location"))
        {
            const QXmlStreamAttributes where = xml.attributes();
            message.locations << where.value(QStringLiteral("filename")).toString() + QLatin1Char(':') +
                                     where.value(QStringLiteral("line")).toString();
            xml.skipCurrentElement();
        }
        else
            xml.skipCurrentElement();
    }
    return message;
}

void read_context(QXmlStreamReader& xml, std::vector<Ts_message>& messages)
{
    QString name;
    while (xml.readNextStartElement())
    {
        if (xml.name() == QLatin1String("name"))
            name = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.push_back(read_message(xml, name));
        else
            xml.skipCurrentElement();
    }
}

bool same_text(const Ts_message& left, const Ts_message& right)
{
    return left.context == right.context && left.source == right.source && left.comment == right.comment;
}

// Why translation does not translate text for a language of plural_forms forms; empty when it does.
QString shortcoming(const Ts_message& translation, int plural_forms)
{
    if (!translation.finished)
        return QStringLiteral("unfinished");
    if (translation.numerus)
    {
        const QStringList& forms = translation.translations;
        if (forms.size() < plural_forms || std::any_of(forms.begin(), forms.begin() + plural_forms,
                                                       [](const QString& form) { return form.isEmpty(); }))
            return QStringLiteral("needs %1 plural forms").arg(plural_forms);
        return QString();
    }
    if (translation.translations.value(0).isEmpty())
        return QStringLiteral("empty");
    return QString();
}

} // namespace

std::vector<Ts_message> read_ts_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    QXmlStreamReader xml(&file);
    std::vector<Ts_message> messages;
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS"))
    {
        while (xml.readNextStartElement())
        {
            if (xml.name() == QLatin1String("context"))
                read_context(xml, messages);
            else
                xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        throw std::runtime_error(path.toStdString() + " is not well-formed (line " +
                                 std::to_string(xml.lineNumber()) + "): " + xml.errorString().toStdString());
    return messages;
}

QStringList untranslated_texts(const std::vector<Ts_message>& interface_texts,
                               const std::vector<Ts_message>& translations, int plural_forms,
                               bool counts_only)
{
    QStringList lines;
    for (const Ts_message& text : interface_texts)
    {
        if (counts_only && !text.numerus)
            continue;
        QString problem = QStringLiteral("no translation");
        for (const Ts_message& translation : translations)
        {
            if (!same_text(text, translation))
                continue;
            problem = translation.numerus == text.numerus
                          ? shortcoming(translation, plural_forms)
                          : QStringLiteral("plural forms differ from the source");
            if (problem.isEmpty())
                break;
        }
        if (!problem.isEmpty())
            lines << text.context + QStringLiteral(" | ") + text.source + QStringLiteral(" (") + problem +
                         QStringLiteral("; ") + text.locations.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return lines;
}
