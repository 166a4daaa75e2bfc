/*
 * Builds the URLs the updater uses and checks the ones an answer names. server_url turns the host
 * setting into a bare HTTP server URL, and list_request_url adds the fixed request path and query
 * to it. package_url and package_file_name accept a package's Url only when it stays on that
 * server and ends in a plain file name. A bad setting throws Update_error; a bad Url gives none.
 */
#include "Update/Update_url.h"

#include "Update/Plain_names.h"
#include "Update/Update_error.h"

namespace Update
{

namespace
{

bool has_control_character(const QString& text)
{
    // Codes below 0x20 and 0x7f count as control characters; characters above ASCII pass.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

bool is_on_server(const QUrl& url, const QUrl& server)
{
    // port(80) on both sides makes a missing port and an explicit 80 compare equal; the scheme
    // must be exactly "http", and any user part gives false.
    return url.isValid() && url.scheme() == QLatin1String("http") && url.userInfo().isEmpty() &&
           !url.host().isEmpty() && url.host() == server.host() && url.port(80) == server.port(80);
}

} // namespace

QUrl server_url(const QString& host_setting)
{
    const QUrl parsed(QStringLiteral("http://") + host_setting, QUrl::StrictMode);
    if (host_setting.isEmpty() || has_control_character(host_setting) || !parsed.isValid() ||
        parsed.host().isEmpty() || !parsed.userInfo().isEmpty() || !parsed.path().isEmpty() ||
        parsed.hasQuery() || parsed.hasFragment())
        throw Update_error("The update host \"" + host_setting.toStdString() + "\" is not a host name.");
    QUrl server;
    server.setScheme(QStringLiteral("http"));
    server.setHost(parsed.host());
    // port(80) gives 80 when the setting named none, so the result always carries an explicit
    // port.
    server.setPort(parsed.port(80));
    return server;
}

QUrl list_request_url(const QUrl& server, const QString& program_version, long long database_version)
{
    QUrl url = server;
    url.setPath(QStringLiteral("/cgi-bin/update.cgi"));
    // The values go in unencoded: program version "2.1" and database 57 give a query ending
    // "AppVersion=2.1&DbVersion=57".
    url.setQuery(QStringLiteral("Login=anonymous&Password=&AppVersion=%1&DbVersion=%2")
                     .arg(program_version)
                     .arg(database_version));
    return url;
}

boost::optional<QUrl> package_url(const QUrl& server, const QString& url)
{
    if (has_control_character(url))
        return boost::none;
    QUrl candidate;
    if (url.startsWith(QLatin1Char('/')))
    {
        // A Url that begins with "//" is refused before it is joined to the server text.
        if (url.startsWith(QLatin1String("//")))
            return boost::none;
        // A path is appended to the server's full text, so "/p/a.zip" gives the server URL
        // followed by "/p/a.zip"; the joined URL still goes through the host and port check below.
        candidate = QUrl(server.toString(QUrl::FullyEncoded) + url);
    }
    else
        candidate = QUrl(url);
    if (!is_on_server(candidate, server))
        return boost::none;
    return candidate;
}

boost::optional<QString> package_file_name(const QString& url)
{
    // lastIndexOf gives -1 when there is no "/", so mid starts at 0 and the whole Url becomes the
    // name; "/p/a.zip" gives "a.zip".
    const QString name = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    if (!is_plain_file_name(name))
        return boost::none;
    return name;
}

} // namespace Update
