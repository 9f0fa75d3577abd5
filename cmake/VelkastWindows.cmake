# Windows tree: Unicode Win32 programs and DLLs, run under Wine.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
    _WIN32_WINNT=0x0601)
add_compile_options(-Wall -Wextra)

# Links with LLVM's lld when it is installed: it links a test program in well
# under a second where GNU ld takes ten. The MinGW driver has GNU ld's path
# built in and ignores -fuse-ld=lld, so a specs file names lld as the linker
# it runs; lld takes GNU ld's MinGW options. No link-time optimisation is
# used, so the driver needs no linker plug-in.
find_program(VELKAST_LLD ld.lld)
if(VELKAST_LLD)
    add_link_options(-specs=${CMAKE_CURRENT_LIST_DIR}/lld.specs -fno-use-linker-plugin)
endif()

include(VelkastWinePrefixes)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-exec ${VELKAST_WINEPREFIX})

# The system IDL files come from Wine's development package, and stdole2.tlb,
# which every type library imports, from Wine's own 64-bit Windows libraries.
find_path(VELKAST_WINE_IDL_DIR oaidl.idl
    PATHS /usr/include/wine/wine/windows /usr/include/wine/windows
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(VELKAST_STDOLE_DIR stdole2.tlb
    PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# velkast_idl(<target> <file.idl>)
# Compiles an IDL file with widl into a header, the IID/CLSID definitions and
# a type library, and adds them to <target>. IDL files may include the stock
# dispatch ids of controls (support/activex/StockDispatchIds.h). The type library is left at
# ${CMAKE_CURRENT_BINARY_DIR}/<name>.tlb for a resource script to embed.
#
# widl names its input in the first line of what it writes, so it is given
# the IDL file's path below the source root: the header and the definitions
# are then the same in every clone, and so are the objects that include them
# (for the compiler cache).
function(velkast_idl target idl)
    get_filename_component(name ${idl} NAME_WE)
    get_filename_component(idl_path ${idl} ABSOLUTE)
    file(RELATIVE_PATH idl_in_tree ${PROJECT_SOURCE_DIR} ${idl_path})
    set(out ${CMAKE_CURRENT_BINARY_DIR})
    add_custom_command(
        OUTPUT ${out}/${name}.h ${out}/${name}_i.c ${out}/${name}.tlb
        COMMAND ${VELKAST_WIDL} -m64 -I${VELKAST_WINE_IDL_DIR}
                -I${PROJECT_SOURCE_DIR}/support/activex
                -L${VELKAST_STDOLE_DIR}
                -h -H ${out}/${name}.h
                -u -U ${out}/${name}_i.c
                -t -T ${out}/${name}.tlb
                ${idl_in_tree}
        DEPENDS ${idl_path}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "widl ${name}.idl")
    target_sources(${target} PRIVATE ${out}/${name}.h ${out}/${name}_i.c)
    target_include_directories(${target} PRIVATE ${out})
    set_source_files_properties(${out}/${name}.tlb PROPERTIES GENERATED TRUE)
endfunction()

# classlib_typelib(<target> <file.idl>)
# The type library that an .idl describes, for the target's resource script
# to embed (it is found in the target's binary folder): what a program on
# the class library needs of its IDL, which declares its dual interfaces
# itself (velkast.h's MAKE_DUAL_INTERFACE) and takes no generated header.
function(classlib_typelib target idl)
    get_filename_component(name ${idl} NAME_WE)
    get_filename_component(idl_path ${idl} ABSOLUTE)
    set(tlb ${CMAKE_CURRENT_BINARY_DIR}/${name}.tlb)
    add_custom_command(OUTPUT ${tlb}
        COMMAND ${VELKAST_WIDL} -m64 -I${VELKAST_WINE_IDL_DIR} -L${VELKAST_STDOLE_DIR} -t -T ${tlb} ${idl_path}
        DEPENDS ${idl_path}
        COMMENT "widl ${name}.idl")
    target_sources(${target} PRIVATE ${tlb})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# velkast_windows_path(<variable> <path>)
# The Windows form of a Linux path (also a generator expression giving one), as
# Wine's drive Z: (the Linux root) sees it; Windows takes the forward slashes.
function(velkast_windows_path variable path)
    set(${variable} "Z:${path}" PARENT_SCOPE)
endfunction()
