#include "Application/Options_document.h"

#include <QDomElement>

namespace
{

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

QDomElement append_value_element(QDomDocument& document, QDomElement& root, const QString& name,
                                 const QString& value)
{
    QDomElement element = document.createElement(name);
    element.setAttribute(QStringLiteral("Value"), value);
    root.appendChild(element);
    return element;
}

} // namespace

QDomDocument make_default_options_document()
{
    namespace d = Options_defaults;
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = document.createElement(QStringLiteral("Options"));
    document.appendChild(root);

    append_value_element(document, root, QStringLiteral("Language"), d::language);
    root.appendChild(document.createComment(QString::fromUtf8(days_comment)));
    append_value_element(document, root, QStringLiteral("FirstDayOfWeek"),
                         QString::number(d::first_day_of_week));
    append_value_element(document, root, QStringLiteral("DefNation"), d::def_nation);
    append_value_element(document, root, QStringLiteral("TranslateAthleteNames"),
                         QString::number(d::translate_athlete_names));
    root.appendChild(document.createComment(QString::fromUtf8(proxy_comment)));

    QDomElement update = document.createElement(QStringLiteral("Update"));
    update.setAttribute(QStringLiteral("Host"), d::host);
    update.setAttribute(QStringLiteral("ProxyType"), QString::number(d::proxy_type));
    update.setAttribute(QStringLiteral("ProxyHost"), QString());
    update.setAttribute(QStringLiteral("ProxyPort"), QString::number(d::proxy_port));
    update.setAttribute(QStringLiteral("ProxyUser"), QString());
    root.appendChild(update);
    return document;
}
