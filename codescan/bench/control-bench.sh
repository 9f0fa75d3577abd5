#!/bin/sh
# Builds the class-tree control and its benchmark in an optimised Windows tree,
# registers the control in a Wine prefix of that tree and runs the benchmark
# over the C and C++ sources of a folder. Usage:
#   control-bench.sh <tree> <folder>
# <tree> is an optimised tree such as build/win-release, the one scripts/run
# configures (run scripts/run once first, or configure it the same way).
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(cd "$1" && pwd)
folder=$(cd "$2" && pwd)
prefix="$tree/wineprefix"

cmake --build "$tree" --target codescan_control codescan_control_bench >/dev/null
"$root/scripts/wine-exec" "$prefix" regsvr32 /s "$tree/codescan/control/codescan.ocx"
export WINEPREFIX="$prefix"
"$root/scripts/wine-exec" "$prefix" "$tree/codescan/bench/codescan_control_bench.exe" "$(winepath -w "$folder")"
