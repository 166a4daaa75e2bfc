# Athlete comparison: the selection dialog, the comparison page and their widget-free helpers.
set(CMAKE_AUTOUIC_SEARCH_PATHS ${CMAKE_AUTOUIC_SEARCH_PATHS} ${CMAKE_CURRENT_LIST_DIR}/../Src/View/Form)
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/Form/Form_compare_athletes/Compare_cell.h
    Src/View/Form/Form_compare_athletes/Compare_cell.cpp
    Src/View/Form/Form_compare_athletes/Superiority.h
    Src/View/Form/Form_compare_athletes/Superiority.cpp
)
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/Form/Form_select_athlete_compare/Compare_selection.h
    Src/View/Form/Form_select_athlete_compare/Compare_selection.cpp
    Src/View/Form/Form_select_athlete_compare/Form_select_athlete_compare.ui
    include/view/form/form_select_athlete_compare/Form_select_athlete_compare.h
    Src/View/Form/Form_select_athlete_compare/Form_select_athlete_compare.cpp
)
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/Form/Form_compare_athletes/Selection_trim.h
    Src/View/Form/Form_compare_athletes/Selection_trim.cpp
    Src/View/Form/Form_compare_athletes/Form_compare_athletes.ui
    include/view/form/form_compare_athletes/Form_compare_athletes.h
    Src/View/Form/Form_compare_athletes/Form_compare_athletes.cpp
    Src/View/Form/Form_compare_athletes/Compare_board.cpp
    Src/View/Form/Form_compare_athletes/Compare_delegate.h
    Src/View/Form/Form_compare_athletes/Compare_delegate.cpp
    Src/View/Form/Form_compare_athletes/Compare_export.h
    Src/View/Form/Form_compare_athletes/Compare_export.cpp
)
