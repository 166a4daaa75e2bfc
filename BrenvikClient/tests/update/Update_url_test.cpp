/*
 * Checks the update URL helpers. server_url turns a host-and-port setting into an http URL or
 * throws Update_error. list_request_url builds the version query on that server. package_url
 * accepts a package link only when it stays on the same scheme, host and port, and
 * package_file_name picks a plain local file name out of a link. Every package_url case first goes
 * through server_url, whose result is the server the link is compared against.
 */
#include "Update/Update_error.h"
#include "Update/Update_url.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Update;

TEST(Update_server_url, takes_a_host_with_an_optional_port)
{
    // Without a port the URL gets 80, and the host comes out lower-cased, as "Localhost" shows; an
    // IPv6 address keeps its brackets.
    const std::pair<const char*, const char*> cases[] = {
        {"updates.example.org", "http://updates.example.org:80"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"Localhost", "http://localhost:80"},
        {"[::1]:9000", "http://[::1]:9000"},
    };
    for (const auto& [setting, url] : cases)
        EXPECT_EQ(server_url(QString::fromUtf8(setting)).toString().toStdString(), url) << setting;
}

TEST(Update_server_url, refuses_anything_more_than_a_host_and_port)
{
    // Each setting adds a scheme, user info, a path, a query, a fragment, a non-numeric or
    // out-of-range port, a space or a line break; each must throw rather than be trimmed.
    for (const char* setting : {"", "http://host", "user:secret@host", "host/path", "host?x=1", "host#f",
                                "host:port", "host:99999", "ho st", "host\n"})
        EXPECT_THROW(server_url(QString::fromUtf8(setting)), Update_error) << setting;
}

TEST(Update_list_request, names_the_versions_in_a_fixed_order)
{
    const QUrl url =
        list_request_url(server_url(QStringLiteral("127.0.0.1:8080")), QStringLiteral("1.8"), 42);
    // The query keys come in this exact order, with an empty password and the database version as
    // a plain number.
    EXPECT_EQ(
        url.toString(QUrl::FullyEncoded).toStdString(),
        "http://127.0.0.1:8080/cgi-bin/update.cgi?Login=anonymous&Password=&AppVersion=1.8&DbVersion=42");
}

struct Package_url_case
{
    const char* url;
    const char* expected; // empty: refused
};

TEST(Update_package_url, stays_on_the_update_server)
{
    const QUrl server = server_url(QStringLiteral("127.0.0.1:8080"));
    // A link starting with one slash is a path on the server; a backslash after it is
    // percent-encoded and stays in the path, while "//" would name another host. A full URL must
    // match the scheme (in any case), host and port: a missing port means 80, not 8080, so the
    // portless form is refused. Relative names, user info, other schemes, empty links and line
    // breaks are refused.
    const Package_url_case cases[] = {
        {"/packages/2014.zip", "http://127.0.0.1:8080/packages/2014.zip"},
        {"/get?name=a.zip", "http://127.0.0.1:8080/get?name=a.zip"},
        {"http://127.0.0.1:8080/a.zip", "http://127.0.0.1:8080/a.zip"},
        {"HTTP://127.0.0.1:8080/a.zip", "http://127.0.0.1:8080/a.zip"},
        {"/\\evil.example/a.zip", "http://127.0.0.1:8080/%5Cevil.example/a.zip"},
        {"//evil.example/a.zip", ""},
        {"http://evil.example/a.zip", ""},
        {"http://127.0.0.1:8081/a.zip", ""},
        {"http://127.0.0.1/a.zip", ""},
        {"https://127.0.0.1:8080/a.zip", ""},
        {"http://user@127.0.0.1:8080/a.zip", ""},
        {"file:///etc/passwd", ""},
        {"a.zip", ""},
        {"@evil.example/a.zip", ""},
        {"", ""},
        {"/a.zip\r\nHost: evil", ""},
    };
    for (const Package_url_case& test : cases)
    {
        const auto url = package_url(server, QString::fromUtf8(test.url));
        EXPECT_EQ(url ? url->toString(QUrl::FullyEncoded).toStdString() : std::string(), test.expected)
            << test.url;
    }
}

TEST(Update_package_url, on_the_default_port_the_port_may_be_left_out)
{
    // With no port in the setting the server is on 80, so a link that leaves the port out and one
    // that writes ":80" both match.
    const QUrl server = server_url(QStringLiteral("updates.example.org"));
    EXPECT_TRUE(package_url(server, QStringLiteral("http://updates.example.org/a.zip")));
    EXPECT_TRUE(package_url(server, QStringLiteral("http://updates.example.org:80/a.zip")));
}

TEST(Update_package_file_name, is_a_plain_name_after_the_last_slash)
{
    // The name is whatever follows the last slash, even inside a query, so "x/y.zip" gives
    // "y.zip"; an empty name, "." or "..", a backslash, a colon or a tab gives no name.
    const std::pair<const char*, const char*> cases[] = {
        {"/packages/data.2.zip", "data.2.zip"},
        {"data.zip", "data.zip"},
        {"/get?file=x/y.zip", "y.zip"},
        {"/packages/", ""},
        {"/packages/..", ""},
        {"/packages/.", ""},
        {"/a\\..\\b.zip", ""},
        {"/c:b.zip", ""},
        {"/a\tb.zip", ""},
        {"", ""},
    };
    for (const auto& [url, name] : cases)
    {
        const auto file = package_file_name(QString::fromUtf8(url));
        EXPECT_EQ(file ? file->toStdString() : std::string(), name) << url;
    }
}

} // namespace
