#pragma once

#include <Kovra/Qt/export.h>

#include <QString>
#include <QtGlobal>

namespace Kovra::Qt
{

// Message handler for qInstallMessageHandler: writes the message text and a line end to
// standard error for debug, info, warning, critical and fatal messages; after a fatal
// message it calls abort(). Other message types are ignored.
KOVRA_QT_API void msg_handler_debug(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message);

} // namespace Kovra::Qt
