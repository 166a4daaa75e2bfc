#include "Platform/Spreadsheet/Desktop_publisher.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Workbook.h"
#include "Platform/Spreadsheet/Xlsx_writer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace Spreadsheet
{

namespace
{
// The user reads these texts after "Export failed.", in the language in force.
[[noreturn]] void fail_opening()
{
    throw Automation_error(
        QCoreApplication::translate("Desktop_publisher", "No application is available to open it.")
            .toStdString());
}
} // namespace

void open_with_desktop(const QString& file)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        fail_opening();
}

Desktop_publisher::Desktop_publisher(QString temporary_root, Workbook_opener opener)
    : temporary_root_(temporary_root.isEmpty() ? QDir::tempPath() : std::move(temporary_root)),
      opener_(std::move(opener))
{
}

void Desktop_publisher::publish(const Workbook& workbook)
{
    QTemporaryDir folder(QDir(temporary_root_).filePath(QStringLiteral("Brenvik-XXXXXX")));
    if (!folder.isValid())
        throw Automation_error(
            QCoreApplication::translate("Desktop_publisher",
                                        "No folder for the workbook could be made in \"%1\": %2")
                .arg(QDir::toNativeSeparators(temporary_root_), folder.errorString())
                .toStdString());
    const QString file = folder.filePath(QString::fromStdWString(workbook.name()) + QStringLiteral(".xlsx"));
    write_xlsx(workbook, file);
    folder.setAutoRemove(false);
    try
    {
        if (!opener_)
            fail_opening();
        opener_(file);
    }
    catch (const Automation_error& error)
    {
        throw Automation_error(
            QCoreApplication::translate("Desktop_publisher",
                                        "The workbook was saved as \"%1\" but could not be opened: %2")
                .arg(QDir::toNativeSeparators(file), QString::fromStdString(error.what()))
                .toStdString());
    }
}

} // namespace Spreadsheet
