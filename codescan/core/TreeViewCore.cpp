// The portable half of the class-tree control: project names and the
// project-file commands.
#include "TreeViewCore.h"

#include "FileAccess.h"
#include "PathRules.h"
#include "TextRules.h"
#include "clsSaveIntoFile.h"

namespace codescan {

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

bool TreeViewCore::Load(const std::string& szFileName, const std::function<void()>& beforeRead)
{
    const std::string entryName = DirectoryEntryName(szFileName);
    if (entryName.empty())
        return false;
    std::string folder = FolderPart(szFileName);
    if (folder.empty())
        folder = CurrentDirectory();
    context_->FileName = folder + entryName;
    SetProjectName(context_->FileName);
    context_->SetProjectFolder(folder);
    ChangeDirectory(folder);
    if (beforeRead)
        beforeRead();

    if (!recordFile_.OpenFile(szFileName, false)) {
        context_->FileName = szFileName;
        return false;
    }
    const clsSaveIntoFile::LoadResult result = clsSaveIntoFile::Load(recordFile_, context_, ID, files_);
    recordFile_.CloseFile();
    switch (result) {
    case clsSaveIntoFile::LoadResult::Loaded:
        context_->FileName = szFileName;
        return true;
    case clsSaveIntoFile::LoadResult::WrongMagic:
        context_->FileName.clear();
        return false;
    case clsSaveIntoFile::LoadResult::Unrecognised:
        return false;
    case clsSaveIntoFile::LoadResult::Damaged:
        context_->FileName = szFileName;
        return false;
    }
    return false;
}

} // namespace codescan
