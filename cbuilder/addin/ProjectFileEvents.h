// What the builder regenerates when a file joins the project (event 16) or
// leaves it (event 17): stdafx.h, resource.rc and the makefile.
#pragma once

#include <string>

namespace cbuilder::addin {

// kind: the file's kind (2 declaration file, 3 form file, any other).
void FileAdded(const std::string& fileName, short kind);
void FileRemoved(const std::string& fileName);

} // namespace cbuilder::addin
