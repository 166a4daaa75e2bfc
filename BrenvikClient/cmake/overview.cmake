# The season overview page: the page, its tables with their lazy tooltips, and its competition proxy.
set(CMAKE_AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_LIST_DIR}/../Src/View/Form)
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/Form/Form_overview/Form_overview.ui
    include/view/form/form_overview/Form_overview.h
    Src/View/Form/Form_overview/Form_overview.cpp
    Src/View/Form/Form_overview/Overview_tables.cpp
    Src/View/Form/Form_overview/Overview_proxy.h
    Src/View/Form/Form_overview/Overview_proxy.cpp
    Src/View/Form/Form_overview/Overview_tooltips.h
    Src/View/Form/Form_overview/Overview_tooltips.cpp
)
