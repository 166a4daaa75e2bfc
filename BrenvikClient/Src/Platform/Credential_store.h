#pragma once

#include <QString>

#include <boost/optional.hpp>
#include <stdexcept>

namespace Platform
{

// Thrown when the credential store cannot be reached or refuses an operation.
class Credential_store_error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The current user's protected store of secrets, keyed by a name of the program's own.
class Credential_store
{
public:
    virtual ~Credential_store() = default;

    // The secret stored under key, or an empty optional when there is none.
    // Throws Credential_store_error when the store cannot be reached.
    virtual boost::optional<QString> lookup(const QString& key) = 0;

    // Stores secret under key, replacing an earlier one; label is shown to the user by the
    // store's own tools. Throws Credential_store_error.
    virtual void store(const QString& key, const QString& label, const QString& secret) = 0;

    // Removes the secret stored under key; no secret is no error. Throws Credential_store_error.
    virtual void remove(const QString& key) = 0;
};

} // namespace Platform
