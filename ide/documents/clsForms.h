// The designer window list: it finds the form designer window of a form
// file or makes one that loads it, saves and closes them all, passes the
// palette's chosen tool to every design surface, and keeps the designer
// settings (grid steps, background colour, backup flag) in the settings
// store. Like the document manager it keeps no list: the designer windows
// are the main window's MDI children with the tag "form".
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velkast::documents {

class frmDocForm;

class clsForms {
public:
    // The grid steps every new designer window takes.
    long m_gridX = 8;
    long m_gridY = 8;

    // The window of the form file, made and loaded when none is open (not
    // shown); null when the file cannot be loaded.
    frmDocForm* GetForm(const std::wstring& FileName);
    frmDocForm* FindDocument(const std::wstring& sFile);
    // Closes every designer window; each asks to save on its own.
    bool UnloadAll();
    // Saves every designer window whose surface reports changes.
    void SaveAllFiles();
    // The palette's chosen tool (0 the pointer), passed to every surface.
    void SetSelectedButton(short value);
    // Reads the grid steps from the settings; raises when one is no number.
    bool DrawGrid();
    // A designer setting or its default; "" for a name outside the table.
    std::wstring GetSettings(const std::wstring& SettingName) const;
    // Stores a setting of the table whose value is a number; else nothing.
    void SaveSettings(const std::wstring& SettingName, const std::wstring& Setting);
    // Applies the designer settings to every open designer window.
    void ApplyDefaults();
    // A designer window closes; nothing changes.
    void When_Unload(const std::wstring& FileName);

private:
    std::vector<std::unique_ptr<frmDocForm>> windows_;
};

// The IDE's one designer window list.
clsForms& FormWindows();

}
