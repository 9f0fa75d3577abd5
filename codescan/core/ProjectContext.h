// What the model's objects need of the control that owns them: the project's
// language, the project file's name and folder, and the tree to keep in step.
// Files hold it shared, so a file a caller keeps outlives the control safely.
#pragma once

#include "ClassTreeSink.h"
#include "Enumerations.h"

#include <string>

namespace codescan {

class ProjectContext {
public:
    long Language = LANGUAGE_C;
    // The project file's full name; empty when no project is open.
    std::string FileName;
    // Null when nothing shows the model (a hidden parse, a tool, a test).
    ClassTreeSink* Tree = nullptr;

    // The folder, ending in a separator; the folder part of FileName while unset.
    const std::string& ProjectFolder();
    void SetProjectFolder(std::string folder) { projectFolder_ = std::move(folder); }
    void RefreshProjectFolder();

    std::string MakeAbsolutePath(const std::string& storedName);
    std::string MakeRelativePath(const std::string& absoluteName);

private:
    std::string projectFolder_;
};

} // namespace codescan
