#include "Sqlite_alone.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace
{

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* handle, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(handle));
    return Statement(statement, sqlite3_finalize);
}

} // namespace

Sqlite_alone::Sqlite_alone(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        const std::string message = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
        sqlite3_close_v2(handle_);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
}

Sqlite_alone::~Sqlite_alone()
{
    sqlite3_close_v2(handle_);
}

std::int64_t Sqlite_alone::run(const std::string& sql, boost::optional<int> parameter)
{
    Statement statement = prepare(handle_, sql);
    if (parameter && sqlite3_bind_int(statement.get(), 1, *parameter) != SQLITE_OK)
        throw std::runtime_error(std::string("bind failed: ") + sqlite3_errmsg(handle_));
    const int columns = sqlite3_column_count(statement.get());
    std::int64_t rows = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
    {
        ++rows;
        for (int column = 0; column < columns; ++column)
        {
            switch (sqlite3_column_type(statement.get(), column))
            {
            case SQLITE_INTEGER:
                sum_ += static_cast<std::uint64_t>(sqlite3_column_int64(statement.get(), column));
                break;
            case SQLITE_FLOAT:
                sum_ += static_cast<std::uint64_t>(sqlite3_column_double(statement.get(), column));
                break;
            case SQLITE_TEXT:
            {
                const unsigned char* text = sqlite3_column_text(statement.get(), column);
                const int bytes = sqlite3_column_bytes(statement.get(), column);
                sum_ += static_cast<std::uint64_t>(bytes) + (bytes > 0 ? text[0] : 0);
                break;
            }
            case SQLITE_BLOB:
                sum_ += static_cast<std::uint64_t>(sqlite3_column_bytes(statement.get(), column));
                break;
            default:
                break;
            }
        }
    }
    if (result != SQLITE_DONE)
        throw std::runtime_error(std::string("step failed: ") + sqlite3_errmsg(handle_));
    return rows;
}

std::vector<int> Sqlite_alone::ints(const std::string& sql)
{
    Statement statement = prepare(handle_, sql);
    std::vector<int> values;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        values.push_back(sqlite3_column_int(statement.get(), 0));
    if (result != SQLITE_DONE)
        throw std::runtime_error(std::string("step failed: ") + sqlite3_errmsg(handle_));
    return values;
}
