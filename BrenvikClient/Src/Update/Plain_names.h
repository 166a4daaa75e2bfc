#pragma once

#include <QString>

namespace Update
{

// True when the text can name one file inside a folder: not empty, not "." or "..", and
// without "/", "\", ":" or a control character (U+0000 to U+001F and U+007F).
bool is_plain_file_name(const QString& name);

// True when the text is exactly three ASCII letters or digits.
bool is_nation_code(const QString& code);

} // namespace Update
