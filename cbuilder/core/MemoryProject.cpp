// A project held in memory.
#include "MemoryProject.h"

#include "UtilsPaths.h"

namespace cbuilder {

// Keeps the files in the order they were added, each with a full name and the name the project
// stores. Lookups compare full names exactly, case included. Add derives the stored name from the
// full one, AddStored the full name from the stored one.
std::shared_ptr<ProjectFile> MemoryProject::Item(std::int32_t index)
{
    if (index < 1 || index > Count())
        return nullptr;
    // Callers count from 1, the vector from 0.
    return files_[index - 1];
}

std::shared_ptr<ProjectFile> MemoryProject::FindFile(const std::string& fileName)
{
    for (const std::shared_ptr<MemoryProjectFile>& file : files_)
        if (file->FileName() == fileName)
            return file;
    return nullptr;
}

std::shared_ptr<ProjectFile> MemoryProject::Add(const std::string& fileName, std::int16_t fileType)
{
    if (FindFile(fileName))
        return nullptr;
    const std::string folder = ExtractPath(fileName_);
    std::string stored = fileName;
    if (stored.size() > folder.size() && stored.compare(0, folder.size(), folder) == 0)
        stored = stored.substr(folder.size());
    files_.push_back(std::make_shared<MemoryProjectFile>(fileName, stored, fileType));
    return files_.back();
}

std::shared_ptr<MemoryProjectFile> MemoryProject::AddStored(const std::string& stored, std::int16_t fileType)
{
    const std::string full = IsAbsolutePath(stored) ? stored : MakeAbsPath(stored, ExtractPath(fileName_));
    files_.push_back(std::make_shared<MemoryProjectFile>(full, stored, fileType));
    return files_.back();
}

} // namespace cbuilder
