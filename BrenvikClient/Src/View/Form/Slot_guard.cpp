/*
 * Turns an exception that reached a slot boundary into text for the user and hands it to a
 * replaceable presenter, which is a critical message box by default. describe_slot_error chooses
 * the text from the exception's type. show_slot_error pairs that text with the presenter held in
 * one function-local static, and set_slot_error_presenter swaps that static.
 */
#include "View/Form/Slot_guard.h"

#include <Kovra/SQLite/Error.h>

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include <utility>

namespace
{

void show_message_box(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QCoreApplication::translate("Slot_guard", "Brenvik"), text);
}

Slot_error_presenter& presenter()
{
    // The setter and show_slot_error both reach this single instance, which is initialised on
    // first use.
    static Slot_error_presenter current = show_message_box;
    return current;
}

} // namespace

Slot_error_presenter set_slot_error_presenter(Slot_error_presenter replacement)
{
    // An empty std::function throws bad_function_call when it is called, so the message box takes
    // its place.
    if (!replacement)
        replacement = show_message_box;
    return std::exchange(presenter(), std::move(replacement));
}

QString describe_slot_error(std::exception_ptr error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const Kovra::SQLite::Time_limit_error& time_limit)
    {
        // Handlers are tried in order, so the time-limit case must come before the general
        // database error. The count is divided by 1000.0, so a count of 2500 shows as 2.5,
        // formatted in the user's locale.
        return QCoreApplication::translate("Slot_guard",
                                           "Reading the results database took too long and was stopped "
                                           "after %1 seconds.")
            .arg(QLocale().toString(time_limit.limit().count() / 1000.0));
    }
    catch (const Kovra::SQLite::Error& database_error)
    {
        return QCoreApplication::translate("Slot_guard", "Database error %1: %2")
            .arg(database_error.code())
            .arg(QString::fromUtf8(database_error.what()));
    }
    catch (const std::exception& other)
    {
        // Messages of other exceptions are decoded from the local 8-bit encoding, not from UTF-8.
        return QString::fromLocal8Bit(other.what());
    }
    catch (...)
    {
        return QCoreApplication::translate("Slot_guard", "An unknown error occurred.");
    }
}

void show_slot_error(QWidget* parent, std::exception_ptr error) noexcept
{
    try
    {
        // A failure in describing or presenting, such as a presenter that throws, is only logged,
        // so the function stays noexcept.
        presenter()(parent, describe_slot_error(error));
    }
    catch (...)
    {
        qCritical("An error could not be shown.");
    }
}
