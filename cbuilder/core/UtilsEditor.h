// Utils: helpers around the IDE's code editors, windows and help.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace cbuilder {

class ClassObject;
class Editor;
class ProjectFile;
struct LibraryState;

// Puts Sel (TABs as four blanks, trailing control characters dropped) in
// place of the editor's selection; false, and nothing changes, when the
// selection already holds that text.
bool ReplaceTextBoxSelection(std::string Sel, Editor& tbox);
// The editor of the file's code window, opening it invisibly when needed;
// null when there is none, after a message box when something failed.
std::unique_ptr<Editor> GetDoc_Saved(const LibraryState& library, ProjectFile* file);
// The header line before which a new member of scope nScope goes: the line
// of the class's first member function of that scope, or minus the line at
// which the scope's label must be written first.
std::int32_t FindPlaceForDeclaration(ClassObject& cDef, std::int16_t nScope, bool bFindVar);
// Shows the IDE's help topic of a dialog (its help number, 0 for none).
void PresentFormHelp(const LibraryState& library, std::int32_t helpContextId, const std::string& sContent);

} // namespace cbuilder
