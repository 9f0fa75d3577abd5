#!/bin/sh
# The build benchmark: a generated MinGW project of 40 sources that include
# <windows.h> is built from clean by make through the tool bridge three ways
# under Wine (make.exe started directly by a Windows program; make.exe
# started through the builder's console runner and Runwrap, as the Build
# command starts it) and by make in a Linux shell with the same tools and
# variables, in three rounds; each round's times and ratios and the median
# ratios are printed (the goal: each way takes no more than 1.10 times the
# shell's time), and then the time of one more make over the built project
# each way, the fixed cost of each.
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

# The order turns round from one round to the next, so that a change of the
# machine's load within a round favours none of the three.
bridge_ratios=""
console_ratios=""
for round in 1 2 3; do
    case $round in
    1) bridge=$(bridge_build build); console=$(bridge_build console); shell=$(shell_build) ;;
    2) shell=$(shell_build); bridge=$(bridge_build build); console=$(bridge_build console) ;;
    3) console=$(bridge_build console); shell=$(shell_build); bridge=$(bridge_build build) ;;
    esac
    bridge_ratio=$(echo "$bridge $shell" | awk '{ printf "%.3f", $1 / $2 }')
    console_ratio=$(echo "$console $shell" | awk '{ printf "%.3f", $1 / $2 }')
    echo "round $round: console runner ${console} s, bridge ${bridge} s, shell ${shell} s," \
        "ratios: console runner $console_ratio, bridge $bridge_ratio"
    bridge_ratios="$bridge_ratios$bridge_ratio\n"
    console_ratios="$console_ratios$console_ratio\n"
done
echo "median ratio to the shell: console runner $(printf "$console_ratios" | median)," \
    "bridge $(printf "$bridge_ratios" | median)"
echo "over the built project (nothing to do): console runner $(bridge_build console-again) s," \
    "bridge $(bridge_build again) s, shell $(shell_build again) s"
