// A project held in memory: a project file name and its files in order,
// without parsing (so without classes). It serves programs and tests that drive the builder
// without the IDE's class-tree control; it counts the saves and re-parses
// it was asked for.
#pragma once

#include "ProjectModel.h"

#include <vector>

namespace cbuilder {

class MemoryProjectFile : public ProjectFile {
public:
    MemoryProjectFile(std::string fileName, std::string stored, std::int16_t type)
        : fileName_(std::move(fileName)), stored_(std::move(stored)), type_(type) {}

    std::string FileName() override { return fileName_; }
    std::string RelativeFilename() override { return stored_; }
    std::int16_t FileType() override { return type_; }
    std::string UserData() override { return userData_; }
    void SetUserData(const std::string& userData) override { userData_ = userData; }
    void UpdateFile() override { ++updates; }
    std::unique_ptr<ClassObject> GetClass(const std::string&) override { return nullptr; }

    int updates = 0;

private:
    std::string fileName_;
    std::string stored_;
    std::int16_t type_;
    std::string userData_;
};

class MemoryProject : public ProjectTree, public ProjectFiles {
public:
    explicit MemoryProject(std::string fileName) : fileName_(std::move(fileName)) {}

    std::string FileName() override { return fileName_; }
    ProjectFiles& files() override { return *this; }
    bool Save() override
    {
        ++saves;
        return true;
    }

    std::int32_t Count() override { return static_cast<std::int32_t>(files_.size()); }
    std::shared_ptr<ProjectFile> Item(std::int32_t index) override;
    std::shared_ptr<ProjectFile> FindFile(const std::string& fileName) override;
    // Stores a file of the project folder by its name relative to it.
    std::shared_ptr<ProjectFile> Add(const std::string& fileName, std::int16_t fileType) override;
    std::shared_ptr<ProjectFile> FindClass_File(const std::string&, std::int16_t) override { return nullptr; }
    std::unique_ptr<ClassObject> FindClass(const std::string&, std::int16_t) override { return nullptr; }
    std::unique_ptr<ClassObject> FindClass_ByUserData(const std::string&, std::int16_t) override { return nullptr; }
    void EnumAllClasses(std::int16_t, const ClassVisitor&) override {}
    void UpdateAllFiles() override
    {
        for (const std::shared_ptr<MemoryProjectFile>& file : files_)
            file->UpdateFile();
    }
    // Adds a file by the name the project stores (relative to the project
    // folder, or absolute).
    std::shared_ptr<MemoryProjectFile> AddStored(const std::string& stored, std::int16_t fileType);

    int saves = 0;

private:
    std::string fileName_;
    std::vector<std::shared_ptr<MemoryProjectFile>> files_;
};

} // namespace cbuilder
