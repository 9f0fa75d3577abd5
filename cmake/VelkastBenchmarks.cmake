# The native tree's benchmark programs (the targets of every bench/ folder,
# and any target named <something>_bench) print their figures beside a
# peer's; they are not tests, and each compiles the core it measures again,
# optimised. They are left out of the default build, so that the tests need
# not wait for them, and the target velkast_benchmarks builds them all:
# scripts/test builds it while the tests run, so that none of them stops
# compiling unnoticed. The Windows tree builds its benchmark programs with
# everything else: they depend on targets that copy into the folders the
# running tests use.

include(VelkastTargetsBelow)

function(velkast_gather_benchmarks)
    velkast_targets_below(${CMAKE_SOURCE_DIR} targets)
    add_custom_target(velkast_benchmarks)
    foreach(target IN LISTS targets)
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        if(folder MATCHES "(^|/)bench(/|$)" OR target MATCHES "_bench$")
            set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL TRUE)
            add_dependencies(velkast_benchmarks ${target})
        endif()
    endforeach()
endfunction()
