// libsecret (through GLib) comes before Qt: GLib's headers use the word "signals".
#include <libsecret/secret.h>

#include "Platform/Secret_service_store.h"

#include <QByteArray>

#include <memory>
#include <string>

namespace Platform
{
namespace
{

const SecretSchema* schema()
{
    static const SecretSchema instance = []
    {
        SecretSchema result{};
        result.name = "org.brenvik.Brenvik.Credential";
        result.flags = SECRET_SCHEMA_NONE;
        result.attributes[0].name = "key";
        result.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return result;
    }();
    return &instance;
}

struct Error_free
{
    void operator()(GError* error) const noexcept { g_error_free(error); }
};
struct Password_free
{
    void operator()(gchar* text) const noexcept { secret_password_free(text); }
};

// Takes ownership of error; throws Credential_store_error when there is one.
void check(GError* error, const char* operation)
{
    const std::unique_ptr<GError, Error_free> owned(error);
    if (owned)
        throw Credential_store_error(std::string("Secret Service ") + operation + ": " + owned->message);
}

} // namespace

boost::optional<QString> Secret_service_store::lookup(const QString& key)
{
    const QByteArray name = key.toUtf8();
    GError* error = nullptr;
    const std::unique_ptr<gchar, Password_free> secret(
        secret_password_lookup_sync(schema(), nullptr, &error, "key", name.constData(), nullptr));
    check(error, "lookup");
    if (!secret)
        return boost::none;
    return QString::fromUtf8(secret.get());
}

void Secret_service_store::store(const QString& key, const QString& label, const QString& secret)
{
    const QByteArray name = key.toUtf8();
    const QByteArray label_bytes = label.toUtf8();
    const QByteArray secret_bytes = secret.toUtf8();
    GError* error = nullptr;
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT,
                                                       label_bytes.constData(), secret_bytes.constData(),
                                                       nullptr, &error, "key", name.constData(), nullptr);
    check(error, "store");
    if (!stored)
        throw Credential_store_error("Secret Service store: the secret was not stored");
}

void Secret_service_store::remove(const QString& key)
{
    const QByteArray name = key.toUtf8();
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "key", name.constData(), nullptr);
    check(error, "remove");
}

} // namespace Platform
