#include "Platform/Spreadsheet/Excel_application.h"

#include "Platform/Spreadsheet/Automation_error.h"

#include <stdexcept>
#include <utility>

namespace Spreadsheet
{

Excel_application::Excel_application(std::unique_ptr<Workbook_publisher> publisher)
    : publisher_(std::move(publisher))
{
    if (!publisher_)
        throw std::invalid_argument("Excel_application needs a workbook publisher");
}

Workbooks Excel_application::workbooks() const
{
    return workbooks_;
}

void Excel_application::set_visible(bool visible)
{
    visible_ = visible;
}

bool Excel_application::visible() const
{
    return visible_;
}

Columns Excel_application::columns() const
{
    if (workbooks_.count() == 0)
        throw Automation_error("There is no active worksheet.");
    return workbooks_.item(workbooks_.count()).worksheets().item(1).columns();
}

void Excel_application::finish()
{
    while (published_ < workbooks_.count())
    {
        publisher_->publish(workbooks_.item(published_ + 1));
        ++published_;
    }
}

} // namespace Spreadsheet
