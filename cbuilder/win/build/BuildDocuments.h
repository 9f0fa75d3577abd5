// The IDE's document manager as the build commands and the build console use
// it, called by name: the Build pane of the output window, saving the open
// documents, and the active and open code windows.
#pragma once

#include "LateBound.h"

#include <string>

namespace cbuilder::win {

class BuildDocuments {
public:
    BuildDocuments() = default;
    explicit BuildDocuments(IDispatch* documents) : documents_(documents) {}

    // Whether a document manager is set.
    bool IsSet() const { return documents_.Object() != nullptr; }
    IDispatch* Object() const { return documents_.Object(); }

    // One line of the Build pane.
    void PrintOutput(const std::string& line);
    void ShowOutputWindow();
    void HideOutputWindow();
    void ClearOutputWindow();
    void SaveAllFiles();
    // The project file of the active window; empty when no window is active.
    DispatchDriver GetTopFile();
    // The open code window of a file; empty when the file is not open.
    DispatchDriver GetOpenFile(const std::string& fileName);

private:
    DispatchDriver documents_;
};

} // namespace cbuilder::win
