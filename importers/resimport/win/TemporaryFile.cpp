#include "TemporaryFile.h"

#include <windows.h>

std::string CreateTemporaryFile(const char* pszPrefix)
{
    char folder[1024];
    const DWORD length = GetTempPathA(1023, folder);
    if (length == 0 || length > 1023)
        return std::string();
    // The unique number 0 makes the name unique and creates the file, so
    // that two import tools never share one.
    char name[MAX_PATH];
    if (!GetTempFileNameA(folder, pszPrefix, 0, name))
        return std::string();
    return name;
}
