#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <functional>
#include <limits>
#include <sstream>
#include <vector>

namespace
{

namespace greg = boost::gregorian;
namespace pt = boost::posix_time;
using namespace Kovra::SQLite;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

using Blob = std::vector<unsigned char>;

// Values compare by their printed form, so that the special dates and times (which never
// equal themselves) compare too.
template <typename T> std::string printed(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string printed(const std::string& value)
{
    return "\"" + value + "\" (" + std::to_string(value.size()) + " bytes)";
}

std::string printed(const std::wstring& value)
{
    std::string codes;
    for (const wchar_t c : value)
        codes += "U+" + std::to_string(static_cast<unsigned long>(c)) + " ";
    return codes;
}

std::string printed(const Blob& value)
{
    std::string bytes;
    for (const unsigned char byte : value)
        bytes += std::to_string(byte) + " ";
    return "[" + bytes + "]";
}

class Sqlite_values : public Temporary_database
{
public:
    Sqlite_values() { step(db, "CREATE TABLE v(value)"); }

    // Binds value into the untyped column, then reads it back as R.
    template <typename T, typename R = T> R round_trip(const T& value)
    {
        step(db, "DELETE FROM v");
        Statement insert(db, "INSERT INTO v VALUES(?)");
        EXPECT_TRUE(set_value(insert.handle, 1, value));
        EXPECT_FALSE(insert.step());
        Statement select(db, "SELECT value FROM v");
        EXPECT_TRUE(select.step());
        R read{};
        EXPECT_TRUE(get_value(select.handle, 0, &read));
        return read;
    }

    // How SQLite stores the column: its type, then the hex bytes of text or blob or the
    // literal of a number.
    std::string stored()
    {
        return query_text("SELECT typeof(value) || ':' || CASE WHEN typeof(value) IN ('text', 'blob') "
                          "THEN hex(value) ELSE quote(value) END FROM v");
    }
};

struct Round_trip_case
{
    std::string name;
    std::string stored;
    // Binds, reads back and returns the printed value given and the printed value read.
    std::function<std::pair<std::string, std::string>(Sqlite_values&)> run;
};

void PrintTo(const Round_trip_case& param, std::ostream* out)
{
    *out << param.name;
}

class Sqlite_round_trip : public Sqlite_values, public ::testing::WithParamInterface<Round_trip_case>
{
public:
    template <typename T, typename R>
    static Round_trip_case make(std::string name, T value, std::string stored, R expected)
    {
        return {std::move(name), std::move(stored), [=](Sqlite_values& test) {
                    return std::make_pair(printed(expected), printed(test.round_trip<T, R>(value)));
                }};
    }

    template <typename T> static Round_trip_case make(std::string name, T value, std::string stored)
    {
        return make<T, T>(std::move(name), value, std::move(stored), value);
    }
};

TEST_P(Sqlite_round_trip, stores_and_reads_back)
{
    const auto [given, read] = GetParam().run(*this);
    EXPECT_EQ(given, read);
    EXPECT_EQ(stored(), GetParam().stored);
}

const greg::date jan_1_2000(2000, 1, 1);

INSTANTIATE_TEST_SUITE_P(
    Every_type, Sqlite_round_trip,
    ::testing::Values(
        Sqlite_round_trip::make<boost::none_t, std::string>("none_as_null", boost::none, "null:NULL", ""),
        Sqlite_round_trip::make<std::string>("text_with_embedded_nul", std::string("abc\0d", 5),
                                             "text:6162630064"),
        Sqlite_round_trip::make<std::string>("empty_text", "", "text:"),
        Sqlite_round_trip::make<std::string>("non_ascii_text", "Z\xC3\xBCrich", "text:5AC3BC72696368"),
        Sqlite_round_trip::make<const char*, std::string>("text_pointer", "abc", "text:616263", "abc"),
        Sqlite_round_trip::make<std::wstring>("wide_non_ascii_text", L"Z\u00FCrich", "text:5AC3BC72696368"),
        Sqlite_round_trip::make<std::wstring>("wide_non_bmp_text", L"a\U0001D11Eb", "text:61F09D849E62"),
        Sqlite_round_trip::make<std::wstring>("wide_text_starting_like_byte_order_marks",
                                              std::wstring{wchar_t(0xFEFF), wchar_t(0xFFFE), L'a'},
                                              "text:EFBBBFEFBFBE61"),
        Sqlite_round_trip::make<std::string, std::wstring>("utf8_noncharacters_read_as_wide_text",
                                                           "\xEF\xBF\xBE\xEF\xBF\xBF", "text:EFBFBEEFBFBF",
                                                           std::wstring{wchar_t(0xFFFE), wchar_t(0xFFFF)}),
        Sqlite_round_trip::make<std::wstring>("wide_text_with_embedded_nul", std::wstring(L"a\0b", 3),
                                              "text:610062"),
        Sqlite_round_trip::make<Blob>("empty_blob", Blob{}, "blob:"),
        Sqlite_round_trip::make<Blob>("blob", Blob{0, 1, 255}, "blob:0001FF"),
        Sqlite_round_trip::make<double>("double", 1.5, "real:1.5"),
        Sqlite_round_trip::make<double>("large_double", 1e300, "real:1.0e+300"),
        Sqlite_round_trip::make<float>("float", -2.25f, "real:-2.25"),
        Sqlite_round_trip::make<long double>("long_double", 0.5L, "real:0.5"),
        Sqlite_round_trip::make<long long>("int64_max", std::numeric_limits<long long>::max(),
                                           "integer:9223372036854775807"),
        Sqlite_round_trip::make<long long>("int64_min", std::numeric_limits<long long>::min(),
                                           "integer:-9223372036854775808"),
        Sqlite_round_trip::make<unsigned long long>("uint64_max",
                                                    std::numeric_limits<unsigned long long>::max(),
                                                    "integer:-1"),
        Sqlite_round_trip::make<long>("long_max", std::numeric_limits<long>::max(),
                                      "integer:9223372036854775807"),
        Sqlite_round_trip::make<long>("long_min", std::numeric_limits<long>::min(),
                                      "integer:-9223372036854775808"),
        Sqlite_round_trip::make<unsigned long>("unsigned_long_32_bit_max", 4294967295ul,
                                               "integer:4294967295"),
        Sqlite_round_trip::make<unsigned long>("unsigned_long_max", std::numeric_limits<unsigned long>::max(),
                                               "integer:-1"),
        Sqlite_round_trip::make<int>("int_min", std::numeric_limits<int>::min(), "integer:-2147483648"),
        Sqlite_round_trip::make<unsigned int>("unsigned_int_max", 4294967295u, "integer:-1"),
        Sqlite_round_trip::make<short>("short_min", std::numeric_limits<short>::min(), "integer:-32768"),
        Sqlite_round_trip::make<unsigned short>("unsigned_short_max", 65535, "integer:65535"),
        Sqlite_round_trip::make<char>("char", static_cast<char>(-5), "integer:-5"),
        Sqlite_round_trip::make<signed char>("signed_char_min", -128, "integer:-128"),
        Sqlite_round_trip::make<unsigned char>("unsigned_char_max", 255, "integer:255"),
        Sqlite_round_trip::make<wchar_t>("wchar_non_bmp", L'\U0001D11E', "integer:119070"),
        Sqlite_round_trip::make<bool>("bool_true", true, "integer:1"),
        Sqlite_round_trip::make<bool>("bool_false", false, "integer:0"),
        Sqlite_round_trip::make<greg::date>("date_2000_01_01", jan_1_2000, "integer:2451545"),
        Sqlite_round_trip::make<greg::date>("first_date", greg::date(1400, 1, 1), "integer:2232400"),
        Sqlite_round_trip::make<greg::date>("last_date", greg::date(9999, 12, 31), "integer:5373484"),
        Sqlite_round_trip::make<greg::date>("date_minus_infinity", greg::date(greg::neg_infin), "integer:0"),
        Sqlite_round_trip::make<greg::date>("not_a_date", greg::date(greg::not_a_date_time),
                                            "integer:4294967294"),
        Sqlite_round_trip::make<greg::date>("date_plus_infinity", greg::date(greg::pos_infin),
                                            "integer:4294967295"),
        Sqlite_round_trip::make<pt::ptime>("date_time_noon", pt::ptime(jan_1_2000, pt::hours(12)),
                                           "integer:211813531200000000"),
        Sqlite_round_trip::make<pt::ptime>("date_time_microseconds",
                                           pt::ptime(greg::date(2014, 3, 8),
                                                     pt::duration_from_string("10:15:30.123456")),
                                           "integer:212261076930123456"),
        Sqlite_round_trip::make<pt::ptime>("not_a_date_time", pt::ptime(pt::not_a_date_time),
                                           "integer:9223372036854775806"),
        Sqlite_round_trip::make<pt::ptime>("date_time_plus_infinity", pt::ptime(pt::pos_infin),
                                           "integer:9223372036854775807"),
        Sqlite_round_trip::make<pt::ptime>("date_time_minus_infinity", pt::ptime(pt::neg_infin),
                                           "integer:-9223372036854775808"),
        Sqlite_round_trip::make<pt::time_duration>("duration", pt::minutes(1) + pt::milliseconds(23400),
                                                   "integer:83400000"),
        Sqlite_round_trip::make<pt::time_duration>("negative_duration", -pt::milliseconds(1500),
                                                   "integer:-1500000"),
        Sqlite_round_trip::make<pt::time_duration>("zero_duration", pt::time_duration(), "integer:0"),
        Sqlite_round_trip::make<pt::time_duration>("duration_plus_infinity", pt::time_duration(pt::pos_infin),
                                                   "integer:9223372036854775807")),
    [](const ::testing::TestParamInfo<Round_trip_case>& info) { return info.param.name; });

TEST_F(Sqlite_values, null_reads_as_empty_or_zero_and_leaves_optionals_empty)
{
    step(db, "INSERT INTO v VALUES(NULL)");
    Statement select(db, "SELECT value FROM v");
    ASSERT_TRUE(select.step());
    EXPECT_EQ(sqlite3_column_type_wrapper(select.handle, 0), SQLITE_NULL_WRAPPER);

    std::string text = "old";
    Blob blob{1};
    int number = 7;
    greg::date date;
    get_value(select.handle, 0, &text);
    get_value(select.handle, 0, &blob);
    get_value(select.handle, 0, &number);
    get_value(select.handle, 0, &date);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(blob.empty());
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(date.is_neg_infinity());

    boost::optional<std::string> optional_text = std::string("old");
    boost::optional<int> optional_number = 7;
    get_optional(select.handle, 0, &optional_text);
    get_optional(select.handle, 0, &optional_number);
    EXPECT_FALSE(optional_text);
    EXPECT_FALSE(optional_number);
}

TEST_F(Sqlite_values, optional_reads_and_binds_present_values)
{
    Statement insert(db, "INSERT INTO v VALUES(?)");
    ASSERT_TRUE(set_optional(insert.handle, 1, boost::optional<pt::time_duration>(pt::seconds(3))));
    insert.step();
    Step again(insert);
    ASSERT_TRUE(set_optional(insert.handle, 1, boost::optional<pt::time_duration>()));
    again();

    Statement select(db, "SELECT value FROM v ORDER BY rowid");
    std::vector<boost::optional<pt::time_duration>> read;
    while (select.step())
        get_optional(select.handle, 0, &read.emplace_back());
    ASSERT_EQ(read.size(), 2u);
    ASSERT_TRUE(read[0]);
    EXPECT_EQ(*read[0], pt::seconds(3));
    EXPECT_FALSE(read[1]);
}

TEST(Sqlite_stored_forms, decode_keeps_low_32_bits_of_dates_and_rejects_what_boost_cannot_hold)
{
    EXPECT_EQ(decode_date((1LL << 32) + 2451545), greg::date(2000, 1, 1));
    EXPECT_TRUE(decode_date(5).is_not_a_date());
    EXPECT_TRUE(decode_date(5373485).is_not_a_date());
    EXPECT_TRUE(decode_date_time(0).is_not_a_date_time());
    EXPECT_EQ(decode_date_time(2451545LL * 86400000000LL - 1),
              pt::ptime(greg::date(1999, 12, 31), pt::microseconds(86399999999LL)));
    EXPECT_EQ(encode_date_time(pt::ptime(jan_1_2000, pt::hours(36))), 211813531200000000LL + 86400000000LL);
    EXPECT_TRUE(decode_duration(9223372036854775806LL).is_not_a_date_time());
    EXPECT_TRUE(decode_duration(std::numeric_limits<long long>::min()).is_neg_infinity());
}

TEST_F(Sqlite_values, binding_outside_the_parameters_fails_with_the_range_error)
{
    Statement insert(db, "INSERT INTO v VALUES(?)");
    EXPECT_FALSE(set_value(insert.handle, 2, 1));
    EXPECT_FALSE(set_value(insert.handle, 0, std::string("x")));
    EXPECT_THAT([&] { throw_error(db); },
                Throws<Error>(with_code_and_message(25, "column index out of range")));
    EXPECT_EQ(sqlite3_bind_null_wrapper(insert.handle, 1), SQLITE_OK_WRAPPER);
}

TEST_F(Sqlite_values, positions_by_name)
{
    Statement select(db, "SELECT 1 AS first, 2 AS Second, 3 AS first WHERE :race_id IS NULL OR ?2");
    int position = -1;
    EXPECT_TRUE(get_col_pos(select.handle, "first", &position));
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(get_col_pos(select.handle, "Second", &position));
    EXPECT_EQ(position, 1);
    position = -1;
    EXPECT_FALSE(get_col_pos(select.handle, "second", &position));
    EXPECT_EQ(position, -1);

    EXPECT_TRUE(get_par_pos(select.handle, ":race_id", &position));
    EXPECT_EQ(position, 1);
    position = -1;
    EXPECT_FALSE(get_par_pos(select.handle, ":athlete_id", &position));
    EXPECT_EQ(position, 0);
}

struct Invalid_utf8
{
    std::string name;
    std::string hex;
    std::wstring expected;
};

void PrintTo(const Invalid_utf8& param, std::ostream* out)
{
    *out << param.name;
}

class Sqlite_invalid_utf8 : public Sqlite_values, public ::testing::WithParamInterface<Invalid_utf8>
{
};

TEST_P(Sqlite_invalid_utf8, reads_as_wide_text_with_replacement_characters)
{
    step(db, "INSERT INTO v VALUES(CAST(x'" + GetParam().hex + "' AS TEXT))");
    Statement select(db, "SELECT value FROM v");
    ASSERT_TRUE(select.step());
    std::wstring read;
    get_value(select.handle, 0, &read);
    EXPECT_EQ(printed(read), printed(GetParam().expected));
}

const std::wstring replacement(1, L'\uFFFD');

INSTANTIATE_TEST_SUITE_P(
    Sequences, Sqlite_invalid_utf8,
    ::testing::Values(Invalid_utf8{"above_the_last_code_point", "F4908080", std::wstring(4, L'\uFFFD')},
                      Invalid_utf8{"stray_continuation_byte", "618062", L"a" + replacement + L"b"},
                      Invalid_utf8{"truncated_sequence", "61E282", L"a" + std::wstring(2, L'\uFFFD')},
                      Invalid_utf8{"encoded_surrogate", "EDA080", std::wstring(3, L'\uFFFD')},
                      Invalid_utf8{"overlong_slash", "C0AF", std::wstring(2, L'\uFFFD')},
                      Invalid_utf8{"valid_after_invalid", "FFC3A9", replacement + L"\u00E9"}),
    [](const ::testing::TestParamInfo<Invalid_utf8>& info) { return info.param.name; });

} // namespace
