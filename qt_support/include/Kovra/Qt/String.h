#pragma once

#include <Kovra/Qt/export.h>

#include <QByteArray>
#include <QString>

#include <string>

namespace Kovra::Qt
{

// Conversions between Qt strings, byte strings and wide strings. The text is converted
// whole; none of them fails.

// Decodes the bytes up to the first NUL byte (or all of them when there is none).
KOVRA_QT_API QString from_utf8(const std::string& text);
KOVRA_QT_API QString from_latin1(const std::string& text);
KOVRA_QT_API QString from_local8bit(const std::string& text);
// US-ASCII is decoded as Latin-1, as Qt 5 does for its ASCII conversions.
KOVRA_QT_API QString from_ascii(const std::string& text);

// Every byte of the array, NUL bytes included.
KOVRA_QT_API std::string str(const QByteArray& bytes);

// Wide text of the same characters (UTF-32 where wchar_t has 32 bits, UTF-16 on Windows).
KOVRA_QT_API std::wstring wstr(const QString& text);
KOVRA_QT_API QString qstr(const std::wstring& text);

// Encoded text; NUL characters are kept. A character that the encoding cannot
// represent becomes '?'.
KOVRA_QT_API std::string to_utf8(const QString& text);
KOVRA_QT_API std::string to_latin1(const QString& text);
KOVRA_QT_API std::string to_local8bit(const QString& text);
KOVRA_QT_API std::string to_ascii(const QString& text);

} // namespace Kovra::Qt
