// The builder library's state shared by all its procedures: its folder, the
// operating system, and what the IDE hands it at connect (the project tree,
// the document manager) with the shared file object. The add-in's connect
// fills one; the tests fill their own.
#pragma once

#include "DocumentManager.h"
#include "OperatingSystem.h"
#include "ProjectModel.h"
#include "SharedFile.h"
#include "UserMessages.h"

#include <memory>
#include <string>

namespace cbuilder {

struct LibraryState {
    // The application title, the caption of every message box of the library.
    static constexpr const char* Title = "VelkCBuilder";

    // The folder that holds the builder library, without a final backslash.
    std::string builderFolder;
    std::unique_ptr<OperatingSystem> os;
    std::unique_ptr<UserMessages> messages;
    std::unique_ptr<ProjectTree> projectTree;
    std::unique_ptr<DocumentManager> documents;
    std::unique_ptr<SharedFile> file;

    // The open project's file, and the folder that holds it ("" and "\" when
    // no project is open).
    std::string ProjectFileName() const;
    std::string ProjectFolder() const;
    // The project file's name without folder and extension.
    std::string ProjectName() const;
    // The project settings file: the project file's name followed by ".ini".
    std::string SettingsFileName() const;

    void ShowMessage(const std::string& text, MessageIcon icon = MessageIcon::critical) const;
};

} // namespace cbuilder
