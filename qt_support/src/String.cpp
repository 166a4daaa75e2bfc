/*
 * Thin wrappers over Qt's string conversions. The from_ functions stop at the first NUL byte,
 * while str and the to_ functions keep every byte. ASCII is read and written as Latin-1.
 */
#include <Kovra/Qt/String.h>

#include <cstring>

namespace Kovra::Qt
{
namespace
{

// Length of the text up to its first NUL byte.
int length_to_nul(const std::string& text)
{
    // strlen stops at the first NUL: "ab\0cd" gives 2, so only "ab" is decoded.
    return static_cast<int>(std::strlen(text.c_str()));
}

} // namespace

QString from_utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), length_to_nul(text));
}

QString from_latin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str(), length_to_nul(text));
}

QString from_local8bit(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str(), length_to_nul(text));
}

QString from_ascii(const std::string& text)
{
    return QString::fromLatin1(text.c_str(), length_to_nul(text));
}

std::string str(const QByteArray& bytes)
{
    // The size is passed explicitly, so NUL bytes inside the array are copied too.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::wstring wstr(const QString& text)
{
    return text.toStdWString();
}

QString qstr(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

std::string to_utf8(const QString& text)
{
    return str(text.toUtf8());
}

std::string to_latin1(const QString& text)
{
    return str(text.toLatin1());
}

std::string to_local8bit(const QString& text)
{
    return str(text.toLocal8Bit());
}

std::string to_ascii(const QString& text)
{
    return str(text.toLatin1());
}

} // namespace Kovra::Qt
