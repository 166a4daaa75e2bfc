#include "Platform/Keyboard_layout.h"

#include <QtGlobal>

namespace Platform
{

void load_russian_keyboard_layout()
{
    qDebug("Russian keyboard layout requested; the desktop session chooses the layout here.");
}

} // namespace Platform
