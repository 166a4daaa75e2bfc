// The text codecs under the database access library: UTF-8 and wide text in kovra_base, the
// text binders and readers of the access library (UTF-8, and wide text bound as UTF-16) on an
// in-memory database, and the decoders of stored dates, date-times and durations.
#include "Fuzz_support.h"

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Date_time_values.h>
#include <Kovra/SQLite/Statement.h>
#include <Kovra/SQLite/Values.h>
#include <Kovra/String.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// A Unicode scalar value: at most 0x10FFFF and outside the surrogates D800–DFFF. The char32_t cast
// turns a negative signed wchar_t into a huge value that fails; 0xD800 fails and 0xFFFD passes.
bool valid_code_point(wchar_t c)
{
    return static_cast<char32_t>(c) <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

bool all_valid(const std::wstring& text)
{
    for (const wchar_t c : text)
        if (!valid_code_point(c))
            return false;
    return true;
}

// Keeps the length and swaps each invalid unit for the replacement; this is the expected decoding
// of wide text holding invalid units.
std::wstring replaced(const std::wstring& text, wchar_t replacement)
{
    std::wstring result = text;
    for (wchar_t& c : result)
        if (!valid_code_point(c))
            c = replacement;
    return result;
}

// Any bytes must decode to valid code points, and re-encoding must decode to the same wide text;
// only the wide text is compared, not the bytes.
void check_utf8(const std::string& bytes)
{
    const std::wstring wide = Kovra::String::from_utf8(bytes);
    FUZZ_CHECK(all_valid(wide));
    const std::string encoded = Kovra::String::to_utf8(wide);
    FUZZ_CHECK(Kovra::String::from_utf8(encoded) == wide);
}

void check_wide(const std::wstring& wide)
{
    // to_utf8 must write '?' for each invalid unit and keep the rest.
    FUZZ_CHECK(Kovra::String::from_utf8(Kovra::String::to_utf8(wide)) == replaced(wide, L'?'));
}

Kovra::SQLite::Database& database()
{
    // One in-memory database, opened on the first call and shared by all runs.
    static Kovra::SQLite::Database db(":memory:");
    return db;
}

// Binds the bytes as UTF-8 text and the wide text, and reads both back both ways.
void check_database(const std::string& bytes, const std::wstring& wide)
{
    Kovra::SQLite::Statement statement(database(), "SELECT ?1, ?2");
    FUZZ_CHECK(Kovra::SQLite::set_value(statement.handle, 1, bytes));
    FUZZ_CHECK(Kovra::SQLite::set_value(statement.handle, 2, wide));
    FUZZ_CHECK(statement.step());
    std::string text;
    std::wstring wide_text;
    Kovra::SQLite::get_value(statement.handle, 0, &text);
    // Text bound as UTF-8 reads back as the same bytes, even when they are not valid UTF-8.
    FUZZ_CHECK(text == bytes);
    Kovra::SQLite::get_value(statement.handle, 0, &wide_text);
    FUZZ_CHECK(all_valid(wide_text));
    FUZZ_CHECK(wide_text == Kovra::String::from_utf8(bytes));
    Kovra::SQLite::get_value(statement.handle, 1, &wide_text);
    // Wide text bound as UTF-16 reads back with U+FFFD for invalid units, unlike the '?' of
    // to_utf8.
    FUZZ_CHECK(wide_text == replaced(wide, 0xFFFD));
    Kovra::SQLite::get_value(statement.handle, 1, &text);
    FUZZ_CHECK(Kovra::String::from_utf8(text) == replaced(wide, 0xFFFD));
}

void check_stored_times(long long stored)
{
    using namespace Kovra::SQLite;
    const auto date = decode_date(stored);
    // Decoding, encoding and decoding again must give the same value, unless the first decode gave
    // the not-a-date special value.
    FUZZ_CHECK(decode_date(encode_date(date)) == date || date.is_not_a_date());
    const auto date_time = decode_date_time(stored);
    FUZZ_CHECK(decode_date_time(encode_date_time(date_time)) == date_time || date_time.is_not_a_date_time());
    const auto duration = decode_duration(stored);
    FUZZ_CHECK(decode_duration(encode_duration(duration)) == duration || duration.is_not_a_date_time());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    check_utf8(bytes);

    // The input read as wchar_t units, dropping trailing bytes that fill no whole unit; with a
    // 4-byte wchar_t, 10 bytes give 2 units.
    std::wstring wide(size / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(wchar_t));
    check_wide(wide);

    check_database(bytes, wide);

    long long stored = 0;
    // Takes at most the first sizeof(long long) bytes; for a shorter input the remaining bytes
    // stay zero.
    std::memcpy(&stored, data, std::min(size, sizeof stored));
    check_stored_times(stored);
    return 0;
}
