# Table views: tooltip builder, value formatters, cells, columns, cell builders and tooltips.
# Each group is listed once what it builds on is part of the program.
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/HtmlTextBuilder.h
    Src/View/HtmlTextBuilder.cpp
)
list(FIND BRENVIK_CLIENT_SOURCES Src/Application/Colours.cpp BRENVIK_CELLS_COLOURS)
list(FIND BRENVIK_CLIENT_SOURCES Src/Application/Application.cpp BRENVIK_CELLS_APPLICATION)
list(FIND BRENVIK_CLIENT_SOURCES Src/Application/Resources.cpp BRENVIK_CELLS_RESOURCES)
set(BRENVIK_CELLS_RECORDS OFF)
if(TARGET BrenvikLib AND TARGET Kovra_qt)
    set(BRENVIK_CELLS_RECORDS ON)
endif()
set(BRENVIK_CELLS_TOOLTIPS OFF)
if(BRENVIK_CELLS_RECORDS AND BRENVIK_CELLS_COLOURS GREATER -1 AND BRENVIK_CELLS_APPLICATION GREATER -1
   AND BRENVIK_CELLS_RESOURCES GREATER -1)
    set(BRENVIK_CELLS_TOOLTIPS ON)
endif()

if(BRENVIK_CELLS_RECORDS)
    list(APPEND BRENVIK_CLIENT_SOURCES
        Src/View/Value_formatters.h
        Src/View/Value_formatters.cpp
        Src/View/Cell_items.h
        Src/View/Cell_items.cpp
    )
endif()
if(BRENVIK_CELLS_COLOURS GREATER -1)
    list(APPEND BRENVIK_CLIENT_SOURCES
        Src/View/Tooltip_layout.h
        Src/View/Tooltip_layout.cpp
    )
endif()
if(BRENVIK_CELLS_TOOLTIPS)
    list(APPEND BRENVIK_CLIENT_SOURCES
        Src/View/Race_tooltips.h
        Src/View/Race_tooltips.cpp
        Src/View/Row_tooltips.h
        Src/View/Row_tooltips.cpp
        Src/View/Columns.h
        Src/View/Columns.cpp
        Src/View/Cell_builders.h
        Src/View/Cell_builders.cpp
        Src/View/Value_cells.cpp
    )
endif()
