// The class gallery and the insertion of a class from it.
#include "ClassGallery.h"

#include "InsertClassNames.h"

#include "CFindFiles.h"
#include "LibraryState.h"
#include "UtilsFiles.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include <optional>

namespace cbuilder::comexport {

namespace {

// One file of the new class: the template's text filled in, and where it goes.
struct ClassFileToWrite {
    std::string text;
    std::string target;
    std::int16_t kind;
};

// Reads one template file and pairs its filled-in text with the path made from the dialog field
// and the project folder. Nothing is written here; an unreadable template gives no value, and the
// caller then leaves that file out.
std::optional<ClassFileToWrite> FilledTemplate(LibraryState& library, const GalleryClassChoice& choice,
                                               const std::string& templateFile, const std::string& field,
                                               std::int16_t kind)
{
    const std::string folder = ClassGalleryFolder(library) + choice.templateName + "\\";
    std::optional<std::string> text = library.os->ReadFile(folder + templateFile);
    if (!text)
        return std::nullopt;
    return ClassFileToWrite{FillClassTemplate(*text, choice.className, choice.definitionFile),
                            MakeFileName__(field, library.ProjectFolder()), kind};
}

} // namespace

std::string ClassGalleryFolder(const LibraryState& library)
{
    return library.builderFolder + "\\galery\\Class Wizards\\";
}

std::vector<std::string> ClassGalleryTemplates(LibraryState& library)
{
    std::vector<std::string> folders = CFindFiles(*library.os).FindDir(ClassGalleryFolder(library));
    // The first entry that FindDir returns is not offered as a template; the others keep their
    // order.
    folders.erase(folders.begin());
    return folders;
}

std::string ClassTemplateDescription(LibraryState& library, const std::string& templateName)
{
    const std::optional<std::string> text =
        library.os->ReadFile(ClassGalleryFolder(library) + templateName + "\\description.txt");
    // A file that was read but holds no text is treated like one that could not be read, so the
    // dialog has something to show in both cases.
    if (!text || text->empty())
        return "Explanation not available";
    return *text;
}

std::string ComStylesFolder(const LibraryState& library)
{
    return library.builderFolder + "\\galery\\COM Styles\\";
}

bool MayReplaceFiles(LibraryState& library, const std::vector<std::string>& targets, const YesNoQuestion& ask)
{
    // Relative names in targets are looked up against the current folder, so it must be the
    // project folder before the first FileLength call. The folder is not set back afterwards.
    library.os->SetCurrentFolder(library.ProjectFolder());
    // The length is tested before the question, so ask runs only for a file with a length other
    // than 0. The first No ends the loop, and the files after it are not asked about.
    for (const std::string& target : targets)
        if (library.os->FileLength(target) && !ask("File " + target + " already exists. Do you want to replace it?"))
            return false;
    return true;
}

bool ClassExists(LibraryState& library, const std::string& className)
{
    ProjectFiles& files = library.projectTree->files();
    return files.FindClass_File(className, FILETYPE_DEFINITION) ||
           files.FindClass_File(className, FILETYPE_IMPLEMENTATION);
}

GalleryInsertOutcome InsertVelkClass(LibraryState& library, const GalleryClassChoice& choice,
                                     const YesNoQuestion& ask)
{
    if (choice.templateName.empty()) {
        library.ShowMessage("Select on what your class is based on!");
        return GalleryInsertOutcome::noTemplate;
    }
    if (!IsLegalClassName(choice.className)) {
        library.ShowMessage("Enter valid C++ name for the class!");
        return GalleryInsertOutcome::illegalName;
    }
    // The answer is used twice: it decides whether the class question is put, and further down
    // whether the file questions are.
    const bool classExists = ClassExists(library, choice.className);
    if (classExists &&
        !ask("Class '" + choice.className + "' already exists in the project. Do you want to overwrite it?"))
        return GalleryInsertOutcome::declined;

    // Both texts are read and filled before the first write, so a No to a later question leaves
    // the disk and the project as they were.
    std::vector<ClassFileToWrite> files;
    if (auto file = FilledTemplate(library, choice, "template.cpp", choice.implementationFile, FILETYPE_IMPLEMENTATION))
        files.push_back(std::move(*file));
    if (auto file = FilledTemplate(library, choice, "template.h", choice.definitionFile, FILETYPE_DEFINITION))
        files.push_back(std::move(*file));
    // A file of the same name that holds no class of the project is the
    // user's own work: it goes only when the user says so.
    std::vector<std::string> targets;
    // When the class exists, its replacement has already been agreed to, so targets stays empty
    // and MayReplaceFiles returns true without a question. The user is thus asked about the class
    // or about files, not both.
    if (!classExists)
        for (const ClassFileToWrite& file : files)
            targets.push_back(file.target);
    if (!MayReplaceFiles(library, targets, ask))
        return GalleryInsertOutcome::declined;

    for (const ClassFileToWrite& file : files) {
        // A file joins the project only once it has been saved. A failed save is reported and the
        // loop goes on, so one file can be added without the other.
        if (SaveAsFile(*library.os, file.target, file.text))
            library.projectTree->files().Add(file.target, file.kind);
        else
            library.ShowMessage("Can not create file " + file.target);
    }
    // The project is saved and its generated files are made only after the loop, when the new
    // files have been added to the tree.
    library.projectTree->Save();
    CreateSTDAFXFile(library, *library.projectTree);
    MakeMakefile(library);
    return GalleryInsertOutcome::inserted;
}

} // namespace cbuilder::comexport
