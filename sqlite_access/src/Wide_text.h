#pragma once

#include <string>

namespace Kovra::SQLite
{

// The UTF-16 form of std::wstring (UTF-32 here) that SQLite takes. A lone surrogate, or a code
// point above U+10FFFF, becomes U+FFFD.
std::u16string to_utf16(const std::wstring& text);

} // namespace Kovra::SQLite
