#include "Generator_options.h"

#include <gtest/gtest.h>

namespace
{

using Brenvik::Generator::Database_size;
using Brenvik::Generator::parse_command_line;
using Brenvik::Generator::Usage_error;

TEST(Generator_options, defaults_to_a_demo_database_with_seed_2014)
{
    const auto options = parse_command_line({});
    EXPECT_EQ(options.size, Database_size::demo);
    EXPECT_EQ(options.seed, 2014u);
    EXPECT_FALSE(options.force);
    EXPECT_EQ(output_path(options), "Brenvik_demo.db");
}

TEST(Generator_options, reads_every_option)
{
    const auto options = parse_command_line(
        {"--size", "full", "--seed", "18446744073709551615", "--output", "x/Ü.db", "--force"});
    EXPECT_EQ(options.size, Database_size::full);
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_TRUE(options.force);
    EXPECT_EQ(output_path(options), "x/Ü.db");
    EXPECT_EQ(output_path(parse_command_line({"--size", "full"})), "Brenvik_full.db");
    EXPECT_TRUE(parse_command_line({"--help"}).help);
}

TEST(Generator_options, rejects_what_it_cannot_read)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--size"},        {"--size", "huge"}, {"--seed", "-1"},
        {"--seed", "12a"}, {"--seed", ""},     {"--seed", "99999999999999999999"},
        {"--output"},      {"--output", ""},   {"--frobnicate"},
        {"demo.db"},
    };
    for (const auto& arguments : cases)
        EXPECT_THROW(parse_command_line(arguments), Usage_error) << arguments.front();
}

} // namespace
