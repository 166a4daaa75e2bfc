#include "Platform/Spreadsheet/Xlsx_library.h"

#include "Platform/Spreadsheet/Automation_error.h"

#include <dlfcn.h>

#include <string>

namespace Spreadsheet
{

namespace
{

constexpr const char* library_name = "libxlsxwriter.so.4";

std::string load_error()
{
    const char* text = dlerror();
    return text ? text : "unknown error";
}

template <typename Function> void resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function)
        throw Automation_error(std::string("The spreadsheet writer lacks ") + name + ": " + load_error());
}

} // namespace

const Xlsx_library& Xlsx_library::instance()
{
    static const Xlsx_library library;
    return library;
}

Xlsx_library::Xlsx_library()
{
    void* handle = dlmopen(LM_ID_NEWLM, library_name, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw Automation_error(std::string("The spreadsheet writer could not be loaded: ") + load_error());
#define BRENVIK_RESOLVE(name) resolve(handle, #name, name)
    BRENVIK_RESOLVE(workbook_new_opt);
    BRENVIK_RESOLVE(workbook_add_worksheet);
    BRENVIK_RESOLVE(workbook_add_format);
    BRENVIK_RESOLVE(workbook_close);
    BRENVIK_RESOLVE(lxw_workbook_free);
    BRENVIK_RESOLVE(worksheet_write_string);
    BRENVIK_RESOLVE(worksheet_write_blank);
    BRENVIK_RESOLVE(worksheet_merge_range);
    BRENVIK_RESOLVE(worksheet_set_column);
    BRENVIK_RESOLVE(format_set_num_format);
    BRENVIK_RESOLVE(format_set_num_format_index);
    BRENVIK_RESOLVE(format_set_left);
    BRENVIK_RESOLVE(format_set_top);
    BRENVIK_RESOLVE(format_set_bottom);
    BRENVIK_RESOLVE(format_set_right);
    BRENVIK_RESOLVE(format_set_align);
    BRENVIK_RESOLVE(format_set_pattern);
    BRENVIK_RESOLVE(format_set_bg_color);
    BRENVIK_RESOLVE(lxw_strerror);
#undef BRENVIK_RESOLVE
}

} // namespace Spreadsheet
