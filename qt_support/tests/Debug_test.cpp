/*
 * Checks the debug message handler. A fixture installs it around each case, and the cases either
 * send messages through Qt's logging macros or call the handler directly, then compare the
 * captured standard error. Debug, info, warning and critical text is written one line each,
 * non-ASCII text in the local 8-bit encoding, and unknown types not at all. A fatal message is
 * written before the process aborts.
 */
#include <Kovra/Qt/Debug.h>

#include <QtGlobal>

#include <gtest/gtest.h>

#include <csignal>

namespace
{

// Restores Qt's own handler after each case.
class Message_handler : public ::testing::Test
{
protected:
    // qInstallMessageHandler returns the handler it replaces, which TearDown puts back so later
    // tests see Qt's own.
    void SetUp() override { previous = qInstallMessageHandler(Kovra::Qt::msg_handler_debug); }
    void TearDown() override { qInstallMessageHandler(previous); }
    QtMessageHandler previous = nullptr;
};

TEST_F(Message_handler, writes_debug_info_warning_and_critical_messages_to_stderr_and_returns)
{
    ::testing::internal::CaptureStderr();
    qDebug("one %d", 1);
    qInfo("two");
    qWarning("three");
    qCritical("four");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "one 1\ntwo\nthree\nfour\n");
}

TEST_F(Message_handler, writes_non_ascii_text)
{
    ::testing::internal::CaptureStderr();
    // A default-constructed context carries no file or function, so only the message text can
    // reach the output.
    Kovra::Qt::msg_handler_debug(QtWarningMsg, QMessageLogContext(), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              (QStringLiteral("caf\u00e9").toLocal8Bit() + '\n').toStdString());
}

TEST_F(Message_handler, ignores_unknown_types)
{
    ::testing::internal::CaptureStderr();
    // 42 lies outside the message types the handler writes.
    Kovra::Qt::msg_handler_debug(static_cast<QtMsgType>(42), QMessageLogContext(), QStringLiteral("x"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

using Message_handler_death = Message_handler;

TEST_F(Message_handler_death, a_fatal_message_is_written_then_the_process_aborts)
{
    // The threadsafe style runs the statement in a freshly started child process, and the child
    // installs the handler itself before the fatal call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qInstallMessageHandler(Kovra::Qt::msg_handler_debug);
            qFatal("fatal %s", "boom");
        },
        ::testing::KilledBySignal(SIGABRT), "fatal boom");
}

} // namespace
