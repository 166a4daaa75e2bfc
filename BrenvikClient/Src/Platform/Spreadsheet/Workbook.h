#pragma once

#include "Platform/Spreadsheet/Worksheet.h"

#include <memory>
#include <string>
#include <vector>

namespace Spreadsheet
{

class Worksheet_record;

// A workbook, as the automation's Workbook: a name ("Book1", ...) and its worksheets.
// Copies share the same workbook.
class Workbook
{
public:
    // A new workbook with one empty worksheet "Sheet1".
    explicit Workbook(std::wstring name);

    const std::wstring& name() const;
    Worksheets worksheets() const;

private:
    struct Content
    {
        std::wstring name;
        std::vector<std::shared_ptr<Worksheet_record>> sheets;
    };
    std::shared_ptr<Content> content_;
};

// The workbooks of an application, as the automation's Workbooks. Copies share the same list.
class Workbooks
{
public:
    Workbooks();

    // Adds a new workbook from no template and returns it.
    Workbook add();
    int count() const;
    // 1-based; another index throws Automation_error.
    Workbook item(int index) const;

private:
    struct Content
    {
        std::vector<Workbook> books;
        int added = 0;
    };
    std::shared_ptr<Content> content_;
};

} // namespace Spreadsheet
