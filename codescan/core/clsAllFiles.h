// The project's files, in the order in which they were added or loaded, keyed
// by the name under which each entered the project.
#pragma once

#include "KeyedCollection.h"
#include "ProjectContext.h"
#include "clsOneFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace codescan {

class clsAllFiles {
public:
    explicit clsAllFiles(std::shared_ptr<ProjectContext> context);
    ~clsAllFiles();
    clsAllFiles(const clsAllFiles&) = delete;
    clsAllFiles& operator=(const clsAllFiles&) = delete;

    // Null when a file of that name is already in the project; an empty name
    // raises ModelError (invalid argument).
    std::shared_ptr<clsOneFile> Add(const std::string& fileName, std::int16_t nFileType);
    std::int16_t Count() const { return static_cast<std::int16_t>(files_.Count()); }
    std::shared_ptr<clsOneFile> item(long position) const { return files_.At(position); }
    // By key, and failing that by the name part of the text.
    std::shared_ptr<clsOneFile> item(const std::string& key) const;
    void UpdateAllFiles();
    bool Remove(const std::string& fileName);
    std::shared_ptr<clsOneFile> FindFile(const std::string& fileName) const;
    std::shared_ptr<clsClassObject> FindClass(const std::string& className, std::int16_t retFileType) const;
    std::shared_ptr<clsClassObject> FindClass_ByUserData(const std::string& userData,
                                                         std::int16_t retFileType) const;
    std::shared_ptr<clsOneFile> FindClass_File(const std::string& className, std::int16_t retFileType) const;
    void EnumAllClasses(const EnumClassCallback& enumClass, std::int16_t fileType) const;
    std::shared_ptr<clsOneFile> FindFunction(const std::string& funcName, std::int16_t retFileType) const;

    void MarkAllDirty();
    void Clear();
    // A file read from a project file joins under its resolved name; a second
    // file of the same resolved name is dropped (false).
    bool AddLoadedFile(std::shared_ptr<clsOneFile> file);

    const KeyedCollection<clsOneFile>& Files() const { return files_; }

private:
    void RemoveFromProject(clsOneFile& file, const std::string& key);

    std::shared_ptr<ProjectContext> context_;
    KeyedCollection<clsOneFile> files_;
};

} // namespace codescan
