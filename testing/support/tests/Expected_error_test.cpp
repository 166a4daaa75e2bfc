#include <Brenvik/Testing/Expected_error.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using Brenvik::Testing::error_message;
using Brenvik::Testing::thrown;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using Brenvik::Testing::with_message;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Throws;

class Coded_error : public std::runtime_error
{
public:
    Coded_error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

TEST(Expected_error, thrown_gives_the_error_of_the_asked_type_only)
{
    const auto error = thrown<Coded_error>([] { throw Coded_error(7, "seven"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), 7);
    EXPECT_FALSE(thrown<Coded_error>([] {}));
    EXPECT_THROW(thrown<Coded_error>([] { throw std::logic_error("other"); }), std::logic_error);
}

TEST(Expected_error, error_message_is_what_was_thrown_or_no_error)
{
    EXPECT_EQ(error_message<std::runtime_error>([] { throw Coded_error(1, "broken"); }), "broken");
    EXPECT_EQ(error_message<std::runtime_error>([] {}), "no error");
}

TEST(Expected_error, matchers_check_code_and_message)
{
    const auto throws_seven = [] { throw Coded_error(7, "seven"); };
    EXPECT_THAT(throws_seven, Throws<Coded_error>(with_code(7)));
    EXPECT_THAT(throws_seven, Throws<Coded_error>(Not(with_code(8))));
    EXPECT_THAT(throws_seven, Throws<Coded_error>(with_code_and_message(7, "seven")));
    EXPECT_THAT(throws_seven, Throws<Coded_error>(Not(with_code_and_message(7, "eight"))));
    EXPECT_THAT(throws_seven, Throws<Coded_error>(Not(with_code_and_message(8, "seven"))));
    EXPECT_THAT(throws_seven, Throws<Coded_error>(with_message(HasSubstr("eve"))));
    EXPECT_THAT(throws_seven, Throws<Coded_error>(Not(with_message("seve"))));
    EXPECT_THAT([] {}, Not(Throws<Coded_error>(with_code(7))));
}

} // namespace
