#pragma once

#include <stdexcept>
#include <string>

namespace Spreadsheet
{

// The one failure of the workbook layer: a call the spreadsheet automation rejects, a workbook that
// cannot be written, or a written workbook that cannot be opened. what() is the text shown to the user.
class Automation_error : public std::runtime_error
{
public:
    explicit Automation_error(const std::string& message);
};

} // namespace Spreadsheet
