/*
 * Each check tests the text one UTF-16 unit at a time against fixed ASCII rules, with no locale or
 * Unicode classification involved.
 */
#include "Update/Plain_names.h"

namespace Update
{

bool is_plain_file_name(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
    {
        // Raw code units are compared, so non-ASCII letters and both surrogate halves pass, being
        // above 0x7f.
        const ushort code = c.unicode();
        if (code < 0x20 || code == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c == QLatin1Char(':'))
            return false;
    }
    return true;
}

bool is_nation_code(const QString& code)
{
    if (code.size() != 3)
        return false;
    for (const QChar c : code)
    {
        const ushort value = c.unicode();
        // Only ASCII ranges count, so "é" or a full-width digit fails.
        const bool ascii_letter = (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z');
        if (!ascii_letter && !(value >= '0' && value <= '9'))
            return false;
    }
    return true;
}

} // namespace Update
