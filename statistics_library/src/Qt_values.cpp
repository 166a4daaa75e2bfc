/*
 * Lets the SQLite value helpers read and bind QString by going through their std::string overloads
 * as UTF-8.
 */
#include "BrenvikLib/Qt_values.h"

#include <Kovra/SQLite/Values.h>

#include <cstring>
#include <string>

namespace Kovra::SQLite
{

bool get_value(sqlite3_stmt* handle, int column, QString* out)
{
    std::string text;
    if (!get_value(handle, column, &text))
        return false;
    *out = QString::fromUtf8(text.c_str(), static_cast<int>(std::strlen(text.c_str())));
    return true;
}

bool set_value(sqlite3_stmt* handle, int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    return set_value(handle, index, std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace Kovra::SQLite
