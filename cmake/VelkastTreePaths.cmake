# Paths of the clone in compile definitions. A test names its data folders,
# fixture servers and tools by their full paths, as definitions such as
# CODESCAN_OCX=L"Z:/.../codescan.ocx". Written into the compile command, such
# a path makes every object of the target depend on where the clone lies, and
# a second clone would miss the compiler cache for each of them.
#
# So, once all targets exist, each definition NAME=L"..." or NAME="..." of a
# target whose text names the source or build tree (or a target's file) moves
# out of the compile command: its text becomes a variable defined in a small
# generated source of the target, tree-paths/<target>.cpp, and NAME becomes
# an expression that declares that variable and names it, the same in every
# clone. Only the small source differs from clone to clone. The name stands
# for a const char* or const wchar_t* as before, but it is no longer a string
# literal: it cannot be joined to another literal by writing them side by
# side, so such texts are joined as strings. A definition of a target's
# interface moves alike, its variable in the target that declares it.

include(VelkastTargetsBelow)

# The expression that stands for a moved definition, for C++ sources only:
# the resource compiler and C sources never see it. A declaration in a block
# belongs to the namespace around it, so both it and the definition give the
# variable its symbol by an assembler name: the name may be used inside any
# namespace and still finds the one variable.
function(velkast_tree_path_expression name variable type result)
    set(${result} "$<$<COMPILE_LANGUAGE:CXX>:${name}=([]{ extern const ${type} ${variable}[] __asm__(\"${variable}\")\\; return ${variable}\\; }())>" PARENT_SCOPE)
endfunction()

# Splits a definition into its name, wide mark and text, when it is a path
# of the clone; found is OFF otherwise.
function(velkast_tree_path_definition definition found name wide text)
    set(${found} OFF PARENT_SCOPE)
    if(NOT definition MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(L?)\"(.*)\"$")
        return()
    endif()
    set(value "${CMAKE_MATCH_3}")
    # A path may be written with backslashes, escaped in the literal.
    string(REPLACE "/" "\\\\" escaped_root "${CMAKE_SOURCE_DIR}")
    string(FIND "${value}" "${CMAKE_SOURCE_DIR}" in_source)
    string(FIND "${value}" "${escaped_root}" in_escaped_source)
    string(FIND "${value}" "${CMAKE_BINARY_DIR}" in_build)
    string(FIND "${value}" "$<TARGET_" names_target)
    if(in_source LESS 0 AND in_escaped_source LESS 0 AND in_build LESS 0 AND names_target LESS 0)
        return()
    endif()
    set(${found} ON PARENT_SCOPE)
    set(${name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${wide} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    set(${text} "${value}" PARENT_SCOPE)
endfunction()

function(velkast_move_tree_paths_of target)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        return()
    endif()
    string(MAKE_C_IDENTIFIER "${target}" identifier)
    set(variables "")
    set(written "")
    foreach(property COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS)
        get_target_property(definitions ${target} ${property})
        if(NOT definitions)
            continue()
        endif()
        set(kept "")
        foreach(definition IN LISTS definitions)
            velkast_tree_path_definition("${definition}" found name wide text)
            if(NOT found)
                list(APPEND kept "${definition}")
                continue()
            endif()
            set(variable "velkast_tree_path_${identifier}_${name}")
            if(wide)
                set(type wchar_t)
            else()
                set(type char)
            endif()
            velkast_tree_path_expression(${name} ${variable} ${type} expression)
            list(APPEND kept "${expression}")
            # A public definition is both the target's and its interface's:
            # its variable is written once.
            if(variable IN_LIST written)
                continue()
            endif()
            list(APPEND written ${variable})
            string(APPEND variables "extern const ${type} ${variable}[] __asm__(\"${variable}\") = ${wide}\"${text}\";\n")
        endforeach()
        set_property(TARGET ${target} PROPERTY ${property} "${kept}")
    endforeach()
    if(variables)
        set(source ${CMAKE_BINARY_DIR}/tree-paths/${target}.cpp)
        file(GENERATE OUTPUT ${source}
             CONTENT "// The paths of the clone that ${target} names; written by the build.\n${variables}")
        target_sources(${target} PRIVATE ${source})
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Moves the clone's paths out of the compile definitions of every target.
function(velkast_move_tree_paths)
    velkast_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        velkast_move_tree_paths_of(${target})
    endforeach()
endfunction()
