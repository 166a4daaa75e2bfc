#include <Kovra/SQLite/Progress_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <utility>

namespace Kovra::SQLite
{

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
    if (db.progress_guarded_)
        throw Error(SQLITE_MISUSE, "the connection already has a progress handler");
    db.progress_guarded_ = true;
    sqlite3_progress_handler(connection_, instructions > 0 ? instructions : default_instructions,
                             &Progress_guard::progress, this);
}

Progress_guard::~Progress_guard()
{
    // A connection closed meanwhile (and maybe another opened) is left alone.
    if (database_->handle() != connection_)
        return;
    database_->progress_guarded_ = false;
    database_->install_progress_handler();
}

} // namespace Kovra::SQLite
