# GoogleTest, built for the current toolchain from the sources of Debian's
# googletest package, and one CTest entry per test executable.
set(VELKAST_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${VELKAST_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
if(NOT WIN32)
    foreach(googletest_library gtest gtest_main gmock gmock_main)
        velkast_without_fuzzer_coverage(${googletest_library})
    endforeach()
endif()

# velkast_lock_across_prefixes(<test> <lock>)
# A lock of CTest's own, which holds across all prefixes. The tests that
# share one run one after another however many prefixes there are, so they
# are started before the others: their chain then runs beside the rest of
# the tests instead of after them.
function(velkast_lock_across_prefixes test lock)
    set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK ${lock})
    set_property(TEST ${test} PROPERTY COST 1000)
endfunction()

# velkast_add_test_fixture(<name> SOURCES <files...> LIBS <libs...>)
# Sources that several test programs share (a fixture, a recorder), compiled
# once into an object library instead of once for every program that names
# them. A program links the fixture as a library and gets its objects, its
# include folders and its libraries. The fixture's own definitions (the
# paths it names) stay its own: a program that names the same paths defines
# them itself.
function(velkast_add_test_fixture name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} OBJECT ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LIBS} GTest::gtest)
endfunction()

# velkast_add_test(<name> SOURCES <files...> LIBS <libs...> [LOCKS <locks...>])
# One test executable, registered as one CTest entry. LOCKS names shared
# resources (such as a COM server's registration) that tests must not touch
# at the same time. A test that shows a top-level window takes
# foreground_window: showing it takes the activation, and the focus with it,
# from the windows of any other test running beside it.
#
# In the Windows tree every such resource belongs to a Wine prefix (its
# foreground window, its cursor, its registry), so a test with locks has a
# prefix to itself instead, and tests holding the same lock run side by side
# in different prefixes (cmake/VelkastWinePrefixes.cmake). What the prefixes
# share is the build tree: each Windows test program lies in a folder of its
# own, as the IDE and the add-ins write files beside their program (the
# recent files, the add-in list); a test that writes elsewhere in the tree
# takes a lock across all prefixes (velkast_lock_across_prefixes).
function(velkast_add_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS;LOCKS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        ENVIRONMENT "VELKAST_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(WIN32)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name})
    endif()
    if(WIN32 AND arg_LOCKS)
        velkast_wine_prefix_for(${name} WHOLE)
    elseif(WIN32)
        velkast_wine_prefix_for(${name})
    elseif(arg_LOCKS)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${arg_LOCKS}")
    endif()
    if(NOT WIN32)
        velkast_without_fuzzer_coverage(${name})
    endif()
endfunction()
