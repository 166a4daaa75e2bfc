/*
 * Turns an exception that ended start-up into one text for the user and shows it:
 * describe_startup_error rethrows the stored exception to choose a handler by its type and puts a
 * fixed first line before the result, and report_startup_error sends that text to standard error
 * and, where there is a display, to a message box.
 */
#include "Application/Startup_error.h"

#include <Kovra/SQLite/Error.h>

#include <QGuiApplication>
#include <QMessageBox>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlParseException>

#include <cstdio>

QString describe_startup_error(std::exception_ptr error)
{
    const QString prefix = QStringLiteral("Brenvik could not start.\n\n");
    try
    {
        // Rethrowing is how the type held by an exception_ptr is learned; the handlers below are
        // tried in order and the first that matches wins.
        std::rethrow_exception(error);
    }
    catch (const Kovra::SQLite::Error& database_error)
    {
        return prefix + QStringLiteral("Database error %1: %2")
                            .arg(database_error.code())
                            .arg(QString::fromUtf8(database_error.what()));
    }
    catch (const std::exception& other)
    {
        return prefix + QString::fromLocal8Bit(other.what());
    }
    catch (const QXmlParseException& parse_error)
    {
        const QString file = parse_error.systemId().isEmpty()
                                 ? QStringLiteral("An XML file")
                                 : QStringLiteral("The file \"%1\"").arg(parse_error.systemId());
        return prefix + QStringLiteral("%1 is not well-formed (line %2, column %3): %4")
                            .arg(file)
                            .arg(parse_error.lineNumber())
                            .arg(parse_error.columnNumber())
                            .arg(parse_error.message());
    }
    catch (...)
    {
        return prefix + QStringLiteral("An unknown error occurred.");
    }
}
QT_WARNING_POP

void report_startup_error(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms have no screen for a dialog, so there only standard
    // error gets the text.
    if (qApp && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Brenvik"), text);
}
