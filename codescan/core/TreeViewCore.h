// The portable half of the class-tree control: the open project's name,
// language, owner id and folder, its file collection, and the project-file
// commands. The control adds the tree views, the timer and the COM surface.
#pragma once

#include "ProjectContext.h"
#include "clsAllFiles.h"
#include "clsBinaryFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace codescan {

class TreeViewCore {
public:
    TreeViewCore();
    ~TreeViewCore();
    TreeViewCore(const TreeViewCore&) = delete;
    TreeViewCore& operator=(const TreeViewCore&) = delete;

    // The id of the add-in that owns the project; -1 when none is open.
    std::int32_t ID = -1;
    bool CreateBackup = false;

    long Language() const { return context_->Language; }
    void SetLanguage(long language) { context_->Language = language; }
    const std::string& FileName() const { return context_->FileName; }
    void SetFileName(const std::string& fileName) { context_->FileName = fileName; }
    const std::string& ProjectFolder() { return context_->ProjectFolder(); }
    const std::string& ProjectName() const { return projectName_; }
    // The project name with only its first letter in upper case.
    std::string GetProjectName() const;

    clsAllFiles& files() { return files_; }
    void SetTree(ClassTreeSink* tree) { context_->Tree = tree; }

    void NewProject(const std::string& szFileName, long nLanguage, std::int32_t nId);
    void CloseProject();
    bool Save();
    bool SaveComplete();
    // Reads the whole file before it changes anything: a file that is not a
    // project file, or is damaged anywhere, leaves the project as it was and
    // FileName empty, so that no later save writes over it. beforeAdding runs
    // once the file was read and the names were set, just before its files
    // join the project (the control switches timed loading on there).
    bool Load(const std::string& szFileName, const std::function<void()>& beforeAdding = {});

private:
    bool WriteProjectFile();
    void SetProjectName(const std::string& fileName);

    std::shared_ptr<ProjectContext> context_;
    clsAllFiles files_;
    std::string projectName_;
    clsBinaryFile recordFile_;
};

} // namespace codescan
