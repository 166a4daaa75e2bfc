# The race details page with the page base it shares with the race analysis page, and the
# athlete card with its widget-free rows and age.
list(APPEND BRENVIK_CLIENT_SOURCES
    include/view/form/form_race_details/Race_results_page.h
    Src/View/Form/Form_race_details/Race_results_page.cpp
    Src/View/Form/Form_race_details/Form_race_details.ui
    include/view/form/form_race_details/Form_race_details.h
    Src/View/Form/Form_race_details/Form_race_details.cpp
    Src/View/Form/Form_athlete_details/Athlete_age.h
    Src/View/Form/Form_athlete_details/Athlete_age.cpp
    Src/View/Form/Form_athlete_details/Athlete_rows.h
    Src/View/Form/Form_athlete_details/Athlete_rows.cpp
    Src/View/Form/Form_athlete_details/Form_athlete_details.ui
    include/view/form/form_athlete_details/Form_athlete_details.h
    Src/View/Form/Form_athlete_details/Form_athlete_details.cpp
)
