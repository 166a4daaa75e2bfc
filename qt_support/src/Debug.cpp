/*
 * Writes each Qt message of a known type to stderr as one line in the local 8-bit encoding,
 * flushing at once, and aborts after a fatal message.
 */
#include <Kovra/Qt/Debug.h>

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace Kovra::Qt
{

void msg_handler_debug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    switch (type)
    {
    case QtDebugMsg:
    case QtInfoMsg:
    case QtWarningMsg:
    case QtCriticalMsg:
    case QtFatalMsg:
        break;
    // A message type outside these five is dropped unwritten.
    default:
        return;
    }
    const QByteArray line = message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace Kovra::Qt
