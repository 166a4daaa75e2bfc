#include "Platform/Spreadsheet/Automation_error.h"

namespace Spreadsheet
{

Automation_error::Automation_error(const std::string& message) : std::runtime_error(message) {}

} // namespace Spreadsheet
