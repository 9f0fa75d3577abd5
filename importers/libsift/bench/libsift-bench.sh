#!/bin/sh
# Libsift beside xsltproc: Libsift imports a generated library (25, 100, then
# 400 interfaces of 40 methods, and a quarter as many enums of 10 values)
# with the test sheet names.xsl; then xsltproc runs the same sheet on the
# document Libsift's sheet read. Prints both times and their ratio for each
# size, and whether the two outputs agree. Usage:
#   libsift-bench.sh <tree>
# <tree> is an optimised tree such as build/win-release, the one scripts/run
# configures (run scripts/run once first, or configure it the same way).
# The time of Libsift's import holds its walk of the library, MSXML's load
# of the document, the transform and the writing of the output; xsltproc's
# holds its load of the document, the transform and the output.
set -eu

root=$(cd "$(dirname "$0")/../../.." && pwd)
tree=$(cd "$1" && pwd)
prefix="$tree/wineprefix"
sheet="$root/importers/libsift/tests/win/data/names.xsl"
work="$tree/libsift-bench"
mkdir -p "$work"

cmake --build "$tree" --target Libsift libsift_bench >/dev/null
"$root/scripts/wine-exec" "$prefix" regsvr32 /s "$tree/importers/libsift/server/Libsift.dll"
for interfaces in 25 100 400; do
    "$root/scripts/wine-exec" "$prefix" "$tree/importers/libsift/bench/libsift_bench.exe" "Z:$work" "Z:$sheet" \
        "$interfaces" |
        tr -d '\r' >"$work/libsift.times"
    libsift_ms=$(awk '/^libsift_ms/ { print $2 }' "$work/libsift.times")
    walk_ms=$(awk '/^libsift_without_sheet_ms/ { print $2 }' "$work/libsift.times")

    start=$(date +%s%N)
    xsltproc "$sheet" "$work/large.xml" >"$work/xsltproc.h"
    end=$(date +%s%N)
    xsltproc_ms=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) / 1000000 }')

    echo "$interfaces interfaces: document $(wc -c <"$work/large.xml") bytes, output: $(wc -c <"$work/libsift.h") bytes"
    echo "libsift import: $libsift_ms ms (without the sheet, the walk and MSXML's load alone: $walk_ms ms)"
    echo "xsltproc, same sheet and document: $xsltproc_ms ms"
    awk -v l="$libsift_ms" -v x="$xsltproc_ms" 'BEGIN { printf "ratio: %.2f (goal: at most 2)\n", l / x }'
    if cmp -s "$work/libsift.h" "$work/xsltproc.h"; then
        echo "outputs: the same"
    else
        echo "outputs: differ"
    fi
done
