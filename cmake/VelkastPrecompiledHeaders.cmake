# Precompiled headers for the Windows tree. Most of a Windows source's compile
# time goes to windows.h, the OLE headers, the standard library and, in a
# test, GoogleTest, parsed again for every file. Each set is compiled once, by
# a small holder target, and every target of its kind reuses that one header:
# programs and DLLs, test programs, and the portable core libraries, which
# get the standard library only (windows.h's macros would rename their
# names, and they must build without it anyway).
#
# A target reuses a set only when it is compiled like the holder (the tree's
# C++ standard and UNICODE): the class library and its programs are ANSI
# C++17, GoogleTest is built by its own CMake, and both keep plain includes.
# GCC checks each use; a header that does not fit a file is warned about
# (-Winvalid-pch) and the file compiles without it.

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

# The targets of a directory and of every directory below it.
function(velkast_targets_below directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        velkast_targets_below(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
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

function(velkast_compiles_like_the_tree target result)
    set(${result} OFF PARENT_SCOPE)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        return()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_directory_property(definitions DIRECTORY ${source_dir} COMPILE_DEFINITIONS)
    get_target_property(standard ${target} CXX_STANDARD)
    if(NOT "UNICODE" IN_LIST definitions OR NOT standard EQUAL CMAKE_CXX_STANDARD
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
    velkast_header_holder(velkast_program_headers ${VELKAST_PROGRAM_HEADERS})
    velkast_header_holder(velkast_test_headers ${VELKAST_TEST_HEADERS})
    target_link_libraries(velkast_test_headers PRIVATE GTest::gtest)

    velkast_targets_below(${CMAKE_SOURCE_DIR} targets)
    list(REMOVE_ITEM targets velkast_portable_headers velkast_program_headers velkast_test_headers)
    foreach(target IN LISTS targets)
        velkast_compiles_like_the_tree(${target} fits)
        if(NOT fits)
            continue()
        endif()
        get_target_property(libraries ${target} LINK_LIBRARIES)
        velkast_sources_matching(${target} "\\.(cpp|cc|cxx)$" cxx_sources)
        velkast_sources_matching(${target} "(^|/)core/.*\\.(cpp|cc|cxx)$" core_sources)
        list(REMOVE_ITEM cxx_sources ${core_sources})
        if("GTest::gtest" IN_LIST libraries OR "GTest::gmock" IN_LIST libraries)
            target_precompile_headers(${target} REUSE_FROM velkast_test_headers)
        elseif(NOT cxx_sources)
            target_precompile_headers(${target} REUSE_FROM velkast_portable_headers)
        else()
            target_precompile_headers(${target} REUSE_FROM velkast_program_headers)
        endif()
        # The headers are C++ and not for portable code: a target's C files
        # (widl's interface ids) and the core sources that a Windows target
        # compiles itself build as they are.
        velkast_sources_matching(${target} "\\.c$" plain_sources)
        if(cxx_sources)
            list(APPEND plain_sources ${core_sources})
        endif()
        if(plain_sources)
            get_target_property(source_dir ${target} SOURCE_DIR)
            set_source_files_properties(${plain_sources} DIRECTORY ${source_dir}
                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
