#include "Wide_text.h"

namespace Kovra::SQLite
{

namespace
{

constexpr char32_t replacement = 0xFFFD;

bool is_high_surrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool is_low_surrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::u16string to_utf16(const std::wstring& text)
{
    static_assert(sizeof(wchar_t) == 4, "std::wstring holds UTF-32 on this platform");
    std::u16string result;
    result.reserve(text.size());
    for (const wchar_t w : text)
    {
        char32_t c = static_cast<char32_t>(w);
        if (c > 0x10FFFF || is_high_surrogate(c) || is_low_surrogate(c))
            c = replacement;
        if (c < 0x10000)
        {
            result.push_back(static_cast<char16_t>(c));
        }
        else
        {
            c -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return result;
}

} // namespace Kovra::SQLite
