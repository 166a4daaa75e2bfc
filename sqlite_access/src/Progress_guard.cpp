#include <Kovra/SQLite/Progress_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <mutex>
#include <set>
#include <utility>

namespace Kovra::SQLite
{

namespace
{

std::mutex guarded_mutex;
std::set<sqlite3*> guarded_connections;

} // namespace

int Progress_guard::progress(void* guard)
{
    try
    {
        return static_cast<Progress_guard*>(guard)->interrupt_() ? 1 : 0;
    }
    catch (...)
    {
        return 1;
    }
}

Progress_guard::Progress_guard(Database& db, Interrupt interrupt, int instructions)
    : database_(&db), connection_(db.handle()), interrupt_(std::move(interrupt))
{
    if (!connection_)
        throw Error(SQLITE_MISUSE, "database is not open");
    std::lock_guard<std::mutex> lock(guarded_mutex);
    if (!guarded_connections.insert(connection_).second)
        throw Error(SQLITE_MISUSE, "the connection already has a progress handler");
    sqlite3_progress_handler(connection_, instructions > 0 ? instructions : default_instructions,
                             &Progress_guard::progress, this);
}

Progress_guard::~Progress_guard()
{
    std::lock_guard<std::mutex> lock(guarded_mutex);
    guarded_connections.erase(connection_);
    // A connection closed meanwhile (and maybe another opened) is left alone.
    if (database_->handle() == connection_)
        sqlite3_progress_handler(connection_, 0, nullptr, nullptr);
}

} // namespace Kovra::SQLite
