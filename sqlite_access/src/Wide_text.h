#pragma once

#include <string>

namespace Kovra::SQLite
{

// Conversions between std::wstring (UTF-32 here) and SQLite's UTF-16. A lone surrogate,
// or a code point above U+10FFFF, becomes U+FFFD.
std::u16string to_utf16(const std::wstring& text);
std::wstring from_utf16(const char16_t* text, std::size_t length);

} // namespace Kovra::SQLite
