#include <Kovra/SQLite/Growth_guard.h>

#include "Pragma_value.h"

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace Kovra::SQLite
{

Growth_guard::Growth_guard(Database& db, std::uint64_t bytes) : database_(&db), connection_(db.handle())
{
    if (!connection_)
        throw Error(SQLITE_MISUSE, "database is not open");
    previous_ = pragma_value(db, "max_page_count");
    const auto page_size = static_cast<std::uint64_t>(std::max(pragma_value(db, "page_size"), 1LL));
    const long long pages = pragma_value(db, "page_count");
    const auto room = static_cast<std::uint64_t>(std::max(previous_ - pages, 0LL));
    const auto growth = static_cast<long long>(std::min(bytes / page_size, room));
    pragma_value(db, "max_page_count = " + std::to_string(pages + growth));
}

Growth_guard::~Growth_guard()
{
    // A connection closed meanwhile (and maybe another opened) is left alone.
    if (database_->handle() != connection_)
        return;
    try
    {
        pragma_value(*database_, "max_page_count = " + std::to_string(previous_));
    }
    catch (const Error&)
    {
        // The bound stays lower; the connection keeps working within it.
    }
}

} // namespace Kovra::SQLite
