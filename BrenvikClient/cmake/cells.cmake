# Table views: tooltip builder, value formatters, cells, columns, cell builders and tooltips.
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/HtmlTextBuilder.h
    Src/View/HtmlTextBuilder.cpp
    Src/View/Value_formatters.h
    Src/View/Value_formatters.cpp
    Src/View/Cell_items.h
    Src/View/Cell_items.cpp
    Src/View/Tooltip_layout.h
    Src/View/Tooltip_layout.cpp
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
