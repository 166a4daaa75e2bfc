#include <Kovra/SQLite/Statement.h>

#include "Sql_text.h"

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

namespace Kovra::SQLite
{

Statement::Statement(Database& db) : database(&db), handle(nullptr) {}

Statement::Statement(Database& db, const std::string& sql) : database(&db), handle(nullptr)
{
    prepare(sql);
}

Statement::~Statement()
{
    finalize();
}

void Statement::prepare(const std::string& sql)
{
    const char* end = sql.data() + sql.size();
    const char* tail = prepare_first(*this, sql.data(), end);
    if (!is_blank_sql(tail, end))
    {
        finalize();
        throw Error(SQLITE_ERROR, "the SQL text holds more than one statement");
    }
}

bool Statement::step()
{
    require_prepared();
    if (!sqlite3_stmt_busy(handle))
        started_ = std::chrono::steady_clock::now();
    const auto previous = database->begin_step(started_);
    const int result = sqlite3_step(handle);
    const bool stopped_at_deadline = database->end_step(previous);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    if (stopped_at_deadline && (result & 0xff) == SQLITE_INTERRUPT)
        throw Time_limit_error(database->statement_time_limit());
    throw_error(*database);
}

void Statement::reset() noexcept
{
    if (handle)
        sqlite3_reset(handle);
}

void Statement::finalize() noexcept
{
    if (!handle)
        return;
    sqlite3_finalize(handle);
    handle = nullptr;
}

void Statement::require_prepared() const
{
    if (!handle)
        throw Error(SQLITE_MISUSE, "statement is not prepared");
}

} // namespace Kovra::SQLite
