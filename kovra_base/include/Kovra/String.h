#pragma once

#include <exception>
#include <string>

namespace Kovra::String
{

// UTF-8 encoding of a wide text (UTF-32 on Linux, UTF-16 on Windows). Byte for
// byte what QString::toUtf8 gives for the same text: an invalid code point
// (a lone surrogate, or above U+10FFFF) becomes '?'.
std::string to_utf8(const std::wstring& text);

// Wide form of UTF-8 text; an invalid sequence becomes U+FFFD, as QString::fromUtf8 does.
std::wstring from_utf8(const std::string& text);

// Thrown by the number-to-text formatting when its stream fails.
class To_str_error : public std::exception
{
public:
    To_str_error() = default;
    To_str_error(const To_str_error&) = default;
    To_str_error& operator=(const To_str_error&) = default;
    ~To_str_error() override = default;
    const char* what() const noexcept override { return "number to text conversion failed"; }
};

} // namespace Kovra::String
