// Utils: the files the builder writes into a project.
#include "UtilsProjectFiles.h"

#include "AnsiText.h"
#include "CCompiler.h"
#include "LibraryState.h"
#include "ProjectFilesOfType.h"
#include "UtilsFiles.h"
#include "UtilsMarkedAreas.h"
#include "UtilsPaths.h"
#include "UtilsText.h"
#include "mdlBuild.h"

namespace cbuilder {

namespace {

constexpr std::uint32_t mfcIncludeBlock = 22000;
constexpr const char* templateType = "PROJECTEX";
constexpr const char* externIncludesStart = "//[[ Extern includes";
constexpr const char* areaEnd = "//]]";

// Walks the list from the last entry to the first, so headers listed as a.h, b.h are included as
// b.h, a.h.
std::string HeaderIncludes(ProjectTree& prj, const CCompiler& compiler, const std::string& stdafx)
{
    const std::string folder = ExtractPath(prj.FileName());
    ProjectFiles& files = prj.files();
    std::string lines;
    for (std::int32_t index = files.Count(); index >= 1; --index) {
        std::shared_ptr<ProjectFile> file = files.Item(index);
        if (!file || file->FileType() != FILETYPE_DEFINITION)
            continue;
        const std::string name = file->FileName();
        // CreateSTDAFXFile lists stdafx.h as a definition file too; without the comparison the
        // header would include itself.
        if (name == stdafx || compiler.ShouldExcludeFile(ExtractFilename(name, false)))
            continue;
        // With the project in C:\prj\, the header C:\prj\inc\a.h gives "inc\a.h". A header on
        // another drive keeps its full folder.
        lines += "#include \"" + RelativePath(ExtractPath(name), folder) +
                 ExtractFilename(file->RelativeFilename(), false) + "\"\r\n";
    }
    return lines;
}

// The project's entry for a file, looked up without regard to case.
std::shared_ptr<ProjectFile> FindProjectFileIgnoringCase(ProjectFiles& files, const std::string& name)
{
    // The exact lookup comes first; the list is walked only when that finds nothing.
    if (std::shared_ptr<ProjectFile> file = files.FindFile(name))
        return file;
    const std::int32_t count = files.Count();
    for (std::int32_t index = 1; index <= count; ++index) {
        std::shared_ptr<ProjectFile> file = files.Item(index);
        if (file && EqualIgnoringCase(file->FileName(), name))
            return file;
    }
    return nullptr;
}

// The project's resource.rc: listed, or found on disk and listed as it is,
// or made from the template.
std::shared_ptr<ProjectFile> ProjectResourceFile(LibraryState& library, const std::string& target)
{
    ProjectFiles& files = library.projectTree->files();
    if (std::shared_ptr<ProjectFile> file = FindProjectFileIgnoringCase(files, target))
        return file;
    // The template is written only when no length is reported for the target, so a script the user
    // already has on disk is not overwritten.
    if (!library.os->FileLength(target) &&
        !SaveAsFile(*library.os, target, GetResourceAsString(*library.os, "RESOURCE_FILE", templateType)))
        return nullptr;
    if (std::shared_ptr<ProjectFile> file = files.Add(target, FILETYPE_NOPARSE))
        return file;
    // Add may return no entry, so the list is asked once more. A null result makes
    // CreateRESOURCEFile stop before it edits anything.
    return files.FindFile(target);
}

// Replaces the marked area where it stands, or puts a new one at the top of the file. includeLines
// must be empty or end with a line break, because the end mark follows it directly.
void UpdateExternIncludes(LibraryState& library, const std::string& target, const std::string& includeLines)
{
    library.file->Load(target);
    if (library.file->GetLineContaining(externIncludesStart)) {
        // The new text carries both marks again; without them the next run would not find the area
        // and would add a second one.
        library.file->ReplaceArea(externIncludesStart, areaEnd,
                                  std::string(externIncludesStart) + "\r\n" + includeLines + areaEnd);
        SaveSharedFileReplacing(library, target);
        library.file->ReleaseResources();
        return;
    }
    // The shared file object is released on this path as well, before the target is read and
    // rewritten through os.
    library.file->ReleaseResources();
    const std::string previous = library.os->ReadFile(target).value_or(std::string());
    SaveAsFile(*library.os, target,
               std::string(externIncludesStart) + "\r\n" + includeLines + areaEnd + "\r\n" + previous + "\r\n");
}

// The value of a form file's "(Name)" line; empty when it has none.
std::string FormName(LibraryState& library, const std::string& formFile)
{
    library.file->Load(formFile);
    std::optional<std::string> line = library.file->GetLineContaining("(Name)");
    library.file->ReleaseResources();
    if (!line)
        return {};
    // "(Name) = Main " gives "Main"; a line without an equals sign counts as no name.
    std::size_t equals = line->find('=');
    return equals == std::string::npos ? std::string() : TrimBlanks(line->substr(equals + 1));
}

// Collects both kinds of line in one pass but in separate texts, so that the FORM lines all stand
// before the FORMDATA lines, with an empty line between them.
std::string FormLines(LibraryState& library)
{
    const std::string projectFolder = library.ProjectFolder();
    std::string formLines;
    std::string dataLines;
    for (const std::shared_ptr<ProjectFile>& file : FilesOfType(library.projectTree->files(), FILETYPE_FORM)) {
        const std::string fileName = file->FileName();
        const std::string name = UpperCase(FormName(library, fileName));
        // The name is the resource's identifier at the start of both lines, so a form without one
        // is left out.
        if (name.empty())
            continue;
        // A form directly in the project folder is passed on by its bare name and keeps its case.
        // One elsewhere goes through with its folder: for the project C:\Prj\, the form
        // C:\Prj\sub\Dlg becomes sub\\dlg.
        const std::string base = ExtractPath(fileName) == projectFolder
                                     ? ExtractFilename(fileName, true)
                                     : ExtractPath(fileName) + ExtractFilename(fileName, true);
        const std::string path = MakeCPath(library, base);
        formLines += name + "\tFORM PRELOAD DISCARDABLE \t\"" + path + ".form\"\r\n";
        dataLines += name + "\tFORMDATA PRELOAD DISCARDABLE \t\"" + path + ".dtx\"\r\n";
    }
    return formLines + "\r\n" + dataLines;
}

} // namespace

// Bit 1 of HowToCreateSTDAFX asks for velkast.h and the project's headers, bit 2 for the MFC
// block; 3 gives both, the MFC block first. With neither bit set, an existing stdafx.h stays
// untouched.
void CreateSTDAFXFile(LibraryState& library, ProjectTree& prj)
{
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    compiler->LoadDefaultConfig();
    const std::string target = ExtractPath(prj.FileName()) + "stdafx.h";
    const std::int32_t how = compiler->HowToCreateSTDAFX;
    if ((how & 3) == 0)
        return;
    std::string text = "#ifndef PROJECT_STDAFX_FILE\r\n#define PROJECT_STDAFX_FILE\r\n";
    if (how & 2)
        text += library.os->LoadStringResource(mfcIncludeBlock).value_or(std::string());
    if (how & 1)
        text += "#include <velkast.h>\r\n" + HeaderIncludes(prj, *compiler, target);
    text += "#endif\r\n";
    if (!SaveAsFile(*library.os, target, text + "\r\n"))
        return;
    // The header is already on disk here. A failure to list it is swallowed, so that
    // CreateClassFromRes can still go on to the makefile.
    try {
        ProjectFiles& files = prj.files();
        std::shared_ptr<ProjectFile> file = files.FindFile(target);
        if (!file)
            file = files.Add(target, FILETYPE_DEFINITION);
        if (file)
            file->UpdateFile();
    } catch (const std::exception&) {
    }
}

void CreateRESOURCEFile(LibraryState& library)
{
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    compiler->LoadDefaultConfig();
    if (!compiler->CreateRESOURCE)
        return;
    std::shared_ptr<ProjectFile> resource = ProjectResourceFile(library, library.ProjectFolder() + "resource.rc");
    if (!resource)
        return;
    // The entry's own name is used from here on, since the lookup ignores case and may have found
    // another spelling than "resource.rc".
    const std::string target = resource->FileName();
    std::string includeLines;
    const std::int32_t includeCount = compiler->ResourceIncludeCount();
    // Resource includes are numbered from 1. MakeCPath doubles their backslashes because they
    // stand inside quotes in the script.
    for (std::int32_t index = 1; index <= includeCount; ++index)
        includeLines += "#include \"" +
                        MakeCPath(library, compiler->ResourceInclude(static_cast<std::int16_t>(index))) + "\"\r\n";
    UpdateExternIncludes(library, target, includeLines);
    ReplaceInFile(library, resource.get(), "//[[ Form", areaEnd, FormLines(library), false);
}

bool CreateFileFromRes(LibraryState& library, const std::string& resId, std::int16_t FileType,
                       const std::string& ClassName, const std::string& implFile, const std::string& defFile)
{
    try {
        std::string text = GetResourceAsString(*library.os, resId, templateType);
        // The templates receive file names without folders, even when implFile and defFile carry
        // one.
        Replace(text, "%clsCPPFile%", ExtractFilename(implFile, false));
        Replace(text, "%clsHFile%", ExtractFilename(defFile, false));
        Replace(text, "%clsName%", ClassName);
        std::string target = FileType == FILETYPE_DEFINITION ? defFile : implFile;
        // A relative name is completed with the project folder, so the file does not depend on the
        // current folder.
        if (!IsAbsolutePath(target))
            target = library.ProjectFolder() + target;
        // An existing file counts as a failure, which keeps a new class from overwriting one.
        if (library.os->FileLength(target) || !SaveAsFile(*library.os, target, text))
            return false;
        library.projectTree->files().Add(target, FileType);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The order of the steps matters: stdafx.h takes its includes from the project's list, so the new
// header must be listed before it is rebuilt.
std::int16_t CreateClassFromRes(LibraryState& library, const std::string& implResId, const std::string& defResId,
                                const std::string& szClassName, const std::string& szImplFile,
                                const std::string& szDefFile)
{
    try {
        library.os->SetCurrentFolder(library.ProjectFolder());
        if (!CreateFileFromRes(library, implResId, FILETYPE_IMPLEMENTATION, szClassName, szImplFile, szDefFile))
            return -2;
        if (!CreateFileFromRes(library, defResId, FILETYPE_DEFINITION, szClassName, szImplFile, szDefFile)) {
            // The source has been written and listed by now, so the project is saved with it
            // although the header failed.
            library.projectTree->Save();
            return -3;
        }
        library.projectTree->Save();
        CreateSTDAFXFile(library, *library.projectTree);
        MakeMakefile(library);
        return 0;
    } catch (const std::exception&) {
        // The message object is optional; without it the failure shows only in the result -1.
        if (library.messages)
            library.messages->ReportUnexpectedError("Utils", "CreateClassFromRes", std::current_exception());
        return -1;
    }
}

} // namespace cbuilder
