// A console program that the runner's tests start in place of the resource
// compiler and Formport; its first argument says what it does:
//   stderr <text>   writes the text to standard error only
//   fail <text>     writes the text and a line end, and ends with 1
//   bytes <count>   writes that many bytes of a known pattern
//   folder          writes its current folder
//   priority        writes its priority class in hexadecimal
//   sleep <ms>      waits that long
// Started with any other first argument (as a planted rc.exe is, with the
// compiler's options), it leaves the file "planted.ran" in its current
// folder.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The byte at a position of the pattern "bytes" writes.
char PatternByte(long position)
{
    return static_cast<char>('a' + position % 26);
}

int WriteBytes(long count)
{
    _setmode(_fileno(stdout), _O_BINARY);
    char buffer[4096];
    for (long written = 0; written < count;) {
        const long chunk = count - written < static_cast<long>(sizeof(buffer)) ? count - written : sizeof(buffer);
        for (long i = 0; i < chunk; ++i)
            buffer[i] = PatternByte(written + i);
        fwrite(buffer, 1, chunk, stdout);
        written += chunk;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    const char* argument = argc > 2 ? argv[2] : "";
    if (strcmp(mode, "stderr") == 0) {
        fputs(argument, stderr);
        return 0;
    }
    if (strcmp(mode, "fail") == 0) {
        printf("%s\n", argument);
        return 1;
    }
    if (strcmp(mode, "bytes") == 0)
        return WriteBytes(atol(argument));
    if (strcmp(mode, "folder") == 0) {
        char folder[MAX_PATH] = "";
        GetCurrentDirectoryA(MAX_PATH, folder);
        fputs(folder, stdout);
        return 0;
    }
    if (strcmp(mode, "priority") == 0) {
        printf("0x%lX", GetPriorityClass(GetCurrentProcess()));
        return 0;
    }
    if (strcmp(mode, "sleep") == 0) {
        Sleep(static_cast<DWORD>(atol(argument)));
        return 0;
    }
    FILE* marker = fopen("planted.ran", "w");
    if (marker)
        fclose(marker);
    return 0;
}
