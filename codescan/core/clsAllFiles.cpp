// The project's files, in order, keyed by the name under which each entered.
#include "clsAllFiles.h"

#include "ModelError.h"
#include "PathRules.h"

namespace codescan {

// Owns the project's file collection and keeps the tree, when there is one, in step with it. Files
// enter through Add, which updates them at once, or through AddLoadedFile, which takes them as
// read. They leave through Remove or Clear, and both end in RemoveFromProject. The searches walk
// the files in collection order and return the first match, or null.
clsAllFiles::clsAllFiles(std::shared_ptr<ProjectContext> context) : context_(std::move(context)) {}

clsAllFiles::~clsAllFiles()
{
    Clear();
}

std::shared_ptr<clsOneFile> clsAllFiles::Add(const std::string& fileName, std::int16_t nFileType)
{
    std::string name = fileName;
    // Cuts trailing control characters such as a line end. The cast keeps bytes above 127,
    // negative where char is signed, from being cut too.
    while (!name.empty() && static_cast<unsigned char>(name.back()) < 32)
        name.pop_back();
    if (name.empty())
        throw ModelError(ModelError::Kind::InvalidArgument, "A file name is required");
    // Tested before a file object or tree node exists, so a duplicate changes nothing.
    if (files_.Contains(name))
        return nullptr;

    auto file = std::make_shared<clsOneFile>(context_);
    file->SetFileName(name);
    file->FileType = nFileType;
    files_.Add(name, file);
    ClassTreeSink* tree = context_->Tree;
    if (tree)
        tree->AddFileNode(*file);
    file->UpdateFile();
    // Set after UpdateFile, so a new file counts as changed whatever the update did to the flag.
    file->Dirty = true;
    // Runs after the update because it reads the class list as UpdateFile leaves it.
    if (tree)
        for (const auto& cls : file->Classes().Items())
            tree->AddClassNode(*file, *cls);
    return file;
}

std::shared_ptr<clsOneFile> clsAllFiles::item(const std::string& key) const
{
    // "src\a.cpp" is tried whole first, then as "a.cpp".
    if (auto file = files_.Find(key))
        return file;
    return files_.Find(FileNamePart(key));
}

void clsAllFiles::UpdateAllFiles()
{
    if (context_->Tree)
        context_->Tree->CollapseClassNodes();
    for (const auto& file : files_.Items())
        file->UpdateFile();
}

bool clsAllFiles::Remove(const std::string& fileName)
{
    // This shared pointer keeps the file alive after the collection lets go of it, since
    // RemoveFromProject still uses it then.
    const auto file = files_.Find(fileName);
    if (!file)
        return false;
    if (context_->Tree)
        context_->Tree->RemoveFileNode(*file);
    RemoveFromProject(*file, fileName);
    return true;
}

// The class nodes go as the file leaves, even when a caller still holds it.
void clsAllFiles::RemoveFromProject(clsOneFile& file, const std::string& key)
{
    files_.Remove(key);
    file.RemoveAllClassNodes();
}

std::shared_ptr<clsOneFile> clsAllFiles::FindFile(const std::string& fileName) const
{
    // Compares each file's own name exactly, not the collection key as item does.
    for (const auto& file : files_.Items())
        if (file->FileName() == fileName)
            return file;
    return nullptr;
}

std::shared_ptr<clsClassObject> clsAllFiles::FindClass(const std::string& className,
                                                       std::int16_t retFileType) const
{
    const auto file = FindClass_File(className, retFileType);
    return file ? file->GetClass(className) : nullptr;
}

std::shared_ptr<clsClassObject> clsAllFiles::FindClass_ByUserData(const std::string& userData,
                                                                  std::int16_t retFileType) const
{
    for (const auto& file : files_.Items()) {
        if (file->FileType != retFileType)
            continue;
        if (auto cls = file->FindClass_ByUserData(userData))
            return cls;
    }
    return nullptr;
}

std::shared_ptr<clsOneFile> clsAllFiles::FindClass_File(const std::string& className,
                                                        std::int16_t retFileType) const
{
    for (const auto& file : files_.Items())
        if (file->FileType == retFileType && file->GetClass(className))
            return file;
    return nullptr;
}

void clsAllFiles::EnumAllClasses(const EnumClassCallback& enumClass, std::int16_t fileType) const
{
    for (const auto& file : files_.Items())
        if (file->FileType == fileType)
            file->EnumClasses(enumClass);
}

std::shared_ptr<clsOneFile> clsAllFiles::FindFunction(const std::string& funcName,
                                                      std::int16_t retFileType) const
{
    // IsFunctionDefined answers with a number; a negative one means the function is not there.
    for (const auto& file : files_.Items())
        if (file->FileType == retFileType && file->IsFunctionDefined(funcName) >= 0)
            return file;
    return nullptr;
}

void clsAllFiles::MarkAllDirty()
{
    for (const auto& file : files_.Items())
        file->Dirty = true;
}

void clsAllFiles::Clear()
{
    // Walks a copy, because RemoveFromProject takes entries out of the collection during the loop
    // and is handed each key by reference.
    for (const auto& entry : std::vector(files_.Entries()))
        RemoveFromProject(*entry.item, entry.key);
}

bool clsAllFiles::AddLoadedFile(std::shared_ptr<clsOneFile> file)
{
    const std::string key = file->FileName();
    // A rejected file may already have class nodes, so they are taken down before it is dropped.
    if (!files_.Add(key, file)) {
        file->RemoveAllClassNodes();
        return false;
    }
    // Unlike Add, this neither updates the file nor marks it dirty.
    if (context_->Tree)
        context_->Tree->AddFileNode(*file);
    return true;
}

} // namespace codescan
