// The update server's answer as the update dialog reads it, and the message texts and package
// URLs in it. The language parts of a message must be those the regular expression
// <(\w\w)>(.*?)</\1> finds, a chosen text must come from the message, and a package URL that is
// taken must lie on the update server.
#include "Fuzz_support.h"

#include "Update/Plain_names.h"
#include "Update/Update_answer.h"
#include "Update/Update_error.h"
#include "Update/Update_url.h"

#include <QRegularExpression>

#include <map>

namespace
{

bool is_valid_utf16(const QString& text)
{
    for (int index = 0; index < text.size(); ++index)
    {
        if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
            ++index;
        else if (text[index].isSurrogate())
            return false;
    }
    return true;
}

// The choice made with the regular expression itself; for short texts only (it is quadratic).
QString choose_by_expression(const QString& text, const QString& wanted)
{
    static const QRegularExpression parts(QStringLiteral("<(\\w\\w)>(.*?)</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    std::map<QString, QString> found;
    for (auto match = parts.globalMatch(text); match.hasNext();)
    {
        const QRegularExpressionMatch part = match.next();
        found.emplace(part.captured(1), part.captured(2));
    }
    for (const QString& tag : {wanted, QStringLiteral("en")})
        if (found.count(tag))
            return found[tag];
    return text;
}

void check_message(const QString& text)
{
    for (const QString& wanted : {QStringLiteral("ru"), QStringLiteral("en"), QString()})
    {
        const QString shown = Update::choose_message_text(text, wanted);
        FUZZ_CHECK(text.contains(shown));
        if (text.size() <= 2000 && is_valid_utf16(text))
            FUZZ_CHECK(shown == choose_by_expression(text, wanted));
    }
}

void check_package(const QUrl& server, const Update::Package_entry& package)
{
    FUZZ_CHECK(package.size >= 0);
    if (const auto url = Update::package_url(server, package.url))
    {
        FUZZ_CHECK(url->host() == server.host());
        FUZZ_CHECK(url->port(80) == server.port(80));
        FUZZ_CHECK(url->scheme() == QLatin1String("http"));
        FUZZ_CHECK(url->userInfo().isEmpty());
    }
    if (const auto name = Update::package_file_name(package.url))
        FUZZ_CHECK(Update::is_plain_file_name(*name));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::silence_qt_messages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<int>(size));
    check_message(QString::fromUtf8(body));
    const QUrl server = Update::server_url(QStringLiteral("127.0.0.1:8080"));
    try
    {
        const Update::Update_answer answer = Update::read_update_answer(body);
        FUZZ_CHECK(answer.package_count <= Update::max_answer_packages);
        for (const Update::Answer_item& item : answer.items)
        {
            if (const auto* message = std::get_if<Update::Message_entry>(&item))
                check_message(message->text);
            else
                check_package(server, std::get<Update::Package_entry>(item));
        }
    }
    catch (const Update::Update_error&)
    {
    }
    return 0;
}
