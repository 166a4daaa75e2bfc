/*
 * Reads a package's command XML into a list of typed commands and judges their values in a
 * separate step. read_package_commands maps each child element of the root, by its tag name, to
 * one alternative of Package_command, reading each attribute either as a QString or as UTF-8
 * bytes. check_package_command is then called once per command before it is carried out, and
 * throws Update_error for a bad nation code or file name.
 */
#include "Update/Package_commands.h"

#include "Update/Plain_names.h"
#include "Update/Update_error.h"

#include <Kovra/Qt/String.h>

#include <QDomDocument>
#include <QDomElement>

namespace Update
{

namespace
{

std::string utf8_attribute(const QDomElement& element, const char* name)
{
    // QDomElement::attribute gives an empty string for a missing attribute, so an absent Query or
    // Source becomes an empty value rather than an error.
    return Kovra::Qt::to_utf8(element.attribute(QLatin1String(name)));
}

QString attribute(const QDomElement& element, const char* name)
{
    return element.attribute(QLatin1String(name));
}

void check_nation_code(const QString& code)
{
    // The code in the message is cut to its first 20 characters, so a 500-character value still
    // gives a short message.
    if (!is_nation_code(code))
        throw Update_error("The nation code \"" + Kovra::Qt::to_utf8(code.left(20)) +
                           "\" is not three letters or digits.");
}

void check_file_name(const QString& name)
{
    // Only the first 100 characters of the name go into the message.
    if (!is_plain_file_name(name))
        throw Update_error("The translation file name \"" + Kovra::Qt::to_utf8(name.left(100)) +
                           "\" is not a plain file name.");
}

} // namespace

std::vector<Package_command> read_package_commands(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    // A null root means the document is empty or has not been loaded; no command can be read from
    // it.
    if (root.isNull())
        throw Update_error("The package's command file has no root element.");
    std::vector<Package_command> commands;
    for (QDomElement element = root.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
    {
        const QString name = element.tagName();
        // Each "16" tag maps to the same command as its plain name, and an unknown tag matches no
        // branch and is skipped without error.
        if (name == QLatin1String("Sql"))
            commands.emplace_back(Sql_command{utf8_attribute(element, "Query")});
        else if (name == QLatin1String("AddNation"))
            commands.emplace_back(
                Add_nation_command{attribute(element, "IsoCode3"), attribute(element, "IbuCode3")});
        else if (name == QLatin1String("AddTranslation") || name == QLatin1String("AddTranslation16"))
            commands.emplace_back(Add_translation_command{attribute(element, "Filename"),
                                                          utf8_attribute(element, "Source"),
                                                          attribute(element, "Translation")});
        else if (name == QLatin1String("AddAthleteNameTranslation") ||
                 name == QLatin1String("AddAthleteNameTranslation16"))
            commands.emplace_back(Add_athlete_name_translation_command{
                attribute(element, "Filename"),
                {utf8_attribute(element, "SourceFamilyName"), utf8_attribute(element, "SourceGivenName")},
                {attribute(element, "TranslationFamilyName"), attribute(element, "TranslationGivenName")}});
    }
    return commands;
}

void check_package_command(const Package_command& command)
{
    // Only nation and translation commands have values to judge here; an Sql_command passes
    // through this function unchecked.
    if (const auto* nation = std::get_if<Add_nation_command>(&command))
    {
        check_nation_code(nation->iso_code3);
        // The ISO code is checked first, so when both codes are bad, the error names the ISO code.
        check_nation_code(nation->ibu_code3);
    }
    else if (const auto* text = std::get_if<Add_translation_command>(&command))
        check_file_name(text->file_name);
    else if (const auto* name = std::get_if<Add_athlete_name_translation_command>(&command))
        check_file_name(name->file_name);
}

} // namespace Update
