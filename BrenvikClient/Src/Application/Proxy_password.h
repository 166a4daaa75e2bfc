#pragma once

#include "Platform/Credential_store.h"

#include <QDomElement>
#include <QString>

#include <boost/optional.hpp>
#include <memory>

// The update proxy's password. It lives in the user's credential store, never in the options
// file; an options file of an earlier version may still carry it as the ProxyPassword attribute
// of its update element, which serves until save() moves it into the store. The store is reached
// only by value() and save(), and its failures never leave this class: they are logged as
// warnings and the password is kept in memory for the run.
class Proxy_password
{
public:
    // store must not be null.
    explicit Proxy_password(std::unique_ptr<Platform::Credential_store> store);
    ~Proxy_password();
    Proxy_password(const Proxy_password&) = delete;
    Proxy_password& operator=(const Proxy_password&) = delete;

    // Takes the legacy attribute of the update element of the file read, when it has one (a null
    // element has none). Does not reach the store.
    void read_legacy(const QDomElement& update);

    // The password set last; else the store's; while the store holds none (or cannot be reached),
    // the legacy attribute's value; else empty. Looked up once.
    QString value() const;

    // Takes value for the next save(); an empty one removes the stored password there.
    void set(const QString& value);

    // Puts a set or legacy password into the store (a stored one wins over the legacy attribute);
    // once the store has accepted it, removes the legacy attribute from update.
    void save(QDomElement update);

private:
    void write(const QString& value);

    std::unique_ptr<Platform::Credential_store> store_;
    mutable boost::optional<QString> known_; // empty until looked up or set
    boost::optional<QString> legacy_;        // the legacy attribute of the file read
    bool changed_ = false;                   // set, but not yet accepted by the store
};
