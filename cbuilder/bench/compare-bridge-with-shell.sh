#!/bin/sh
# The tool-bridge benchmark: a generated MinGW project of 40 sources that
# include <windows.h> is built from clean by make through the tool bridge
# (make.exe started by a Windows program under Wine) and by make in a Linux
# shell with the same tools and variables, three times each, alternating;
# the medians and their ratio are printed (the goal: the bridge takes no more
# than 1.10 times the shell's time).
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

shell_build() {
    (
        cd "$work"
        export PATH="$builder/tools/linux:$PATH" LIBRARY_PATH="$builder/mingw/lib" LC_ALL=C MAKE_MODE=UNIX
        export C_INCLUDE_PATH="$builder/mingw/include" CPLUS_INCLUDE_PATH="$builder/mingw/include"
        make -f MingwMakefile cfg=MINGW32-Release clean >/dev/null
        start=$(date +%s.%N)
        make -f MingwMakefile cfg=MINGW32-Release >/dev/null
        end=$(date +%s.%N)
        echo "$start $end" | awk '{ printf "%.2f\n", $2 - $1 }'
    )
}

bridge_times=""
shell_times=""
for round in 1 2 3; do
    bridge=$("$root/scripts/wine-exec" "$prefix" "$bench" build "$(windows_path "$work/")" "$(windows_path "$builder")" | tr -d '\r')
    shell=$(shell_build)
    echo "round $round: bridge ${bridge} s, shell ${shell} s"
    bridge_times="$bridge_times$bridge\n"
    shell_times="$shell_times$shell\n"
done
bridge=$(printf "$bridge_times" | median)
shell=$(printf "$shell_times" | median)
echo "median: bridge ${bridge} s, shell ${shell} s, ratio $(echo "$bridge $shell" | awk '{ printf "%.3f", $1 / $2 }')"
