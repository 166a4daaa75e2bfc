#include "Application/Proxy_password.h"

#include <QtDebug>

namespace
{

const QString key = QStringLiteral("Brenvik/Update/ProxyPassword");
const QString label = QStringLiteral("Brenvik update proxy password");
const QString legacy_attribute = QStringLiteral("ProxyPassword");

} // namespace

Proxy_password::Proxy_password(std::unique_ptr<Platform::Credential_store> store) : store(std::move(store)) {}

Proxy_password::~Proxy_password() = default;

void Proxy_password::read_legacy(const QDomElement& update)
{
    if (update.hasAttribute(legacy_attribute))
        legacy = update.attribute(legacy_attribute);
}

QString Proxy_password::value() const
{
    if (known)
        return *known;
    known = legacy.value_or(QString());
    try
    {
        if (const boost::optional<QString> stored = store->lookup(key))
            known = *stored;
    }
    catch (const Platform::Credential_store_error& error)
    {
        qWarning("The credential store cannot be reached (%s); the proxy password is not available from it.",
                 error.what());
    }
    return *known;
}

void Proxy_password::set(const QString& value)
{
    known = value;
    changed = true;
}

void Proxy_password::save(QDomElement update)
{
    if (!changed && !legacy)
        return;
    try
    {
        if (changed)
            write(*known);
        else if (const boost::optional<QString> stored = store->lookup(key))
            known = *stored;
        else
            write(*legacy);
    }
    catch (const Platform::Credential_store_error& error)
    {
        qWarning("The credential store cannot be reached (%s); the proxy password is kept for this run only.",
                 error.what());
        return;
    }
    changed = false;
    if (legacy)
    {
        update.removeAttribute(legacy_attribute);
        legacy.reset();
    }
}

void Proxy_password::write(const QString& value)
{
    if (value.isEmpty())
        store->remove(key);
    else
        store->store(key, label, value);
}
