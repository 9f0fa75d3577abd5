// The document manager as far as the shell needs it: it opens files in code
// windows (or a project file as the project), finds the code window of a
// file, saves and unloads the code windows, keeps the IDE's named settings
// and sets the status text. The documents issue completes it (designer
// windows, object model).
#pragma once

#include "frmDocument.h"

#include <memory>
#include <string>
#include <vector>

namespace velkast::shell {

class clsDocuments {
public:
    // An empty name asks for a file with the open dialog first. A project file
    // goes to the main window's project road; any other file opens in a code
    // window, reusing one that shows the same file.
    void OpenExternalFile(const std::wstring& FileName);
    // The file's code window, found among the open ones or loaded (and shown
    // when bVisible); null when the file cannot be loaded.
    frmDocument* GetDoc(const std::wstring& FileName, bool bVisible);
    // Saves every code window whose editor reports changes; errors ignored.
    void SaveAllFiles();
    // Unloads every code window; true once all have gone.
    bool UnloadAll();
    // One of the IDE's named settings (names in any letter case), or its
    // default; a name outside the table raises error 8001.
    std::wstring GetSettings(const std::wstring& SettingName) const;
    // Stores a named setting in its form; error 8001 for an unknown name,
    // error 13 for a value that does not read in the setting's form.
    void PutSettings(const std::wstring& SettingName, const std::wstring& Setting);
    // The first panel of the main window's status bar.
    void SetStatusText(const std::wstring& StatusText, short Level = 0);

private:
    frmDocument* FindLoaded(const std::wstring& FileName) const;

    std::vector<std::unique_ptr<frmDocument>> documents_;
};

// The IDE's one document manager.
clsDocuments& Documents();

}
