#!/bin/sh
# Runs find in files inside the IDE under Wine (beside the floor of walking
# and reading the files there, and compared with the editor's own search) and
# GNU grep over the same files, both on a warm cache, prints the timings and
# checks that both found the same lines. Usage (from the Windows build tree):
#   compare-with-grep.sh <bench.exe> <editor control .ocx> [folder] [text]
# The patterns are "*.h;*.c" (grep: --include), dot-folders are left out by
# both, the case is matched by both, LC_ALL=C for grep.
set -eu
bench=$1
ocx=$2
folder=${3:-/usr/share/mingw-w64/include}
text=${4:-IDXGIAdapter1}
root=$(cd "$(dirname "$0")/../../.." && pwd)
prefix=${WINEPREFIX:-$PWD/wineprefix}
ours=$(mktemp)
theirs=$(mktemp)
trap 'rm -f "$ours" "$theirs" "$ours.sorted" "$theirs.sorted"' EXIT

grep_run() {
    LC_ALL=C grep -r -n -F --include='*.h' --include='*.c' --exclude-dir='.*' -- "$text" "$folder"
}
# Both read the files beforehand: the cache is warm for each.
grep_run > /dev/null || true
start=$(date +%s%N)
grep_run > "$theirs" || true
end=$(date +%s%N)
grep_ms=$(( (end - start) / 1000000 ))
cut -d: -f1,2 "$theirs" | sort > "$theirs.sorted"

wfolder="Z:$(echo "$folder" | tr / '\\\\')"
wocx=$(winepath -w "$ocx" 2>/dev/null)
# The benchmark warms Wine's own view of the files and times its rounds.
status=0
"$root/scripts/wine-exec" "$prefix" "$bench" "$wocx" "$wfolder" "*.h;*.c" "$text" "$(winepath -w "$ours")" || status=$?
sort "$ours" > "$ours.sorted"

echo "grep -r -n -F: $(wc -l < "$theirs") lines, milliseconds $grep_ms"
if cmp -s "$ours.sorted" "$theirs.sorted"; then
    echo "same lines found"
else
    echo "the lines found differ:"
    diff "$ours.sorted" "$theirs.sorted" | head -20
    exit 1
fi
exit $status
