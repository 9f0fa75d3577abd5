// The project model of the native tests: CodeScan's own portable core, which
// the class-tree control is built on, parsing real files. Names reach the
// builder in the Windows form of the native build ("Z:\tmp\a.h"); CodeScan
// is handed their Linux form.
#pragma once

#include "ProjectModel.h"

#include "TreeViewCore.h"

#include <memory>
#include <string>

namespace cbuilder::comexport::testing {

class ParsedProject : public ProjectTree, public ProjectFiles {
public:
    // A new empty project whose project file is fileName (Windows form).
    explicit ParsedProject(const std::string& fileName);

    std::string FileName() override;
    ProjectFiles& files() override { return *this; }
    bool Save() override;

    std::int32_t Count() override;
    std::shared_ptr<ProjectFile> Item(std::int32_t index) override;
    std::shared_ptr<ProjectFile> FindFile(const std::string& fileName) override;
    std::shared_ptr<ProjectFile> Add(const std::string& fileName, std::int16_t fileType) override;
    std::shared_ptr<ProjectFile> FindClass_File(const std::string& className, std::int16_t fileType) override;
    std::unique_ptr<ClassObject> FindClass(const std::string& className, std::int16_t fileType) override;
    std::unique_ptr<ClassObject> FindClass_ByUserData(const std::string& userData, std::int16_t fileType) override;
    void EnumAllClasses(std::int16_t fileType, const ClassVisitor& visit) override;
    void UpdateAllFiles() override;

    int saves = 0;

private:
    codescan::TreeViewCore tree_;
};

} // namespace cbuilder::comexport::testing
