#pragma once

#include <Kovra/String.h>

#include <iomanip>
#include <sstream>
#include <string>

namespace Kovra::String
{

// The value written to a wide stream with default formatting.
// Throws To_str_error when the stream fails.
template <typename T> std::wstring to_str(const T& value)
{
    std::wostringstream stream;
    stream << value;
    if (stream.fail())
        throw To_str_error();
    return stream.str();
}

// The value right-aligned in at least width characters, padded on the left with fill.
// Throws To_str_error when the stream fails.
template <typename T> std::wstring to_str(const T& value, wchar_t fill, int width)
{
    std::wostringstream stream;
    stream << std::setfill(fill) << std::setw(width) << std::right << value;
    if (stream.fail())
        throw To_str_error();
    return stream.str();
}

} // namespace Kovra::String
