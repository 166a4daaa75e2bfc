#include "Platform/Spreadsheet/Desktop_publisher.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Workbook.h"
#include "Platform/Spreadsheet/Xlsx_writer.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace Spreadsheet
{

void open_with_desktop(const QString& file)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        throw Automation_error("No application is available to open it.");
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
        throw Automation_error("No folder for the workbook could be made in \"" +
                               temporary_root_.toStdString() + "\": " + folder.errorString().toStdString());
    const QString file = folder.filePath(QString::fromStdWString(workbook.name()) + QStringLiteral(".xlsx"));
    write_xlsx(workbook, file);
    folder.setAutoRemove(false);
    try
    {
        if (!opener_)
            throw Automation_error("No application is available to open it.");
        opener_(file);
    }
    catch (const Automation_error& error)
    {
        throw Automation_error("The workbook was saved as \"" + QDir::toNativeSeparators(file).toStdString() +
                               "\" but could not be opened: " + error.what());
    }
}

} // namespace Spreadsheet
