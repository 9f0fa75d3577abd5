// The object viewer: a document window of the main window (tag "viewer")
// that shows what a COM type library offers. On the left the library's
// dispatch interfaces and enumerations, on the right the properties and
// methods of the selected interface or the constants of the selected
// enumeration, at the bottom the documentation, declaration and dispatch id
// of the selected item. The library comes from a file the user picks, from
// an ActiveX control of the palette or from a COM server of the project,
// both chosen from the main window's pop-up menu mnuObjView.
#pragma once

#include "ObjectViewerRules.h"
#include "TypeLibBrowser.h"
#include "clsForm.h"

#include "Form.h"
#include "Image.h"
#include "ImageList.h"
#include "ListView.h"
#include "PictureBox.h"
#include "ProgressBar.h"
#include "SplitterDrag.h"
#include "TextControls.h"
#include "Toolbar.h"
#include "Variant.h"

#include <memory>
#include <string>
#include <vector>

namespace velkast::workspace {

class frmObjectExplorer : public forms::Form {
public:
    frmObjectExplorer();

    shell::clsForm BaseClass;

    forms::ImageList imlIcons;
    forms::Toolbar tbToolBar;
    forms::ProgressBar pBar;
    forms::ListView lvInterfaceView, lvMethodView;
    forms::Image imgSplitter;
    forms::PictureBox picSplitter;
    forms::PictureBox pctStatusBar;
    forms::TextBox sbStatusBar;

    // An element of mnuObjView was chosen: a number as vTag opens the
    // library of that entry of the server table (from 1); any other tag, or
    // a number outside the table, does nothing. Index and sName are not used.
    void ClickOnMenu(short Index, const std::wstring& sName, const com::Variant& vTag);
    // Opens the library of a class id (when given and registered) or of a
    // file; with no file, asks for one.
    void OpenTypeLib(const std::wstring& szFile, const std::wstring& szClsId = {});
    // Lays the panes out with a left pane x twips wide.
    void SizeControls(double x);

    // Whether the user closed the window: the main window's reference to it
    // is then released, and the next use makes a fresh viewer.
    bool Closed() const { return closed_; }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    struct ServerEntry {
        std::wstring name;
        std::wstring serverFile;
        std::wstring clsid;
    };

    void tbToolBar_ButtonClick(forms::ToolbarButton& Button);
    void lvInterfaceView_ItemClick(forms::ListItem& Item);
    void lvMethodView_ItemClick(forms::ListItem& Item);

    // Reading the library and its interfaces.
    std::unique_ptr<TypeLibrary> ReadLibrary(const std::wstring& file, const std::wstring& clsid) const;
    void ListInterfaces();
    const TypeInformation* FindTypeInfo(const InterfaceRecord& record, long kind) const;
    void ShowDispatchInterface(const InterfaceRecord& record);
    void ShowEnumeration(const InterfaceRecord& record);
    void ShowProgress(long value);
    void ShowHelp();

    // The server table and the main window's menu.
    void ShowServersFromToolbox();
    void ShowServersFromProject();
    void PopUpServerMenu(const std::wstring& menuTag);

    void SaveAndRelease();

    std::unique_ptr<TypeLibrary> library_;
    std::vector<TypeInformation> typeInfos_;
    std::vector<InterfaceRecord> records_;  // by number less one
    long shownRecord_ = -1;
    std::wstring libraryHelpFile_;
    long libraryHelpContext_ = 0;
    std::vector<ServerEntry> servers_;
    // The splitter between the two lists.
    forms::SplitterDrag splitterDrag_;
    bool closed_ = false;
};

// The one object viewer of the main window, created on first use and again
// after the user closed it.
frmObjectExplorer& ObjectExplorer();
// The viewer if one was created, else null.
frmObjectExplorer* ExistingObjectExplorer();
// Unloads and releases the viewer when there is one (at shut-down).
void ReleaseObjectExplorer();

}
