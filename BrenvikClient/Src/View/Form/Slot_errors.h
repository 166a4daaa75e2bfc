#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <exception>

// Runs a user action at a slot boundary: an exception it throws is shown in a warning box over
// `parent` (titled with the parent's window title) and goes no further.
template <typename Action> void run_in_slot(QWidget* parent, Action&& action)
{
    QString message;
    try
    {
        action();
        return;
    }
    catch (const std::exception& error)
    {
        message = QString::fromUtf8(error.what());
    }
    catch (...)
    {
        message = QStringLiteral("Unknown error.");
    }
    QMessageBox::warning(parent, parent->windowTitle(), message);
}
