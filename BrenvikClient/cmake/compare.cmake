# Athlete comparison: the selection dialog, the comparison page and their widget-free helpers.
set(CMAKE_AUTOUIC_SEARCH_PATHS ${CMAKE_AUTOUIC_SEARCH_PATHS} ${CMAKE_CURRENT_LIST_DIR}/../Src/View/Form)
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/Form/Form_compare_athletes/Compare_cell.h
    Src/View/Form/Form_compare_athletes/Compare_cell.cpp
    Src/View/Form/Form_compare_athletes/Superiority.h
    Src/View/Form/Form_compare_athletes/Superiority.cpp
)
