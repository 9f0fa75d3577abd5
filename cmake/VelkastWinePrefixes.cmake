# The Wine prefixes the Windows tests run in.
#
# One wineserver has one foreground window, one mouse cursor and one
# registry, so tests that show windows, move the cursor or register servers
# cannot share a prefix. Several prefixes let such tests run side by side,
# each in a prefix of its own: CTest hands them out as resources of the type
# "wineprefix", and scripts/wine-exec runs a test in the one it was given.
#
# ${VELKAST_WINEPREFIX} is the template: it is made once by wineboot, the
# build and programs run outside CTest use it, and each test prefix
# ${VELKAST_WINEPREFIX}-<id> is a copy of it (scripts/test makes them afresh
# for every run; scripts/wine-exec makes one that is missing).
#
# A prefix has VELKAST_PREFIX_SLOTS slots. A test that holds a lock takes them
# all, and so has its prefix to itself; any other test takes one.

set(VELKAST_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(VELKAST_PREFIX_SLOTS 4)

# Two prefixes on a small machine, one for every two cores up to four on a
# larger one. -DVELKAST_WINE_PREFIXES=<n> chooses another number.
if(NOT VELKAST_WINE_PREFIXES)
    execute_process(COMMAND nproc OUTPUT_VARIABLE velkast_cores OUTPUT_STRIP_TRAILING_WHITESPACE)
    math(EXPR VELKAST_WINE_PREFIXES "${velkast_cores} / 2")
    if(VELKAST_WINE_PREFIXES LESS 2)
        set(VELKAST_WINE_PREFIXES 2)
    elseif(VELKAST_WINE_PREFIXES GREATER 4)
        set(VELKAST_WINE_PREFIXES 4)
    endif()
endif()

set(velkast_prefix_entries "")
set(velkast_prefix_paths "")
foreach(id RANGE 1 ${VELKAST_WINE_PREFIXES})
    list(APPEND velkast_prefix_entries "{ \"id\": \"${id}\", \"slots\": ${VELKAST_PREFIX_SLOTS} }")
    string(APPEND velkast_prefix_paths "${VELKAST_WINEPREFIX}-${id}\n")
endforeach()
list(JOIN velkast_prefix_entries ",\n    " velkast_prefix_entries)

# CTest reads the resources from the file the build names; scripts/test
# reads the list of prefixes to start a server in each.
set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/wineprefixes.json)
file(CONFIGURE OUTPUT ${CTEST_RESOURCE_SPEC_FILE} CONTENT
"{
  \"version\": { \"major\": 1, \"minor\": 0 },
  \"local\": [ { \"wineprefix\": [
    ${velkast_prefix_entries}
  ] } ]
}
")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wineprefixes.list CONTENT "${velkast_prefix_paths}")

# velkast_wine_prefix_for(<test> [WHOLE])
# The test runs in a prefix of CTest's choice; with WHOLE it has the prefix to
# itself.
function(velkast_wine_prefix_for test)
    if(ARGN STREQUAL "WHOLE")
        set(slots ${VELKAST_PREFIX_SLOTS})
    else()
        set(slots 1)
    endif()
    set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "wineprefix:${slots}")
endfunction()
