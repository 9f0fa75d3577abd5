// The portable half of the class-tree control: project names and the
// project-file commands.
#include "TreeViewCore.h"

#include "FileAccess.h"
#include "PathRules.h"
#include "TextRules.h"
#include "clsSaveIntoFile.h"

namespace codescan {

namespace {

// A folder with no drive and no root of its own (a bare name has none at
// all) lies below the current folder.
bool IsRelativeFolder(std::string_view folder)
{
    return !IsAbsolute(folder) && (folder.empty() || !IsPathSeparator(folder.front()));
}

} // namespace

TreeViewCore::TreeViewCore() : context_(std::make_shared<ProjectContext>()), files_(context_) {}

TreeViewCore::~TreeViewCore()
{
    files_.Clear();
    context_->Tree = nullptr;
}

std::string TreeViewCore::GetProjectName() const
{
    if (projectName_.empty())
        return {};
    return UpperCase(projectName_.substr(0, 1)) + LowerCase(projectName_.substr(1));
}

void TreeViewCore::SetProjectName(const std::string& fileName)
{
    const std::string namePart = FileNamePart(fileName);
    projectName_ = namePart.substr(0, namePart.find('.'));
}

void TreeViewCore::NewProject(const std::string& szFileName, long nLanguage, std::int32_t nId)
{
    files_.Clear();
    context_->FileName = szFileName;
    context_->Language = nLanguage;
    ID = nId;
    SetProjectName(szFileName);
    context_->SetProjectFolder(FolderPart(szFileName));
}

void TreeViewCore::CloseProject()
{
    WriteProjectFile();
    files_.Clear();
    ID = -1;
    context_->FileName.clear();
    context_->Language = 0;
    projectName_.clear();
    context_->SetProjectFolder({});
}

bool TreeViewCore::Save()
{
    context_->RefreshProjectFolder();
    return WriteProjectFile();
}

bool TreeViewCore::SaveComplete()
{
    context_->RefreshProjectFolder();
    files_.MarkAllDirty();
    return WriteProjectFile();
}

bool TreeViewCore::WriteProjectFile()
{
    const std::string& fileName = context_->FileName;
    if (!fileName.empty() && CreateBackup && FileExists(fileName))
        CopyToBackup(fileName, Trimmed(fileName) + ".bak");
    return clsSaveIntoFile::Save(recordFile_, fileName, context_->Language, ID, files_);
}

bool TreeViewCore::Load(const std::string& szFileName, const std::function<void()>& beforeAdding)
{
    const std::string entryName = DirectoryEntryName(szFileName);
    if (entryName.empty())
        return false;
    // The name part as the directory entry writes it, the folder as typed. A
    // bare name, or a folder relative to the current one, is completed with
    // the current folder, since loading changes into the project's folder.
    std::string folder = FolderPart(szFileName);
    if (IsRelativeFolder(folder))
        folder = CurrentDirectory() + folder;
    const std::string fileName = folder + entryName;

    ProjectRecords project;
    const bool read = recordFile_.OpenFile(fileName, false) && clsSaveIntoFile::Load(recordFile_, context_, project);
    recordFile_.CloseFile();
    if (!read) {
        context_->FileName.clear();
        return false;
    }
    context_->FileName = fileName;
    context_->Language = project.language;
    ID = project.id;
    SetProjectName(fileName);
    context_->SetProjectFolder(folder);
    ChangeDirectory(folder);
    if (beforeAdding)
        beforeAdding();
    clsSaveIntoFile::AddLoadedFiles(project, files_);
    return true;
}

} // namespace codescan
