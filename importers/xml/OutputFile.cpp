/*
 * Replaces a file by writing the new bytes to a temporary file in the same folder and moving that
 * over the target. Only the final move touches the target, so a failed write costs just the
 * temporary file.
 */
#include "OutputFile.h"

#include <string.h>

namespace {

// The folder part of a path, with its last separator; "" for a bare name.
void FolderOf(const char* pszPath, char* pszFolder, size_t size)
{
    lstrcpynA(pszFolder, pszPath, static_cast<int>(size));
    char* pLast = 0;
    // CharNextA steps over double-byte characters, whose second byte can equal a backslash.
    // "C:\out\a.cpp" gives "C:\out\", and "a.cpp" gives ".\".
    for (char* p = pszFolder; *p; p = CharNextA(p))
        if (*p == '\\' || *p == '/')
            pLast = p;
    if (pLast)
        pLast[1] = 0;
    else
        lstrcpyA(pszFolder, ".\\");
}

BOOL WriteWhole(const char* pszPath, const char* pBytes, int nCount)
{
    const HANDLE hFile = CreateFileA(pszPath, GENERIC_WRITE, 0, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, 0);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD written = 0;
    const BOOL bWritten = WriteFile(hFile, pBytes, static_cast<DWORD>(nCount), &written, 0) &&
                          written == static_cast<DWORD>(nCount);
    // CloseHandle stands first so that the handle is closed even after a failed write.
    return CloseHandle(hFile) && bWritten;
}

} // namespace

BOOL WriteOutputFile(const char* pszTarget, const char* pBytes, int nCount)
{
    char folder[MAX_PATH];
    char part[MAX_PATH];
    FolderOf(pszTarget, folder, sizeof(folder));
    if (!GetTempFileNameA(folder, "xsl", 0, part))
        return FALSE;
    if (!WriteWhole(part, pBytes, nCount) || !MoveFileExA(part, pszTarget, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(part);
        return FALSE;
    }
    return TRUE;
}
