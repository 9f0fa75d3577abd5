// A type library read from a server file or a library file, as data: it is
// never registered, and a server is never loaded as code to read it.
#pragma once

#include "TypeLibWalker.h"

#include <windows.h>

#include <string>

namespace velkast::libsift {

struct TypeLibWalkResult {
    bool walked = false;
    std::string errorText;
    std::string libraryName;
};

// Writes the library's document into the output file (created anew): the
// whole library, or the one coclass. Paths are in the system's code page.
TypeLibWalkResult WalkTypeLibFile(const std::string& libraryFile, const std::string& outputFile,
                                  const WalkOptions& options, const CLSID* coclass);

// The name part of the library's documentation; false with the error text.
bool ReadTypeLibName(const std::string& libraryFile, std::string& name, std::string& errorText);

} // namespace velkast::libsift
