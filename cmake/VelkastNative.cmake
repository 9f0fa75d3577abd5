# Native tree: the portable core with AddressSanitizer and
# UndefinedBehaviorSanitizer on everything, so that tests stop at the first fault.
set(VELKAST_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(${VELKAST_SANITIZERS} -Wall -Wextra)
add_link_options(${VELKAST_SANITIZERS})

# With clang, the libraries also carry libFuzzer's coverage instrumentation,
# so that a fuzzer linking a core library explores that library's branches.
# A test program's own sources and GoogleTest go without it: no fuzzer links
# them, and it costs a fifth of their compile time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(VELKAST_HAVE_LIBFUZZER ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(velkast_without_fuzzer_coverage target)
    if(VELKAST_HAVE_LIBFUZZER)
        target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
endfunction()

# velkast_add_fuzzer(<name> <sources...> LIBS <libs...>)
# A libFuzzer target; CTest runs it over a bounded number of inputs.
function(velkast_add_fuzzer name)
    if(NOT VELKAST_HAVE_LIBFUZZER)
        return()
    endif()
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${arg_LIBS})
    add_test(NAME ${name}
        COMMAND ${name} -runs=100000 -max_total_time=30 -max_len=4096 -seed=1 ${arg_ARGS})
endfunction()
