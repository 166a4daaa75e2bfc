#pragma once

#include <boost/optional.hpp>

#include <QString>
#include <QUrl>

namespace Update
{

// The update server named by the host setting, "host" or "host:port" (port 80 when none is
// given), as a plain HTTP URL without path. Throws Update_error when the setting is not a host
// with an optional port (empty, or with a scheme, user, path, query or fragment).
QUrl server_url(const QString& host_setting);

// The list request on the server: "/cgi-bin/update.cgi?Login=anonymous&Password=&AppVersion=" +
// program_version + "&DbVersion=" + database_version, the values inserted as they are.
QUrl list_request_url(const QUrl& server, const QString& program_version, long long database_version);

// The URL of a package named by an answer's Url: a path on the server ("/" and more, but not
// "//") or an absolute http URL with the server's host and port and no user. Anything else,
// and a Url holding a control character, gives none: an answer cannot send the client elsewhere.
boost::optional<QUrl> package_url(const QUrl& server, const QString& url);

// The name of the downloaded file: the Url's text after its last "/" (all of it when there is
// none); none unless that is a plain file name (is_plain_file_name).
boost::optional<QString> package_file_name(const QString& url);

} // namespace Update
