// Utils: marked areas.
#include "UtilsMarkedAreas.h"

#include "LibraryState.h"

namespace cbuilder {

namespace {

// The markers with the new lines between them; no text leaves no line, as
// in a code window.
std::string MarkedArea(const std::string& startArea, const std::string& endArea, const std::string& lines)
{
    // Without this case an empty text would leave a blank line between the markers.
    if (lines.empty())
        return startArea + "\r\n" + endArea;
    return startArea + "\r\n" + lines + "\r\n" + endArea;
}

void ReplaceInOpenWindow(const LibraryState& library, CodeWindow& window, const std::string& fileName,
                         const std::string& startArea, const std::string& endArea,
                         const std::string& ReplaceString, bool SaveFileAfter)
{
    const bool visible = window.Visible();
    // Only a window the user can see needs its redrawing held back.
    if (visible)
        window.tBox().SetFreezeUpdate(true);
    window.tBox().ReplaceTextArea(startArea, endArea, ReplaceString);
    // An invisible window is saved whenever it has changes, since the user has no view of them; a
    // visible one only when the caller asks.
    if ((SaveFileAfter || !visible) && window.tBox().Dirty())
        window.SaveFile();
    library.documents->ReleaseForm(fileName);
}

void ReplaceOnDisk(const LibraryState& library, ProjectFile& file, const std::string& fileName,
                   const std::string& startArea, const std::string& endArea, const std::string& ReplaceString)
{
    // Stands outside the try blocks so that a load failure reaches the caller.
    library.file->Load(fileName);
    bool changed = false;
    try {
        // ReplaceArea takes out the markers along with the text between them, so the replacement
        // must bring them back, or the next regeneration would not find the area.
        changed = library.file->ReplaceArea(startArea, endArea, MarkedArea(startArea, endArea, ReplaceString));
        // From here on, changed means that the new text has reached the disk; only then is the
        // file parsed again.
        if (changed)
            changed = SaveSharedFileReplacing(library, fileName);
    } catch (const std::exception&) {
        changed = false;
    }
    try {
        // The shared object holds one text for the whole library, so it is emptied even after a
        // failure, and before the file is parsed again.
        library.file->ReleaseResources();
        if (changed)
            file.UpdateFile();
    } catch (const std::exception&) {
    }
}

} // namespace

void ReplaceInFile(const LibraryState& library, ProjectFile* file, const std::string& startArea,
                   const std::string& endArea, const std::string& ReplaceString, bool SaveFileAfter)
{
    if (!file)
        return;
    const std::string fileName = file->FileName();
    // An open window takes precedence because it may hold edits that are not yet on disk.
    if (std::unique_ptr<CodeWindow> window = library.documents->GetOpenFile(fileName))
        ReplaceInOpenWindow(library, *window, fileName, startArea, endArea, ReplaceString, SaveFileAfter);
    else
        ReplaceOnDisk(library, *file, fileName, startArea, endArea, ReplaceString);
}

// The text must already be loaded in the shared object. A throwing Save and a refused move both
// end in removing the temporary file and answering false, so callers must check the result.
bool SaveSharedFileReplacing(const LibraryState& library, const std::string& fileName)
{
    const std::string temporary = fileName + ".~new";
    try {
        library.file->Save(temporary);
        if (library.os->MoveFileReplacing(temporary, fileName))
            return true;
    } catch (const std::exception&) {
    }
    library.os->RemoveFile(temporary);
    return false;
}

} // namespace cbuilder
