/*
 * Runs SQL text on a database. step prepares and runs each statement of a text in turn, one
 * Statement reused for all. read loads a file, cuts it at each semicolon and runs each trimmed
 * piece through step.
 */
#include <Kovra/SQLite/Execute.h>

#include "Sql_text.h"

#include <Kovra/Filesystem.h>
#include <Kovra/SQLite/Statement.h>

#include <string_view>
#include <vector>

namespace Kovra::SQLite
{

namespace
{

// White space as the default std::locale classifies it.
bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

// Each statement is stepped once only. The result is that of the last statement run, true when it
// produced a row, and false when the text holds none.
bool step(Database& db, const std::string& sql)
{
    Statement statement(db);
    const char* end = sql.data() + sql.size();
    bool result = false;
    for (const char* rest = sql.data(); !is_blank_sql(rest, end);)
    {
        const char* next = prepare_first(statement, rest, end);
        // When nothing was prepared and the position did not move, the loop stops instead of
        // spinning on the same text.
        if (statement.handle)
            result = statement.step();
        else if (next == rest)
            break;
        rest = next;
    }
    return result;
}

void read(Database& db, const boost::filesystem::path& path)
{
    std::vector<char> bytes;
    Kovra::Filesystem::load_file(path, &bytes);
    std::string_view text(bytes.data(), bytes.size());
    while (!text.empty())
    {
        // The cut is made at every ';' character. Example: "a; ;b" runs "a" and "b", because the
        // blank middle piece is skipped, and a final piece without ';' still runs.
        const std::size_t semicolon = text.find(';');
        const std::string_view piece = trimmed(text.substr(0, semicolon));
        if (!piece.empty())
            step(db, std::string(piece));
        if (semicolon == std::string_view::npos)
            break;
        text.remove_prefix(semicolon + 1);
    }
}

} // namespace Kovra::SQLite
