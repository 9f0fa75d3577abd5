// The numeric enumerations of the CodeScan type library. Callers pass and
// compare the numbers, so every value is fixed.
#pragma once

namespace codescan {

enum ViewStyles : long { prvClasses = 0, prvFiles = 1 };

enum Languages : long {
    LANGUAGE_C = 0,
    LANGUAGE_JAVA = 1,
    LANGUAGE_BASIC = 2,
    LANGUAGE_PASCAL = 3,
    LANGUAGE_UDEFINED = 4,
    LANGUAGE_VBSCRIPT = 5,
    LANGUAGE_JSCRIPT = 6,
    LANGUAGE_CINCLUDE = 254,
};

enum Scope : short { UNKNOWN_SCOPE = 0, PUBLIC_SCOPE = 1, PROTECTED_SCOPE = 2, PRIVATE_SCOPE = 3 };

enum FileType : short {
    FILETYPE_IMPLEMENTATION = 1,
    FILETYPE_DEFINITION = 2,
    FILETYPE_FORM = 3,
    FILETYPE_NOPARSE = 4,
};

enum SelectedItemType : short {
    ST_UNKNOWN = -1,
    ST_PROJECT = 0,
    ST_CLASS = 1,
    ST_METHODS = 2,
    ST_VARS = 3,
    ST_METHOD = 4,
    ST_VAR = 5,
    ST_FILE = 6,
};

// Only implementation sources and headers are ever parsed.
inline bool IsParsedFileType(short fileType)
{
    return fileType == FILETYPE_IMPLEMENTATION || fileType == FILETYPE_DEFINITION;
}

} // namespace codescan
