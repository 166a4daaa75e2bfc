#pragma once

#include "Platform/Spreadsheet/Workbook.h"
#include "Platform/Spreadsheet/Workbook_publisher.h"

#include <memory>

namespace Spreadsheet
{

// The spreadsheet application, as the automation's Application. Its calls are recorded in memory;
// nothing reaches the user until finish() hands the workbooks to the publisher. Destroying the
// application publishes nothing.
class Excel_application
{
public:
    // publisher: not null (throws std::invalid_argument); owned.
    explicit Excel_application(std::unique_ptr<Workbook_publisher> publisher);

    Workbooks workbooks() const;
    void set_visible(bool visible);
    bool visible() const;
    // The columns of the first worksheet of the workbook added last; without a workbook throws
    // Automation_error.
    Columns columns() const;

    // Publishes, in order, every workbook not yet published. Throws Automation_error when publishing
    // fails; the workbooks after the failing one are left unpublished.
    void finish();

private:
    std::unique_ptr<Workbook_publisher> publisher_;
    Workbooks workbooks_;
    bool visible_ = false;
    int published_ = 0;
};

} // namespace Spreadsheet
