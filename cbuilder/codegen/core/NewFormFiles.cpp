// The files of a new form from a gallery template.
#include "NewFormFiles.h"

#include "LibraryState.h"
#include "UtilsFiles.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include <array>
#include <stdexcept>

namespace cbuilder::codegen {

namespace {

// Creates the source files of a form from templates and enters them in the open project.
// WriteNewForm builds one table of source, destination and kind, and the two checks and the
// writing loop walk that same table in turn. Both checks finish before the first write, so a
// missing template or a refused replacement leaves the folder and the project as they were. The
// project's shared files and the save come last, once the tree holds the new entries.
struct NewFile {
    // Refers to a string inside the NewFormChoice, so the table must not outlive the choice it was
    // built from.
    const std::string& source;
    std::string destination;
    FileTypes kind;
};

std::array<NewFile, 3> NewFilesOf(const NewFormChoice& choice, const std::string& projectFolder)
{
    return {NewFile{choice.srcForm, projectFolder + choice.names.formFile, FILETYPE_FORM},
            NewFile{choice.srcImplementation, projectFolder + choice.names.formImplementation,
                    FILETYPE_IMPLEMENTATION},
            NewFile{choice.srcDefinition, projectFolder + choice.names.formDefinition, FILETYPE_DEFINITION}};
}

bool TemplatesPresent(LibraryState& library, const std::array<NewFile, 3>& files)
{
    for (const NewFile& file : files) {
        if (!FileExists(*library.os, file.source)) {
            library.ShowMessage("File " + file.source + " is missing; operation will abort");
            return false;
        }
    }
    return true;
}

bool ReplacingAgreed(LibraryState& library, const std::array<NewFile, 3>& files, const YesNoQuestion& askReplace)
{
    for (const NewFile& file : files) {
        // The question is put only when FileLength reports something for the destination. The
        // first No ends the loop, so the remaining files are not asked about.
        if (library.os->FileLength(file.destination) &&
            !askReplace("File " + file.destination + " already exists. Do you want to replace it?"))
            return false;
    }
    return true;
}

} // namespace

bool GenerateOneFile(OperatingSystem& os, const std::string& templatePath, const std::string& destinationPath,
                     const NewFormNames& names)
{
    return SaveAsFile(os, destinationPath, ReplaceFormPlaceholders(ReadFileAsString(os, templatePath), names));
}

NewFormOutcome WriteNewForm(LibraryState& library, const NewFormChoice& choice, const YesNoQuestion& askReplace)
{
    const std::string projectFolder = library.ProjectFolder();
    const std::array<NewFile, 3> files = NewFilesOf(choice, projectFolder);
    if (!TemplatesPresent(library, files))
        return NewFormOutcome::templateMissing;
    if (!ReplacingAgreed(library, files, askReplace))
        return NewFormOutcome::declined;

    CreateEmptyFile(*library.os, SideFileOfForm(projectFolder, choice.names.formFile), true);
    for (const NewFile& file : files) {
        // A failed write throws instead of returning an outcome. Files written earlier in the loop
        // stay on disk, and the save below is not reached.
        if (!GenerateOneFile(*library.os, file.source, file.destination, choice.names))
            throw std::runtime_error("Cannot write " + file.destination);
        // Added only after the write succeeded, so the tree gains no entry for a file that could
        // not be written.
        library.projectTree->files().Add(file.destination, file.kind);
    }
    CreateSTDAFXFile(library, *library.projectTree);
    CreateRESOURCEFile(library);
    MakeMakefile(library);
    library.projectTree->Save();
    return NewFormOutcome::written;
}

} // namespace cbuilder::codegen
