#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// Shows the text of an error that reached a slot boundary, over parent (which may be null).
using Slot_error_presenter = std::function<void(QWidget* parent, const QString& text)>;

// Replaces the presenter, by default a critical message box; returns the one before. An empty
// function restores the message box. Tests record the text instead of showing a box.
Slot_error_presenter set_slot_error_presenter(Slot_error_presenter presenter);

// The text the user sees for an error: for a read stopped at the connection's time limit that
// reading took too long, for another database error its code and message, an exception's message,
// or a plain text for anything else.
QString describe_slot_error(std::exception_ptr error);

// Hands the error's text to the presenter. Never throws.
void show_slot_error(QWidget* parent, std::exception_ptr error) noexcept;

// Runs body where no exception may leave, at a Qt slot: whatever body throws
// (Kovra::SQLite::Error, std::exception or anything else) is shown over parent and goes no
// further. Returns false when body threw.
template <typename Body> bool guard_slot(QWidget* parent, Body&& body) noexcept
{
    try
    {
        body();
        return true;
    }
    catch (...)
    {
        show_slot_error(parent, std::current_exception());
        return false;
    }
}
