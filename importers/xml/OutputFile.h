// Writing a style sheet's result to its output file, whole or not at all:
// an old file stays as it was when the new one cannot be written.
#ifndef OUTPUTFILE_H
#define OUTPUTFILE_H

#include <windows.h>

// Writes the bytes into a new file beside the target, then puts it in the
// target's place (an existing file is replaced); on failure the target is
// as it was and nothing is left beside it.
BOOL WriteOutputFile(const char* pszTarget, const char* pBytes, int nCount);

#endif
