#include "Application/Proxy_password.h"

#include <QtDebug>

#include <utility>

namespace
{

const QString key = QStringLiteral("Brenvik/Update/ProxyPassword");
const QString label = QStringLiteral("Brenvik update proxy password");
const QString legacy_attribute = QStringLiteral("ProxyPassword");

} // namespace

Proxy_password::Proxy_password(std::unique_ptr<Platform::Credential_store> store) : store_(std::move(store))
{
}

Proxy_password::~Proxy_password() = default;

void Proxy_password::read_legacy(const QDomElement& update)
{
    if (update.hasAttribute(legacy_attribute))
        legacy_ = update.attribute(legacy_attribute);
}

QString Proxy_password::value() const
{
    if (known_)
        return *known_;
    known_ = legacy_.value_or(QString());
    try
    {
        if (const boost::optional<QString> stored = store_->lookup(key))
            known_ = *stored;
    }
    catch (const Platform::Credential_store_error& error)
    {
        warn_unreachable(error, "the proxy password is not available from it");
    }
    return *known_;
}

void Proxy_password::set(const QString& value)
{
    known_ = value;
    changed_ = true;
}

bool Proxy_password::save(QDomElement update)
{
    if (!changed_ && !legacy_)
        return false;
    try
    {
        if (changed_)
            write(*known_);
        else if (const boost::optional<QString> stored = store_->lookup(key))
            known_ = *stored;
        else
            write(*legacy_);
    }
    catch (const Platform::Credential_store_error& error)
    {
        warn_unreachable(error, "the proxy password is kept for this run only");
        return false;
    }
    changed_ = false;
    if (!legacy_)
        return false;
    update.removeAttribute(legacy_attribute);
    legacy_.reset();
    return true;
}

Proxy_password::State Proxy_password::state() const
{
    return {known_, legacy_, changed_};
}

void Proxy_password::restore(const State& state)
{
    known_ = state.known;
    legacy_ = state.legacy;
    changed_ = state.changed;
}

void Proxy_password::warn_unreachable(const Platform::Credential_store_error& error,
                                      const char* consequence) const
{
    if (std::exchange(warned_, true))
        return;
    qWarning("The credential store cannot be reached (%s); %s.", error.what(), consequence);
}

void Proxy_password::write(const QString& value)
{
    if (value.isEmpty())
        store_->remove(key);
    else
        store_->store(key, label, value);
}
