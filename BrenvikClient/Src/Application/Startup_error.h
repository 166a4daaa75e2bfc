#pragma once

#include <QString>

#include <exception>

// A text for the user that says what ended the start-up: the message of a standard exception
// (a database error with SQLite's code), the position and message of an XML parse error, or a
// general text for anything else.
QString describe_startup_error(std::exception_ptr error);

// Shows the text in a message box when the platform has a display, and on standard error.
void report_startup_error(const QString& text);
