#!/bin/sh
# Times the IDE's start-up and shut-down beside Wine's notepad: a prefix of
# its own (null display driver) with the tree's servers registered and the
# C++ builder as the add-in, as scripts/run sets them up, and two code files
# to open and change. Usage (from the optimised Windows build tree, with
# velkast_ide and ide_startup_bench built):
#   startup-close.sh
set -eu
build=$PWD
root=$(cd "$(dirname "$0")/../../.." && pwd)
prefix="$build/startup-prefix"
files="$build/startup-files"

"$root/scripts/wine-exec" "$prefix" cmd /c exit
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
wineserver -p >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null || true' EXIT
"$root/scripts/register-servers" "$build" >/dev/null
printf '[AddIns]\r\nCount=1\r\n1AddIn=VelkCBuilder.Builder\r\n' >"$build/ide/shell/VelkAdds.ini"
[ -f "$build/VelkCBuilder/CBUILDER.INI" ] || printf '[General]\r\nCompiler=MINGW\r\n' >"$build/VelkCBuilder/CBUILDER.INI"

rm -rf "$files"
mkdir -p "$files"
cp "$root/ide/shell/StartUp.cpp" "$files/first.cpp"
cp "$root/ide/shell/StartUp.h" "$files/second.h"
windows_path() {
    echo "Z:$1" | tr / '\\'
}
"$root/scripts/wine-exec" "$prefix" "$build/ide/shell/bench/ide_startup_bench.exe" \
    "$(windows_path "$build/ide/shell/Velkast.exe")" "$(windows_path "$files/first.cpp")" \
    "$(windows_path "$files/second.h")"
