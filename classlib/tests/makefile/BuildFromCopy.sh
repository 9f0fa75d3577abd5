#!/bin/sh
# Builds a copy of the class library alone with its own Makefile, links a
# program with the MinGW Release configuration's libraries and runs it under
# Wine, builds the demo program the same way, and checks that a UNICODE
# build stops at velkast.h.
#   BuildFromCopy.sh <classlib folder> <work folder> <wine prefix> <wine-exec> <builder's MinGW lib folder>
set -eu

source=$1
work=$2
prefix=$3
wine_exec=$4
builder_lib=$5
cross=x86_64-w64-mingw32-

rm -rf "$work"
mkdir -p "$work"
cp -r "$source" "$work/classlib"
rm -rf "$work/classlib/obj" "$work/classlib"/*.a

make -C "$work/classlib" CROSS=$cross -j4 >"$work/make.log" 2>&1 || {
    cat "$work/make.log"
    echo "the Makefile failed"
    exit 1
}
for archive in libvelkast_MW.a libvelkast_MWD.a libvelkast.a; do
    test -s "$work/classlib/$archive" || { echo "no $archive"; exit 1; }
done
if grep -q 'warning:' "$work/make.log"; then
    grep 'warning:' "$work/make.log"
    echo "the library does not build cleanly"
    exit 1
fi

# The Release line names olepro32; the builder keeps a stand-in import
# library for it beside the class library's archives. The library itself
# needs nothing from it.
olepro32=
if [ -f "$builder_lib/libolepro32.a" ]; then
    olepro32="-L$builder_lib -lolepro32"
fi
cd "$work"
${cross}g++ -Wall -Iclasslib/include -c "$(dirname "$0")/Hello.cpp" -o Hello.o
${cross}g++ -mwindows -o Hello.exe Hello.o -Lclasslib -l"velkast_MW" -l"ole32" -l"oleaut32" $olepro32 -l"uuid" \
    -l"gdi32" -l"kernel32" -l"user32"

# The MinGW run-time DLLs, as a MinGW installation's bin folder offers them.
runtime=
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    runtime="$runtime;Z:$(dirname "$(${cross}g++ -print-file-name=$dll)")"
done
WINEPATH="${runtime#;}" "$wine_exec" "$prefix" Hello.exe </dev/null
echo "Hello.exe ran"

# The demo: a form class as the form code generator writes it, its forms
# carried by the builder's resource lines, linked by the same line.
demo=classlib/tests/demo
${cross}windres -I "$demo" -I classlib/tests/forms/data "$demo/resource.rc" -O coff -o DemoResources.o
for source in Demo DemoForm DemoMDI; do
    ${cross}g++ -Wall -Werror -Iclasslib/include -I"$demo" -c "$demo/$source.cpp" -o "$source.o"
done
${cross}g++ -mwindows -o VelkDemo.exe Demo.o DemoForm.o DemoMDI.o DemoResources.o -Lclasslib -l"velkast_MW" \
    -l"ole32" -l"oleaut32" $olepro32 -l"uuid" -l"gdi32" -l"kernel32" -l"user32"
test -s VelkDemo.exe
echo "the demo builds with the Release line"

if ${cross}g++ -DUNICODE -Iclasslib/include -c "$(dirname "$0")/Hello.cpp" -o Unicode.o 2>unicode.log; then
    echo "a UNICODE build went through"
    exit 1
fi
grep -q "The Velkast class library is ANSI" unicode.log
echo "a UNICODE build stops at velkast.h"
