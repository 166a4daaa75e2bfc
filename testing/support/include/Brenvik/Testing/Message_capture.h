#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Brenvik::Testing
{

// Collects Qt's warning, critical and fatal messages while it lives, so that a test fails on a
// warning it did not expect: at destruction every such message not taken with take_warnings()
// fails the current test. Debug and info messages go on to the handler installed before, which
// is restored at destruction. Captures may nest; the innermost one collects. The offscreen
// platform's notice that it cannot pass size hints on is not collected. GUI thread only.
class Message_capture
{
public:
    Message_capture();
    ~Message_capture();
    Message_capture(const Message_capture&) = delete;
    Message_capture& operator=(const Message_capture&) = delete;

    // The warnings (and worse) collected so far, in order; they no longer fail the test.
    QStringList take_warnings();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList warnings_;
    QtMessageHandler previous_handler_;
    Message_capture* outer_;
};

} // namespace Brenvik::Testing
