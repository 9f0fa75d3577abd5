// Utils: marked areas. A marked area is the text between a start marker line
// ("//[[ " and the area's name) and the end marker line "//]]", which the
// builder regenerates whole.
#pragma once

#include <string>

namespace cbuilder {

class ProjectFile;
struct LibraryState;

// Replaces one marked area of a project file: in its open code window when it
// has one, else on disk (then the file is parsed again when it changed).
// Throws when the file on disk cannot be loaded.
void ReplaceInFile(const LibraryState& library, ProjectFile* file, const std::string& startArea,
                   const std::string& endArea, const std::string& ReplaceString, bool SaveFileAfter);

// Saves the shared file object's text over fileName through a temporary file
// in the same folder; the target changes only when every byte was written.
bool SaveSharedFileReplacing(const LibraryState& library, const std::string& fileName);

} // namespace cbuilder
