#pragma once

namespace Platform
{

// Asks for the Russian keyboard layout. On Linux the layout is the desktop session's setting,
// so this only logs one debug line.
void load_russian_keyboard_layout();

} // namespace Platform
