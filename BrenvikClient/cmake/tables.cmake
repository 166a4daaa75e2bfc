# Table views: item delegate, view helpers, toolbar actions and widget helpers, race tables.
# Each group is listed once what it builds on is part of the program.
list(FIND BRENVIK_CLIENT_SOURCES Src/View/Cell_items.cpp BRENVIK_TABLES_CELL_ITEMS)
list(FIND BRENVIK_CLIENT_SOURCES Src/View/Value_formatters.cpp BRENVIK_TABLES_FORMATTERS)
list(FIND BRENVIK_CLIENT_SOURCES Src/Application/Application.cpp BRENVIK_TABLES_APPLICATION)
list(FIND BRENVIK_CLIENT_SOURCES Src/Application/Colours.cpp BRENVIK_TABLES_COLOURS)
list(FIND BRENVIK_CLIENT_SOURCES Src/View/Cell_builders.cpp BRENVIK_TABLES_CELL_BUILDERS)
list(FIND BRENVIK_CLIENT_SOURCES Src/Application/Settings.cpp BRENVIK_TABLES_SETTINGS)
set(BRENVIK_TABLES_RACE_TABLES OFF)
if(BRENVIK_TABLES_CELL_BUILDERS GREATER -1 AND BRENVIK_TABLES_SETTINGS GREATER -1 AND BRENVIK_TABLES_COLOURS GREATER -1)
    set(BRENVIK_TABLES_RACE_TABLES ON)
endif()

list(APPEND BRENVIK_CLIENT_SOURCES
    Src/View/ItemDelegate.h
    Src/View/ItemDelegate.cpp
    Src/View/Form/CheckboxSelectHelper.h
    Src/View/Form/CheckboxSelectHelper.cpp
    Src/View/Form/ViewColumnLockHelper.h
    Src/View/Form/ViewColumnLockHelper.cpp
    Src/View/Form/ViewIncrementalSearchHelper.h
    Src/View/Form/ViewIncrementalSearchHelper.cpp
    Src/View/Form/ViewRowHighlightHelper.h
    Src/View/Form/ViewRowHighlightHelper.cpp
    Src/View/Form/View_selection_keeper.h
    Src/View/Form/View_selection_keeper.cpp
    Src/View/Toolbar_actions.h
    Src/View/Toolbar_actions.cpp
    Src/View/Widget_helpers.h
    Src/View/Widget_helpers.cpp
)
if(BRENVIK_TABLES_CELL_ITEMS GREATER -1)
    list(APPEND BRENVIK_CLIENT_SOURCES
        Src/View/Form/ViewNumberColumnHelper.h
        Src/View/Form/ViewNumberColumnHelper.cpp
    )
endif()
if(BRENVIK_TABLES_FORMATTERS GREATER -1 AND BRENVIK_TABLES_APPLICATION GREATER -1 AND BRENVIK_TABLES_COLOURS GREATER -1)
    list(APPEND BRENVIK_CLIENT_SOURCES
        Src/View/Action_tooltips.h
        Src/View/Action_tooltips.cpp
    )
endif()
if(BRENVIK_TABLES_RACE_TABLES)
    list(APPEND BRENVIK_CLIENT_SOURCES
        Src/View/Race_table_roles.h
        Src/View/Team_rows.h
        Src/View/Team_rows.cpp
        Src/View/Race_results_layout.h
        Src/View/Race_results_layout.cpp
        Src/View/RacesViewHelper.h
        Src/View/RacesViewHelper.cpp
        Src/View/RaceDetailsViewHelperImplBase.h
        Src/View/RaceDetailsViewHelper.h
        Src/View/RaceDetailsViewHelper.cpp
        Src/View/RaceDetailsViewHelperImplNoTeam.h
        Src/View/RaceDetailsViewHelperImplNoTeam.cpp
        Src/View/RaceDetailsViewHelperImplTeam.h
        Src/View/RaceDetailsViewHelperImplTeam.cpp
        Src/View/Race_analysis_columns.h
        Src/View/Race_analysis_columns.cpp
        Src/View/RaceAnalysisViewHelperImplBase.h
        Src/View/RaceAnalysisViewHelper.h
        Src/View/RaceAnalysisViewHelper.cpp
        Src/View/RaceAnalysisViewHelperImplNoTeam.h
        Src/View/RaceAnalysisViewHelperImplNoTeam.cpp
        Src/View/RaceAnalysisViewHelperImplTeam.h
        Src/View/RaceAnalysisViewHelperImplTeam.cpp
    )
endif()
