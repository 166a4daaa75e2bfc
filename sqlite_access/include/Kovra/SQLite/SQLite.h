#pragma once

// The whole database access library.
#include <Kovra/SQLite/Bind.h>
#include <Kovra/SQLite/Columns.h>
#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Date_time_values.h>
#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Execute.h>
#include <Kovra/SQLite/Growth_guard.h>
#include <Kovra/SQLite/Hardening.h>
#include <Kovra/SQLite/Heap_limit_guard.h>
#include <Kovra/SQLite/Limits_guard.h>
#include <Kovra/SQLite/Optional.h>
#include <Kovra/SQLite/Outside_sql.h>
#include <Kovra/SQLite/Progress_guard.h>
#include <Kovra/SQLite/Read.h>
#include <Kovra/SQLite/Statement.h>
#include <Kovra/SQLite/Step.h>
#include <Kovra/SQLite/Temp_store_guard.h>
#include <Kovra/SQLite/Transaction.h>
#include <Kovra/SQLite/Transaction_guard.h>
#include <Kovra/SQLite/Values.h>
