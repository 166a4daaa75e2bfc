#pragma once

#include "Platform/Credential_store.h"

#include <map>

namespace Platform
{

// A credential store held in memory, for tests. With set_reachable(false) every operation
// throws Credential_store_error, as a store without a running service does.
class Memory_credential_store : public Credential_store
{
public:
    boost::optional<QString> lookup(const QString& key) override;
    void store(const QString& key, const QString& label, const QString& secret) override;
    void remove(const QString& key) override;

    void set_reachable(bool reachable) { reachable_ = reachable; }
    // Number of lookup, store and remove calls so far (tests check the store is left alone).
    int operations() const { return operation_count_; }
    const std::map<QString, QString>& secrets() const { return entries_; }

private:
    void touch();

    std::map<QString, QString> entries_;
    bool reachable_ = true;
    int operation_count_ = 0;
};

} // namespace Platform
