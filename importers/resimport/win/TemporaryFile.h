// The import's temporary files: the dialog XML, the compiled script, the
// parser's scratch file and a Visual Basic form's dialog XML.
#ifndef TEMPORARYFILE_H
#define TEMPORARYFILE_H

#include <string>

// A new, empty file of a unique name in the temporary folder (GetTempPath,
// GetTempFileName), the name starting with the prefix; "" when none can be
// made.
std::string CreateTemporaryFile(const char* pszPrefix);

#endif
