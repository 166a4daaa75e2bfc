#pragma once

namespace Kovra::SQLite
{

class Statement;

// True when [begin, end) holds no SQL statement: only white space, ';' and comments.
bool is_blank_sql(const char* begin, const char* end);

// Finalizes statement, then prepares the first statement of the UTF-8 text [begin, end)
// into it (its handle stays null when the text holds none). Returns where the rest of the
// text begins. Throws Error; the statement is then unprepared.
const char* prepare_first(Statement& statement, const char* begin, const char* end);

} // namespace Kovra::SQLite
