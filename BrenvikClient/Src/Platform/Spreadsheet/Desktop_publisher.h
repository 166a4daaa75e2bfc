#pragma once

#include "Platform/Spreadsheet/Workbook_publisher.h"

#include <QString>

#include <functional>

namespace Spreadsheet
{

// Opens a written workbook file for the user; throws Automation_error when it cannot.
using Workbook_opener = std::function<void(const QString& file)>;

// Opens the file with the desktop's default application for it (QDesktopServices); throws
// Automation_error when no application takes it.
void open_with_desktop(const QString& file);

// Publishes a workbook as "<name>.xlsx" in a new private folder under a temporary folder, then
// opens the file. The folder is kept once the file is written: the spreadsheet application reads
// it after the export. When writing fails, or the written file does not read back whole, the folder
// and all in it are removed and nothing is opened; when opening fails the file stays and the error
// names it.
class Desktop_publisher : public Workbook_publisher
{
public:
    // temporary_root: the folder under which the private folders are made (QDir::tempPath() by default).
    explicit Desktop_publisher(QString temporary_root = QString(),
                               Workbook_opener opener = open_with_desktop);

    // Throws Automation_error as described above.
    void publish(const Workbook& workbook) override;

private:
    QString temporary_root_;
    Workbook_opener opener_;
};

} // namespace Spreadsheet
