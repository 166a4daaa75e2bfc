#include "Brenvik/Testing/Message_capture.h"

#include <gtest/gtest.h>

#include <utility>

namespace Brenvik::Testing
{

namespace
{

Message_capture* innermost = nullptr;

// What the headless test platform says of itself whenever a window is shown.
bool is_platform_notice(const QString& message)
{
    return message == QLatin1String("This plugin does not support propagateSizeHints()");
}

} // namespace

Message_capture::Message_capture() : previous_handler_(qInstallMessageHandler(&handle)), outer_(innermost)
{
    innermost = this;
}

Message_capture::~Message_capture()
{
    qInstallMessageHandler(previous_handler_);
    innermost = outer_;
    for (const QString& warning : warnings_)
        ADD_FAILURE() << "Unexpected Qt message: " << warning.toStdString();
}

QStringList Message_capture::take_warnings()
{
    return std::exchange(warnings_, QStringList());
}

void Message_capture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
    {
        // Past the captures nested right inside each other, to the handler before them.
        const Message_capture* capture = innermost;
        while (capture->previous_handler_ == &handle && capture->outer_)
            capture = capture->outer_;
        if (capture->previous_handler_ != &handle)
            capture->previous_handler_(type, context, message);
        return;
    }
    if (!is_platform_notice(message))
        innermost->warnings_.push_back(message);
}

} // namespace Brenvik::Testing
