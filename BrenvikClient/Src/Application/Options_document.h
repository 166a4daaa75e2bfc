#pragma once

#include <QDomDocument>
#include <QString>

#include <array>
#include <cstddef>

// The options kept in the options file "Options.xml".
enum class Option
{
    language,
    first_day_of_week,
    def_nation,
    translate_athlete_names,
    host,
    proxy_type,
    proxy_host,
    proxy_port,
    proxy_user,
};

// Where an option is kept in the document and its default, as the text the file holds.
struct Option_entry
{
    Option option;
    const char* element; // a child of the root
    const char* attribute;
    const char* default_text;
};

// Every option, in the order of the enumeration, which is also the order of the default document.
inline constexpr std::array<Option_entry, 9> option_table{{
    {Option::language, "Language", "Value", "English"},
    {Option::first_day_of_week, "FirstDayOfWeek", "Value", "1"},
    {Option::def_nation, "DefNation", "Value", "RUS"},
    {Option::translate_athlete_names, "TranslateAthleteNames", "Value", "1"},
    {Option::host, "Update", "Host", "localhost"},
    {Option::proxy_type, "Update", "ProxyType", "2"}, // QNetworkProxy::NoProxy
    {Option::proxy_host, "Update", "ProxyHost", ""},
    {Option::proxy_port, "Update", "ProxyPort", "0"},
    {Option::proxy_user, "Update", "ProxyUser", ""},
}};

constexpr const Option_entry& option_entry(Option option)
{
    return option_table[static_cast<std::size_t>(option)];
}

// The first child element of the root with the option's tag name; a null element when there is none.
QDomElement option_element(const QDomDocument& document, Option option);

// The option's attribute of option_element; the default when the element or the attribute is missing.
QString read_option(const QDomDocument& document, Option option);

// Sets the option's attribute to text. A missing element is appended as the root's last child (and
// a missing root is created as "Options").
void write_option(QDomDocument& document, Option option, const QString& text);

// The document written when no readable options file exists: the xml processing instruction, then
// the root "Options" with the elements of option_table holding their defaults, a comment on the
// days of the week before FirstDayOfWeek and one on the proxy types before Update.
QDomDocument make_default_options_document();
