#pragma once

#include <chrono>

namespace BrenvikLib
{

// How long a statement on one of the program's connections to the results database waits for a
// lock that another connection holds (an update installing, another program writing) before it
// fails with Kovra::SQLite::Error 5 (busy).
inline constexpr std::chrono::seconds busy_timeout{5};

} // namespace BrenvikLib
