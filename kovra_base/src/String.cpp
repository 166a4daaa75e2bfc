/*
 * Converts between UTF-8 and wide text by hand, one code point at a time. to_utf8 joins UTF-16
 * surrogate pairs where wchar_t has two bytes, then encodes each valid code point and writes '?'
 * for any other. from_utf8 decodes with next_code_point, which yields U+FFFD and moves past one
 * byte on any bad sequence, and splits code points above U+FFFF into surrogate pairs when wchar_t
 * holds UTF-16.
 */
#include "Kovra/String.h"

namespace Kovra::String
{
namespace
{

bool valid_code_point(char32_t c)
{
    // Surrogates D800 to DFFF are only halves of UTF-16 pairs, never code points of their own.
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        // Example: U+1F600 gives F0, 9F, 98, 80.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one UTF-8 sequence starting at text[i]; advances i past what was consumed.
// Returns U+FFFD for an invalid or truncated sequence (one byte consumed).
char32_t next_code_point(const std::string& text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
    {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    }
    else
    {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text counts as one bad byte; each byte after it is then
    // read again on its own.
    if (i + length > text.size())
    {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k)
    {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if ((byte & 0xC0) != 0x80)
        {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the two-byte minimum 0x80, so it gives
    // U+FFFD; so do surrogates and values above U+10FFFF.
    if (c < minimum || !valid_code_point(c))
    {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return c;
}

} // namespace

std::string to_utf8(const std::wstring& text)
{
    std::string out;
    // Reserves one byte per wide unit, enough for ASCII text; longer encodings grow the string.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(wchar_t) == 2)
        {
            // UTF-16: join a surrogate pair.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size())
            {
                const auto low = static_cast<char32_t>(text[i + 1]);
                if (low >= 0xDC00 && low <= 0xDFFF)
                {
                    // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        if (valid_code_point(c))
            append_utf8(out, c);
        else
            out += '?';
    }
    return out;
}

std::wstring from_utf8(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const char32_t c = next_code_point(text, i);
        if constexpr (sizeof(wchar_t) == 2)
        {
            if (c >= 0x10000)
            {
                out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
                out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
                continue;
            }
        }
        out += static_cast<wchar_t>(c);
    }
    return out;
}

} // namespace Kovra::String
