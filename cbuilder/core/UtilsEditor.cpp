// Utils: helpers around the IDE's code editors, windows and help.
#include "UtilsEditor.h"

#include "LibraryState.h"
#include "UtilsText.h"

#include "RuntimeError.h"

#include <algorithm>

namespace cbuilder {

bool ReplaceTextBoxSelection(std::string Sel, Editor& tbox)
{
    // TABs go first: a trailing TAB counts as four blanks and survives the loop below, which would
    // otherwise drop it as a control character.
    Replace(Sel, "\t", "    ");
    // Without the cast, bytes above 127 would be negative where char is signed and would be
    // dropped as control characters.
    while (!Sel.empty() && static_cast<unsigned char>(Sel.back()) < 32)
        Sel.pop_back();
    if (tbox.SelText() == Sel)
        return false;
    tbox.SetSelText(Sel);
    return true;
}

std::unique_ptr<Editor> GetDoc_Saved(const LibraryState& library, ProjectFile* file)
{
    std::string failure;
    try {
        if (file)
            return library.documents->GetFile_Saved(file->FileName());
        return nullptr;
    } catch (const velkast::errors::RuntimeError& error) {
        failure = error.Description() + " (" + std::to_string(error.Number()) + ")";
    } catch (const std::exception& error) {
        failure = std::string(error.what()) + " (0)";
    }
    std::string text = "Error in GetDoc_Saved " + failure + " on line 0";
    if (file) {
        std::string name;
        // FileName may be the very call that failed above, so it is guarded here; the message then
        // shows an empty name.
        try {
            name = file->FileName();
        } catch (const std::exception&) {
        }
        text += "\r\nfile=" + name;
    }
    library.ShowMessage(text, MessageIcon::critical);
    return nullptr;
}

std::int32_t FindPlaceForDeclaration(ClassObject& cDef, std::int16_t nScope, bool)
{
    std::int32_t greatestLine = 0;
    const std::int32_t count = cDef.CountFunc();
    for (std::int32_t index = 1; index <= count; ++index) {
        const MemberItem item = cDef.func(index);
        // The first match in index order wins, not the smallest line. Lines from 32767 up are not
        // taken as a place, but still count towards the greatest line.
        if (item.Scope == nScope && item.Line < 32767)
            return item.Line;
        greatestLine = std::max(greatestLine, item.Line);
    }
    if (std::int32_t endLine = cDef.EndLine(); endLine != 0)
        return -endLine;
    return -(greatestLine + 1);
}

void PresentFormHelp(const LibraryState& library, std::int32_t helpContextId, const std::string& sContent)
{
    // A failure to show help is dropped, so it does not reach the calling dialog.
    try {
        library.documents->PresentHelpFile(helpContextId, sContent);
    } catch (const std::exception&) {
    }
}

} // namespace cbuilder
