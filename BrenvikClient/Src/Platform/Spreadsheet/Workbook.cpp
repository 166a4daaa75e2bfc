#include "Platform/Spreadsheet/Workbook.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Worksheet_record.h"

#include <utility>

namespace Spreadsheet
{

Workbook::Workbook(std::wstring name) : content_(std::make_shared<Content>())
{
    content_->name = std::move(name);
    content_->sheets.push_back(std::make_shared<Worksheet_record>(L"Sheet1"));
}

const std::wstring& Workbook::name() const
{
    return content_->name;
}

Worksheets Workbook::worksheets() const
{
    return Worksheets(content_->sheets);
}

Workbooks::Workbooks() : content_(std::make_shared<Content>()) {}

Workbook Workbooks::add()
{
    content_->added += 1;
    content_->books.emplace_back(L"Book" + std::to_wstring(content_->added));
    return content_->books.back();
}

int Workbooks::count() const
{
    return static_cast<int>(content_->books.size());
}

Workbook Workbooks::item(int index) const
{
    if (index < 1 || index > count())
        throw Automation_error("There is no workbook " + std::to_string(index) + ".");
    return content_->books[static_cast<std::size_t>(index - 1)];
}

} // namespace Spreadsheet
