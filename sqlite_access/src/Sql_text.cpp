#include "Sql_text.h"

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Statement.h>

#include <sqlite3.h>

#include <climits>
#include <cstring>

namespace Kovra::SQLite
{

namespace
{

// White space as SQLite's tokenizer knows it.
bool is_sql_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool starts_with(const char* p, const char* end, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    return static_cast<std::size_t>(end - p) >= length && std::memcmp(p, prefix, length) == 0;
}

// Skips one run of white space, ';' or one comment; returns p when there is none.
const char* skip_filler(const char* p, const char* end)
{
    if (is_sql_space(*p) || *p == ';')
        return p + 1;
    if (starts_with(p, end, "--"))
    {
        const void* newline = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        return newline ? static_cast<const char*>(newline) + 1 : end;
    }
    if (starts_with(p, end, "/*"))
    {
        for (const char* q = p + 2; q + 1 < end; ++q)
            if (q[0] == '*' && q[1] == '/')
                return q + 2;
        return end; // SQLite accepts a comment left open at the end of the text.
    }
    return p;
}

} // namespace

bool is_blank_sql(const char* begin, const char* end)
{
    const char* p = begin;
    while (p < end)
    {
        const char* next = skip_filler(p, end);
        if (next == p)
            return false;
        p = next;
    }
    return true;
}

const char* prepare_first(Statement& statement, const char* begin, const char* end)
{
    statement.finalize();
    Database& db = *statement.database;
    if (!db.is_open())
        throw_error(db);
    if (end - begin > INT_MAX)
        throw Error(SQLITE_TOOBIG, "SQL text is too long");
    // SQLite would stop reading at a NUL byte and drop the rest unseen.
    if (std::memchr(begin, '\0', static_cast<std::size_t>(end - begin)))
        throw Error(SQLITE_ERROR, "the SQL text holds a NUL byte");
    const char* tail = nullptr;
    const int result =
        sqlite3_prepare_v2(db.handle(), begin, static_cast<int>(end - begin), &statement.handle, &tail);
    if (result != SQLITE_OK)
    {
        statement.finalize();
        throw_error(db);
    }
    return tail ? tail : end;
}

} // namespace Kovra::SQLite
