#include "Platform/Memory_credential_store.h"

namespace Platform
{

boost::optional<QString> Memory_credential_store::lookup(const QString& key)
{
    touch();
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return boost::none;
    return found->second;
}

void Memory_credential_store::store(const QString& key, const QString&, const QString& secret)
{
    touch();
    entries_[key] = secret;
}

void Memory_credential_store::remove(const QString& key)
{
    touch();
    entries_.erase(key);
}

void Memory_credential_store::touch()
{
    ++operation_count_;
    if (!reachable_)
        throw Credential_store_error("the credential store is not reachable");
}

} // namespace Platform
