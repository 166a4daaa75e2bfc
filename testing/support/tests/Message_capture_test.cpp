#include <Brenvik/Testing/Message_capture.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

using Brenvik::Testing::Message_capture;

QStringList& passed_on()
{
    static QStringList messages;
    return messages;
}

void record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passed_on().push_back(message);
}

TEST(Message_capture, taken_warnings_do_not_fail)
{
    Message_capture capture;
    qWarning("first");
    qCritical("second");
    EXPECT_EQ(capture.take_warnings(), QStringList({"first", "second"}));
    EXPECT_TRUE(capture.take_warnings().isEmpty());
}

TEST(Message_capture, a_warning_not_taken_fails_the_test)
{
    EXPECT_NONFATAL_FAILURE(
        {
            Message_capture capture;
            qWarning("QMetaObject::connectSlotsByName: No matching signal for on_x_clicked()");
        },
        "No matching signal for on_x_clicked()");
}

TEST(Message_capture, debug_messages_go_on_and_the_handler_comes_back)
{
    passed_on().clear();
    const QtMessageHandler before = qInstallMessageHandler(&record);
    {
        Message_capture outer;
        {
            Message_capture inner;
            qDebug("debug");
            qWarning("inner warning");
            EXPECT_EQ(inner.take_warnings(), QStringList("inner warning"));
        }
        qWarning("outer warning");
        EXPECT_EQ(outer.take_warnings(), QStringList("outer warning"));
    }
    qDebug("after");
    qInstallMessageHandler(before);
    EXPECT_EQ(passed_on(), QStringList({"debug", "after"}));
}

} // namespace
