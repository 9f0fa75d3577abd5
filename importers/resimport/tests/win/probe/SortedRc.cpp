// rc.exe for a test: instead of compiling the script it writes the file that
// plain windres compiled from it, with its dialogs sorted by name rather
// than in the script's order, to the file that rc's /fo names.
#include <windows.h>

#include <string.h>

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (lstrcmpiA(argv[i], "/fo") == 0)
            return CopyFileA(SORTED_RES, argv[i + 1], FALSE) ? 0 : 1;
    return 2;
}
