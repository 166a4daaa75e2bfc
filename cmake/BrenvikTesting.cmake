include(GoogleTest)

# The longest one test case may run before CTest stops it and fails it by name, so that a case that
# hangs (a dialog no one answers, a lock no one lets go) ends the run. The slowest case takes about
# 15 seconds under the sanitizers: the limit leaves room for a loaded machine with two cores.
set(BRENVIK_TEST_TIMEOUT 300 CACHE STRING "Seconds one test case may run")

# brenvik_add_gtest(<name> SOURCES <files...> LIBS <targets...> [QT])
# A GoogleTest executable whose cases CTest discovers one by one.
# QT: the cases run inside a QApplication on the offscreen platform.
function(brenvik_add_gtest name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} brenvik_qt_test_main GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            # One value a property: the discovery splits a list at its semicolons.
            ENVIRONMENT QT_QPA_PLATFORM=offscreen
            ENVIRONMENT_MODIFICATION LC_ALL=set:C.UTF-8
            TIMEOUT ${BRENVIK_TEST_TIMEOUT})
endfunction()
