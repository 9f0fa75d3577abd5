#!/bin/sh
# The tool-bridge benchmark: a generated MinGW project of 40 sources that
# include <windows.h> is built from clean by make through the tool bridge
# (make.exe started by a Windows program under Wine) and by make in a Linux
# shell with the same tools and variables, in three rounds; each round's
# times and ratio and the median ratio are printed (the goal: the bridge
# takes no more than 1.10 times the shell's time), and then the time of one
# more make over the built project each way, the bridge's fixed cost.
#   cbuilder/bench/compare-bridge-with-shell.sh [windows build tree]
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(cd "${1:-$root/build/win}" && pwd)
builder=$tree/VelkCBuilder
bench=$tree/cbuilder/bench/cbuilder_bench.exe
prefix=$tree/bench-wineprefix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windows_path() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }
median() { sort -n | sed -n 2p; }

"$root/scripts/wine-exec" "$prefix" "$bench" prepare "$(windows_path "$work/")" "$(windows_path "$builder")"

# One build from clean by make in a Linux shell, with the tools and variables
# the bridge gives it; with "again", one more make over the built project.
shell_build() {
    (
        cd "$work"
        export PATH="$builder/tools/linux:$PATH" LIBRARY_PATH="$builder/mingw/lib" LC_ALL=C MAKE_MODE=UNIX
        export C_INCLUDE_PATH="$builder/mingw/include" CPLUS_INCLUDE_PATH="$builder/mingw/include"
        [ "${1:-}" = again ] || make -f MingwMakefile cfg=MINGW32-Release clean >/dev/null
        start=$(date +%s.%N)
        make -f MingwMakefile cfg=MINGW32-Release >/dev/null 2>&1
        end=$(date +%s.%N)
        echo "$start $end" | awk '{ printf "%.2f\n", $2 - $1 }'
    )
}

bridge_build() {
    "$root/scripts/wine-exec" "$prefix" "$bench" "$1" "$(windows_path "$work/")" "$(windows_path "$builder")" | tr -d '\r'
}

# The order alternates, so that a change of the machine's load between the
# two halves of a round favours neither.
ratios=""
for round in 1 2 3; do
    if [ $((round % 2)) -eq 1 ]; then
        bridge=$(bridge_build build)
        shell=$(shell_build)
    else
        shell=$(shell_build)
        bridge=$(bridge_build build)
    fi
    ratio=$(echo "$bridge $shell" | awk '{ printf "%.3f", $1 / $2 }')
    echo "round $round: bridge ${bridge} s, shell ${shell} s, ratio $ratio"
    ratios="$ratios$ratio\n"
done
echo "median ratio: $(printf "$ratios" | median)"
echo "over the built project (nothing to do): bridge $(bridge_build again) s, shell $(shell_build again) s"
