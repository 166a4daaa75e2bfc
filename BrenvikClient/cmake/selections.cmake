# Selection dialogs: the race filter and the races, overview, nation, athlete and event dialogs. Their layouts
# are Designer files beside the sources; headers include them as <Form_name>/ui_<Form_name>.h.
set(CMAKE_AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_LIST_DIR}/../Src/View/Form)
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/Form/Screenshot_action.h
    Src/View/Form/Screenshot_action.cpp
    include/view/form/form_widget_race_filter/Race_filter_preset.h
    Src/View/Form/Form_widget_race_filter/Race_filter_preset.cpp
    Src/View/Form/Form_widget_race_filter/Filter_items.h
    Src/View/Form/Form_widget_race_filter/Filter_items.cpp
    Src/View/Form/Form_widget_race_filter/Form_widget_race_filter.ui
    include/view/form/form_widget_race_filter/Form_widget_race_filter.h
    Src/View/Form/Form_widget_race_filter/Form_widget_race_filter.cpp
    Src/View/Form/Form_select_races/Form_select_races.ui
    include/view/form/form_select_races/Form_select_races.h
    Src/View/Form/Form_select_races/Form_select_races.cpp
    Src/View/Form/Form_select_overview/Form_select_overview.ui
    include/view/form/form_select_overview/Form_select_overview.h
    Src/View/Form/Form_select_overview/Form_select_overview.cpp
    Src/View/Form/Form_select_nation/Nation_search.h
    Src/View/Form/Form_select_nation/Nation_search.cpp
    Src/View/Form/Form_select_nation/Form_select_nation.ui
    include/view/form/form_select_nation/Form_select_nation.h
    Src/View/Form/Form_select_nation/Form_select_nation.cpp
    Src/View/Form/Form_select_athlete/TableAthletesProxyModel.h
    Src/View/Form/Form_select_athlete/TableAthletesProxyModel.cpp
    Src/View/Form/Form_select_athlete/Form_select_athlete.ui
    include/view/form/form_select_athlete/Form_select_athlete.h
    Src/View/Form/Form_select_athlete/Form_select_athlete.cpp
    Src/View/Form/Form_select_event/Event_filter.h
    Src/View/Form/Form_select_event/Event_filter.cpp
    Src/View/Form/Form_select_event/Nearest_event.h
    Src/View/Form/Form_select_event/Nearest_event.cpp
    Src/View/Form/Form_select_event/Form_select_event.ui
    include/view/form/form_select_event/Form_select_event.h
    Src/View/Form/Form_select_event/Form_select_event.cpp
)
