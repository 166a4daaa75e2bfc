#include "Application/Options_document.h"

#include <QDomElement>

namespace
{

constexpr bool in_enumeration_order()
{
    for (std::size_t index = 0; index < option_table.size(); ++index)
        if (static_cast<std::size_t>(option_table[index].option) != index)
            return false;
    return true;
}
static_assert(in_enumeration_order(), "option_table must list the options in the order of Option");

const char* const root_tag = "Options";

const char* const days_comment = "\n"
                                 " Specify first day of week.\n"
                                 " Possible values for \"Value\" attribute are:\n"
                                 " 1 - Monday\n"
                                 " 2 - Tuesday\n"
                                 " 3 - Wednesday\n"
                                 " 4 - Thursday\n"
                                 " 5 - Friday\n"
                                 " 6 - Saturday\n"
                                 " 7 - Sunday\n";

const char* const proxy_comment = "\n"
                                  " Specify update settings.\n"
                                  " Possible values for \"ProxyType\" attribute are:\n"
                                  " 2 - No proxying\n"
                                  " 1 - Socks5 proxying\n"
                                  " 3 - HTTP transparent proxying\n"
                                  " 4 - Proxying for HTTP requests only\n"
                                  " 5 - Proxying for FTP requests only\n";

// The comment written before the element of an option's entry, or null.
const char* comment_before(Option option)
{
    switch (option)
    {
    case Option::first_day_of_week:
        return days_comment;
    case Option::host:
        return proxy_comment;
    default:
        return nullptr;
    }
}

} // namespace

QDomElement option_element(const QDomDocument& document, Option option)
{
    return document.documentElement().firstChildElement(QLatin1String(option_entry(option).element));
}

QString read_option(const QDomDocument& document, Option option)
{
    const Option_entry& entry = option_entry(option);
    const QString fallback = QString::fromUtf8(entry.default_text);
    const QDomElement element = option_element(document, option);
    return element.isNull() ? fallback : element.attribute(QLatin1String(entry.attribute), fallback);
}

void write_option(QDomDocument& document, Option option, const QString& text)
{
    const Option_entry& entry = option_entry(option);
    QDomElement root = document.documentElement();
    if (root.isNull())
    {
        root = document.createElement(QLatin1String(root_tag));
        document.appendChild(root);
    }
    QDomElement element = root.firstChildElement(QLatin1String(entry.element));
    if (element.isNull())
    {
        element = document.createElement(QLatin1String(entry.element));
        root.appendChild(element);
    }
    element.setAttribute(QLatin1String(entry.attribute), text);
}

QDomDocument make_default_options_document()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = document.createElement(QLatin1String(root_tag));
    document.appendChild(root);

    QDomElement element;
    for (const Option_entry& entry : option_table)
    {
        if (element.isNull() || element.tagName() != QLatin1String(entry.element))
        {
            if (const char* comment = comment_before(entry.option))
                root.appendChild(document.createComment(QString::fromUtf8(comment)));
            element = document.createElement(QLatin1String(entry.element));
            root.appendChild(element);
        }
        element.setAttribute(QLatin1String(entry.attribute), QString::fromUtf8(entry.default_text));
    }
    return document;
}
