# Race details, race analysis and season standings.
list(APPEND BRENVIKLIB_SOURCES
    src/Race_details.cpp
    src/Race_details_rows.cpp
    src/Race_analysis.cpp
    src/Season_standings.cpp
    src/Season_totals.cpp
    src/Season_statistics.cpp
)
list(APPEND BRENVIKLIB_TEST_SOURCES
    tests/Race_analysis_test.cpp
    tests/Race_details_test.cpp
    tests/Season_statistics_test.cpp
)
