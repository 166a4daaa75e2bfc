/*
 * Checks that the secret-service credential store raises its own error type when no session bus
 * can be reached. The fixture points the bus address variable at a socket path that does not exist
 * before each case, and afterwards puts back the earlier value or unsets the variable. With that
 * in place, lookup, store and remove are each expected to throw.
 */
#include "Platform/Secret_service_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{

// Points the session bus address nowhere for the lifetime of a case.
class Secret_service_store_without_bus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keeps any address already set so that TearDown can restore it; when none was set,
        // previous stays empty and TearDown removes the variable instead of leaving the test path
        // behind.
        if (const char* address = std::getenv(variable))
            previous = address;
        setenv(variable, "unix:path=/nonexistent/brenvik-test-bus", 1);
    }
    void TearDown() override
    {
        if (previous)
            setenv(variable, previous->c_str(), 1);
        else
            unsetenv(variable);
    }

private:
    static constexpr const char* variable = "DBUS_SESSION_BUS_ADDRESS";
    std::optional<std::string> previous;
};

TEST_F(Secret_service_store_without_bus, every_operation_throws_the_store_error)
{
    Platform::Secret_service_store store;
    EXPECT_THROW(store.lookup(QStringLiteral("Brenvik/Test")), Platform::Credential_store_error);
    EXPECT_THROW(
        store.store(QStringLiteral("Brenvik/Test"), QStringLiteral("label"), QStringLiteral("secret")),
        Platform::Credential_store_error);
    EXPECT_THROW(store.remove(QStringLiteral("Brenvik/Test")), Platform::Credential_store_error);
}

} // namespace
