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

# brenvik_add_environment_run(<program> <name> [FILTER <gtest filter>] ENV <var=value>...)
# The test program run whole (or the cases of FILTER) as one more test, <program>.<name>, in another
# environment than the C.UTF-8 locale that every case gets; LC_ALL is unset unless ENV sets it.
function(brenvik_add_environment_run program name)
    cmake_parse_arguments(ARG "" "FILTER" "ENV" ${ARGN})
    set(test ${program}.${name})
    set(arguments)
    if(ARG_FILTER)
        set(arguments --gtest_filter=${ARG_FILTER})
    endif()
    set(modifications LC_ALL=unset: QT_QPA_PLATFORM=set:offscreen)
    foreach(variable IN LISTS ARG_ENV)
        string(REGEX REPLACE "^([^=]+)=" "\\1=set:" modification "${variable}")
        list(APPEND modifications "${modification}")
    endforeach()
    add_test(NAME ${test} COMMAND ${program} ${arguments})
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT_MODIFICATION "${modifications}"
        TIMEOUT ${BRENVIK_TEST_TIMEOUT})
endfunction()

# brenvik_add_locale_runs(<program> [FILTER <gtest filter>])
# The program again under LC_ALL=C and under a locale that no system has, with HOME and TMPDIR in a
# folder named beyond ASCII (as a user's own name): no path may depend on the environment's locale.
function(brenvik_add_locale_runs program)
    cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
    foreach(run "c_locale;LC_ALL=C" "missing_locale;LANG=xx_XX.UTF-8")
        list(GET run 0 name)
        list(GET run 1 locale)
        set(home ${CMAKE_BINARY_DIR}/locale_runs/${program}.${name}/Андрей)
        file(MAKE_DIRECTORY ${home}/tmp)
        brenvik_add_environment_run(${program} ${name} FILTER "${ARG_FILTER}"
            ENV "${locale};HOME=${home};TMPDIR=${home}/tmp")
    endforeach()
endfunction()
