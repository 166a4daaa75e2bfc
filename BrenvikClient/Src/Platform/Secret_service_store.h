#pragma once

#include "Platform/Credential_store.h"

namespace Platform
{

// The Secret Service (GNOME Keyring, KWallet, ...) through libsecret. Nothing is contacted
// until the first operation, so constructing it needs no session bus. Every operation is
// synchronous and throws Credential_store_error with libsecret's message when the service
// cannot be reached or fails.
class Secret_service_store : public Credential_store
{
public:
    boost::optional<QString> lookup(const QString& key) override;
    void store(const QString& key, const QString& label, const QString& secret) override;
    void remove(const QString& key) override;
};

} // namespace Platform
