#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

namespace Brenvik::Testing
{

// The exception of type Error that action throws, or nothing when it throws none; exceptions of
// other types pass on.
template <typename Error, typename Action> std::optional<Error> thrown(Action&& action)
{
    try
    {
        std::forward<Action>(action)();
    }
    catch (const Error& error)
    {
        return error;
    }
    return std::nullopt;
}

// The what() of the Error that action throws; "no error" when it throws none.
template <typename Error, typename Action> std::string error_message(Action&& action)
{
    const std::optional<Error> error = thrown<Error>(std::forward<Action>(action));
    return error ? error->what() : "no error";
}

// Matchers of an error with code() and what(), for
// EXPECT_THAT([&] { ... }, ::testing::Throws<Error>(with_code(21))). A message is a text the
// what() equals or a matcher of std::string (::testing::HasSubstr("...")).
MATCHER_P(with_code, code,
          std::string(negation ? "hasn't code " : "has code ") + ::testing::PrintToString(code))
{
    *result_listener << "has code " << ::testing::PrintToString(arg.code()) << " (" << arg.what() << ")";
    return arg.code() == code;
}

MATCHER_P(with_message, message,
          std::string(negation ? "hasn't a message that " : "has a message that ") +
              ::testing::DescribeMatcher<std::string>(message))
{
    *result_listener << "has the message " << ::testing::PrintToString(std::string(arg.what()));
    return ::testing::Value(std::string(arg.what()), message);
}

template <typename Code, typename Message>
auto with_code_and_message(const Code& code, const Message& message)
{
    return ::testing::AllOf(with_code(code), with_message(message));
}

} // namespace Brenvik::Testing
