#!/bin/sh
# Runs codescan_bench and Universal Ctags over the same C and C++ files, one
# after the other, and prints both timings. Usage:
#   compare-with-ctags.sh <path of codescan_bench> <folder>
set -e
bench=$1
folder=$2
list=$(mktemp)
tags=$(mktemp)
trap 'rm -f "$list" "$tags"' EXIT
find "$folder" -type f \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' \
    -o -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' \) > "$list"
# Both read the files once beforehand, so that neither pays for a cold cache.
xargs cat < "$list" > /dev/null
echo "== codescan_bench"
"$bench" -L "$list"
echo "== ctags ($(ctags --version | head -n 1))"
start=$(date +%s%N)
ctags -L "$list" -f "$tags" --languages=C,C++ --langmap=C++:+.h
end=$(date +%s%N)
echo "tags $(wc -l < "$tags")  milliseconds $(( (end - start) / 1000000 ))"
