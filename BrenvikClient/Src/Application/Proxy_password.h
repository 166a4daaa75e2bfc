#pragma once

#include "Platform/Credential_store.h"

#include <QDomElement>
#include <QString>

#include <boost/optional.hpp>
#include <memory>

// The update proxy's password. It lives in the user's credential store, never in the options
// file; an options file of an earlier version may still carry it as the ProxyPassword attribute
// of its update element, which serves until save() moves it into the store. The store is reached
// only by value() and save(), and its failures never leave this class: the first is logged as a
// warning (later ones are not) and the password is kept in memory for the run.
class Proxy_password
{
public:
    // What set() and save() change in memory, to be put back with restore().
    struct State
    {
        boost::optional<QString> known;
        boost::optional<QString> legacy;
        bool changed = false;
    };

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
    // once the store has accepted it, removes the legacy attribute from update and returns true.
    bool save(QDomElement update);

    State state() const;
    // Puts back what state() gave; the store is not touched.
    void restore(const State& state);

private:
    void write(const QString& value);
    void warn_unreachable(const Platform::Credential_store_error& error, const char* consequence) const;

    std::unique_ptr<Platform::Credential_store> store_;
    mutable boost::optional<QString> known_; // empty until looked up or set
    boost::optional<QString> legacy_;        // the legacy attribute of the file read
    bool changed_ = false;                   // set, but not yet accepted by the store
    mutable bool warned_ = false;            // the store's failure has been logged
};
