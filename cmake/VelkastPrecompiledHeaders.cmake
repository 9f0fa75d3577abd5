# Precompiled headers of the Windows tree. Much of a source's compile time
# goes to the headers it shares with every other source: windows.h and the
# OLE headers, the standard library and, in a test, GoogleTest, parsed again
# for every file. There is one header set for each kind of target:
#  - Windows programs and DLLs: the Windows headers and the standard library;
#  - test programs: the same and GoogleTest;
#  - the portable core libraries: the standard library only (windows.h's
#    macros would rename the core's names, and the core must build without
#    it anyway).
#
# Each set is compiled once per tree, by a small holder target, and every
# target of its kind that is compiled like the holder reuses that one header:
# the tree's C++ standard and definitions, and no options of its own. The
# ANSI folders (the class library and the programs on it) have holders of
# their own, without UNICODE. A target compiled otherwise (the class
# library's archives are C++17, optimised or not) precompiles the set of its
# kind itself when it has enough sources to pay for it, and else keeps plain
# includes. A core source that a Windows target compiles itself keeps them
# too.

include(VelkastTargetsBelow)

set(VELKAST_PORTABLE_HEADERS
    <algorithm> <array> <cstdint> <cstdlib> <filesystem> <fstream> <functional>
    <map> <memory> <optional> <string> <string_view> <utility> <vector>)
set(VELKAST_PROGRAM_HEADERS
    <windows.h> <commctrl.h> <ole2.h> <oleauto.h> <ocidl.h>
    ${VELKAST_PORTABLE_HEADERS})
set(VELKAST_TEST_HEADERS ${VELKAST_PROGRAM_HEADERS} <gtest/gtest.h>)

# A holder: a static library of one empty source, compiled like any target of
# the tree, whose only product that matters is its precompiled header.
function(velkast_header_holder name)
    set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled headers of its kind of target.\n")
    add_library(${name} STATIC ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# The sources of a target whose paths below the source root match a
# pattern, with full paths.
function(velkast_sources_matching target pattern result)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(matching "")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE below_root)
        if(below_root MATCHES "${pattern}")
            list(APPEND matching ${source})
        endif()
    endforeach()
    set(${result} ${matching} PARENT_SCOPE)
endfunction()

# A target precompiles a header set of its own from this many C++ sources on;
# below it, compiling the set costs more than it saves.
set(VELKAST_OWN_HEADERS_FROM 4)

# Whether a target is compiled like a holder: its folder's definitions and
# options, no options of its own and the tree's C++ standard.
function(velkast_compiles_like target holder result)
    set(${result} OFF PARENT_SCOPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(holder_dir ${holder} SOURCE_DIR)
    get_directory_property(definitions DIRECTORY ${source_dir} COMPILE_DEFINITIONS)
    get_directory_property(holder_definitions DIRECTORY ${holder_dir} COMPILE_DEFINITIONS)
    get_directory_property(options DIRECTORY ${source_dir} COMPILE_OPTIONS)
    get_directory_property(holder_options DIRECTORY ${holder_dir} COMPILE_OPTIONS)
    # A target's own options start as its directory's: only options added to
    # the target itself make it differ.
    get_target_property(target_options ${target} COMPILE_OPTIONS)
    get_target_property(standard ${target} CXX_STANDARD)
    if(definitions STREQUAL holder_definitions AND options STREQUAL holder_options
       AND target_options STREQUAL options AND standard EQUAL CMAKE_CXX_STANDARD)
        set(${result} ON PARENT_SCOPE)
    endif()
endfunction()

# The holder of a kind of header set that a target is compiled like, the
# tree's or the ANSI folders'; empty when there is none.
function(velkast_holder_for target kind result)
    set(${result} "" PARENT_SCOPE)
    foreach(holder velkast_${kind}_headers velkast_ansi_${kind}_headers)
        if(TARGET ${holder})
            velkast_compiles_like(${target} ${holder} fits)
            if(fits)
                set(${result} ${holder} PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
endfunction()

# The C++ targets of our own, GoogleTest's left out.
function(velkast_cxx_target target result)
    set(${result} OFF PARENT_SCOPE)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR source_dir MATCHES "^${VELKAST_GOOGLETEST_DIR}")
        return()
    endif()
    velkast_sources_matching(${target} "\\.(cpp|cc|cxx)$" sources)
    if(sources)
        set(${result} ON PARENT_SCOPE)
    endif()
endfunction()

# Gives every C++ target of the tree the header set of its kind. Called once
# all targets exist.
function(velkast_use_precompiled_headers)
    velkast_header_holder(velkast_portable_headers ${VELKAST_PORTABLE_HEADERS})
    velkast_header_holder(velkast_test_headers ${VELKAST_TEST_HEADERS})
    target_link_libraries(velkast_test_headers PRIVATE GTest::gtest)
    velkast_header_holder(velkast_program_headers ${VELKAST_PROGRAM_HEADERS})
    add_subdirectory(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ansi-headers ${CMAKE_BINARY_DIR}/precompiled/ansi)
    set(holders velkast_portable_headers velkast_test_headers velkast_program_headers
                velkast_ansi_test_headers velkast_ansi_program_headers)

    velkast_targets_below(${CMAKE_SOURCE_DIR} targets)
    list(REMOVE_ITEM targets ${holders})
    foreach(target IN LISTS targets)
        velkast_cxx_target(${target} is_cxx)
        if(NOT is_cxx)
            continue()
        endif()
        get_target_property(libraries ${target} LINK_LIBRARIES)
        velkast_sources_matching(${target} "\\.(cpp|cc|cxx)$" cxx_sources)
        velkast_sources_matching(${target} "(^|/)core/.*\\.(cpp|cc|cxx)$" core_sources)
        list(REMOVE_ITEM cxx_sources ${core_sources})
        if("GTest::gtest" IN_LIST libraries OR "GTest::gmock" IN_LIST libraries)
            set(kind test)
            set(headers ${VELKAST_TEST_HEADERS})
        elseif(cxx_sources)
            set(kind program)
            set(headers ${VELKAST_PROGRAM_HEADERS})
        else()
            set(kind portable)
            set(headers ${VELKAST_PORTABLE_HEADERS})
        endif()

        # The headers are C++; a target's C files (widl's interface ids)
        # compile as they are, and so do the core sources of a target that
        # has others.
        set(plain_sources "")
        if(cxx_sources)
            set(plain_sources ${core_sources})
            set(counted_sources ${cxx_sources})
        else()
            set(counted_sources ${core_sources})
        endif()

        velkast_holder_for(${target} ${kind} holder)
        list(LENGTH counted_sources source_count)
        if(holder)
            target_precompile_headers(${target} REUSE_FROM ${holder})
        elseif(source_count GREATER_EQUAL VELKAST_OWN_HEADERS_FROM)
            target_precompile_headers(${target} PRIVATE ${headers})
        else()
            continue()
        endif()

        velkast_sources_matching(${target} "\\.c$" c_sources)
        list(APPEND plain_sources ${c_sources})
        if(plain_sources)
            get_target_property(source_dir ${target} SOURCE_DIR)
            set_source_files_properties(${plain_sources} DIRECTORY ${source_dir}
                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
