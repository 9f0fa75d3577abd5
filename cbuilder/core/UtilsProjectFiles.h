// Utils: the files the builder writes into a project: stdafx.h, resource.rc
// (its include and form areas) and new class files from the library's
// "PROJECTEX" templates.
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder {

class ProjectTree;
struct LibraryState;

// Rewrites the project's stdafx.h as the active configuration asks.
void CreateSTDAFXFile(LibraryState& library, ProjectTree& prj);
// Creates the open project's resource.rc when the project has none, and
// brings its "Extern includes" and "Form" areas up to date.
void CreateRESOURCEFile(LibraryState& library);
// Writes one class file (the header for FileType 2, else the source) from a
// template and adds it to the project; false, and nothing is written, when
// the file exists or cannot be written.
bool CreateFileFromRes(LibraryState& library, const std::string& resId, std::int16_t FileType,
                       const std::string& ClassName, const std::string& implFile, const std::string& defFile);
// Writes a class's source and header, saves the project and regenerates
// stdafx.h and the makefile: 0 done, -2 the source or -3 the header could
// not be written, -1 an unexpected failure.
std::int16_t CreateClassFromRes(LibraryState& library, const std::string& implResId, const std::string& defResId,
                                const std::string& szClassName, const std::string& szImplFile,
                                const std::string& szDefFile);

} // namespace cbuilder
