#pragma once

namespace Spreadsheet
{

class Workbook;

// Where finished workbooks go. publish() throws Automation_error when the workbook cannot be
// delivered.
class Workbook_publisher
{
public:
    virtual ~Workbook_publisher() = default;
    virtual void publish(const Workbook& workbook) = 0;
};

} // namespace Spreadsheet
