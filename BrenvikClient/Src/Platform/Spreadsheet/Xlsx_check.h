#pragma once

#include "Platform/Spreadsheet/Sheet_extent.h"

#include <vector>

class QString;

namespace Spreadsheet
{

// Reads a written .xlsx file back: the archive must open, every part must read back intact and
// every XML part be well-formed, and the worksheet part of each sheet ("xl/worksheets/sheet<n>.xml",
// in the order of sheets) must hold the rows of its extent and end at its last cell. A write that
// failed unnoticed (a full disk) shows here. Throws Automation_error naming the file and the first
// fault found.
void check_xlsx(const QString& file, const std::vector<Sheet_extent>& sheets);

} // namespace Spreadsheet
