# Result pages: the race list with its header and statistics board.
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/Form/Form_races/Race_list_board.h
    Src/View/Form/Form_races/Race_list_board.cpp
    Src/View/Form/Form_races/Race_list_board_widgets.h
    Src/View/Form/Form_races/Race_list_board_widgets.cpp
    Src/View/Form/Form_races/Form_races.ui
    Src/View/Form/Form_races/Form_widget_athlete_races_header.ui
    Src/View/Form/Form_races/Form_widget_nation_races_header.ui
    Src/View/Form/Form_races/Form_widget_event_races_header.ui
    Src/View/Form/Form_races/Form_widget_custom_races_header.ui
    Src/View/Form/Form_races/Form_widget_athlete_races_board.ui
    Src/View/Form/Form_races/Form_widget_nation_races_board.ui
    Src/View/Form/Form_races/Form_widget_event_races_board.ui
    Src/View/Form/Form_races/Form_widget_custom_races_board.ui
    include/view/form/form_races/Form_races.h
    Src/View/Form/Form_races/Form_races.cpp
    Src/View/Form/Form_races/Form_races_header.cpp
)
