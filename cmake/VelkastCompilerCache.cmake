# Compiles through ccache when it is installed, so that a second build of the
# same sources, in this tree or in a fresh clone elsewhere on the machine,
# takes its objects from the cache.
#
# The cache lives outside the clone, in $CCACHE_DIR or else
# ~/.cache/velkast-ccache, bounded in size. Paths under the source root are
# hashed relative to it and the working directory is not hashed at all, so
# two clones in different folders share their objects. The precompiled
# headers need ccache's pch sloppiness: their defines and time macros are the
# compiler's own, not the sources'.
#
# A missed object costs little more than the compile itself: ccache takes the
# headers from the compiler's own dependency file instead of running the
# preprocessor a second time (depend mode), and remembers the hash of each
# file it has read, above all the large precompiled headers that every object
# of a target includes (inode cache). Without the two, a miss took a quarter
# longer than the bare compile.
#
# Turn it off with -DVELKAST_COMPILER_CACHE=OFF, or for one run by setting
# CCACHE_DISABLE=1 in the environment.
#
# With VELKAST_TOOL_BRIDGE_COMPILER_CACHE the programs that tests build through
# the tool bridge compile through the same cache (support/toolbridge):
# scripts/test turns it on, as many of its tests build the same small
# projects again. It stays off for other trees, so that a user's build in the
# IDE always runs the compiler (the cache's sloppiness would keep a stale
# __TIME__, for one).
option(VELKAST_COMPILER_CACHE "Compile through ccache when it is installed" ON)
option(VELKAST_TOOL_BRIDGE_COMPILER_CACHE "Compile the tool bridge's builds through the tree's compiler cache" OFF)
find_program(VELKAST_CCACHE ccache)

if(VELKAST_COMPILER_CACHE AND VELKAST_CCACHE)
    if(DEFINED ENV{CCACHE_DIR})
        set(velkast_cache_dir "$ENV{CCACHE_DIR}")
    else()
        set(velkast_cache_dir "$ENV{HOME}/.cache/velkast-ccache")
    endif()
    find_program(VELKAST_ENV env REQUIRED)
    set(velkast_launcher ${VELKAST_ENV}
        CCACHE_DIR=${velkast_cache_dir}
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        CCACHE_MAXSIZE=6G
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VELKAST_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${velkast_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${velkast_launcher})
endif()
