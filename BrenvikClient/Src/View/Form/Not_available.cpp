/*
 * Shows a message box telling the user that a command is not available yet.
 */
#include "View/Form/Not_available.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

void show_not_available(QWidget* parent, const QString& command)
{
    QString name = command;
    // "&Export" becomes "Export".
    name.remove(QLatin1Char('&'));
    QMessageBox::information(
        parent, parent ? parent->window()->windowTitle() : QString(),
        QCoreApplication::translate("Not_available", "%1: not available yet.").arg(name));
}
