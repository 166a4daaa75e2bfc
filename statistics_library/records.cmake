# Record types, statistics records, scoring rules and race-list queries.
list(APPEND BRENVIKLIB_SOURCES
    src/Qt_values.cpp
    src/Race_queries.cpp
    src/Race_query_texts.cpp
    src/Row_readers.cpp
    src/Scoring_rules.cpp
    src/Season_records.cpp
    src/Sql_where.cpp
    src/Statistics_records.cpp
)
list(APPEND BRENVIKLIB_TEST_SOURCES
    tests/Race_queries_test.cpp
    tests/Row_readers_test.cpp
    tests/Scoring_rules_test.cpp
    tests/Sql_texts_test.cpp
    tests/Statistics_records_test.cpp
)
