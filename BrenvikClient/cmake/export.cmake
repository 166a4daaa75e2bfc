# Spreadsheet export of result tables and the workbook layer it drives.
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/Platform/Spreadsheet/Automation_error.h
    Src/Platform/Spreadsheet/Automation_error.cpp
    Src/Platform/Spreadsheet/Constants.h
    Src/Platform/Spreadsheet/Cell_record.h
    Src/Platform/Spreadsheet/Cell_record.cpp
    Src/Platform/Spreadsheet/Worksheet_record.h
    Src/Platform/Spreadsheet/Worksheet_record.cpp
    Src/Platform/Spreadsheet/Range.h
    Src/Platform/Spreadsheet/Range.cpp
    Src/Platform/Spreadsheet/Worksheet.h
    Src/Platform/Spreadsheet/Worksheet.cpp
    Src/Platform/Spreadsheet/Workbook.h
    Src/Platform/Spreadsheet/Workbook.cpp
    Src/Platform/Spreadsheet/Workbook_publisher.h
    Src/Platform/Spreadsheet/Excel_application.h
    Src/Platform/Spreadsheet/Excel_application.cpp
    Src/Platform/Spreadsheet/Xlsx_writer.h
    Src/Platform/Spreadsheet/Xlsx_writer.cpp
    Src/Platform/Spreadsheet/Desktop_publisher.h
    Src/Platform/Spreadsheet/Desktop_publisher.cpp
    Src/View/Table_export.h
    Src/View/Table_export.cpp
)
