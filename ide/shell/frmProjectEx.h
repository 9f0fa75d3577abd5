// The workspace window: a dockable tool window whose tab strip offers the
// pages Classes, Files, Toolbox, Help and, with the setting, Properties. The
// class-tree control tView on the first two pages is the open project; the
// window turns clicks and keys on it into the main window's context menus
// and into opening files, hosts the control palette and the snippet tree, the
// help list with its three links, and the property window when it is a page.
#pragma once

#include "DockingForm.h"
#include "HostedControl.h"
#include "LinkBox.h"
#include "WorkspaceTargets.h"
#include "clsForm.h"

#include "Form.h"
#include "ImageList.h"
#include "ListView.h"
#include "PictureBox.h"
#include "TabStrip.h"
#include "TextControls.h"
#include "Toolbar.h"
#include "TreeView.h"

#include "GdiObject.h"

#include <array>

namespace velkast::shell {

class frmProjectEx : public forms::Form {
public:
    frmProjectEx();

    DockingForm dckForm;
    forms::TabStrip tTab;
    HostedControl tView;
    // The pictures of the pages and of the help list: classes, files,
    // toolbox, snippets, help (5), properties (6).
    forms::ImageList ImageList3;
    // The Toolbox page: the control palette and the snippet tree.
    forms::PictureBox m_toolbox;
    forms::Toolbar Toolbar;
    forms::TreeView tvCodeToolbox;
    forms::Label lblCodeExpl;
    forms::ImageList ImageList2;
    // The Help page: the links Context, Index and Search above the list of
    // help files the add-ins offer (text, picture 5, Tag the file).
    LinkBox helpBox;
    std::array<forms::Label, 3> lblHelpButton;
    forms::Label Label2;
    forms::ListView liHelp;
    // The Properties page, parent of the property window while it is a page.
    forms::PictureBox propBox;
    // The palette's context menu.
    forms::Menu pv_menu_toolbox, pv_menu_tb_controls;

    // What a double-click or Enter on the tree opens, as the last
    // context-menu computation left it.
    std::wstring OpenTargetFile;
    long OpenTargetLine = 0;
    int OpenTargetKind = kOpenNothing;

    // The loaded workspace window, if any.
    static frmProjectEx* Instance();

    clsForm BaseClass;

    // Shows and enables the window and ticks its View-menu item.
    void Init();
    // Re-applies "PROJECT_EXPLORER_DOCKABLE" and "PROPERTIES_WINDOW_AS_TAB",
    // then selects the Classes page.
    void DockablePropChanged();
    // Loads the project file into the tree; on success its folder (and its
    // drive) becomes the current one. False when the tree refused the file.
    bool LoadProject(const std::wstring& FileName);
    // The window's layout, then the Properties page's.
    void Reposition();
    void SelectClassTab();
    void SelectToolboxTab();
    void SelectHelpTab();
    void SelectPropTab();
    bool HelpIsSelected();
    // The help actions on the selected help-list entry: the contents, the
    // keyword index and the search of its help file; nothing without a
    // selection or a file.
    void PresentHelpContext();
    void PresentIndexSearch();
    void PresentSearch();
    // Removes the file selected in the files view from the project, after
    // asking, and tells the add-in (event 17).
    void RemoveSelectedFile();
    // Moves the file selected in the files view to a folder the user picks;
    // the add-in hears event 17 for the old path and 16 for the new name.
    void ChangeSelectedFile();
    // Opens the code window at the handler EventName of class ClassName.
    void ViewEvent(const std::wstring& ClassName, const std::wstring& EventName);
    // Disables the main Edit menu items that mean nothing here.
    void UpdateEditMenu();

    // The open project's file, "" while none is open.
    std::wstring ProjectFileName() const;
    // The builder id the open project stores (0 while none is open).
    long ProjectId() const;
    // The open project's name, "" while none is open.
    std::wstring ProjectName() const;
    // Writes the project file; false when it could not.
    bool SaveProject();
    void CloseProject();
    // The file selected in the tree's file view, "" when none is.
    std::wstring SelectedFileName() const;

    // The tree's events, by the control's event ids.
    void tView_DblClick();
    void tView_MouseUp(int Button);
    void tView_KeyDown(short& KeyCode, short& Shift);
    void tView_KeyPress(short& KeyAscii);
    void tView_ToolTipChanged(const std::wstring& ToolTipText);
    void tTab_Click();
    // Colours link i blue and the other two black; -1 colours all black.
    void MouseOverHelpButton(int i);
    COLORREF HelpButtonColour(int i) const { return linkColours_.at(static_cast<size_t>(i)); }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    std::vector<forms::MenuLayout> Menus() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int&) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BindEvents();
    void tView_Event(DISPID id, const DISPPARAMS& arguments);
    // The user closed the window: it hides, and the main window forgets it.
    void HideByUser();
    // Selects the page with the key (ignored when it is missing) and runs
    // the page switch.
    void SelectTab(const wchar_t* key);
    void SelectPosition(long position);
    void ApplyPropertiesPage(bool asTab);
    void LayoutProperties();
    // Prepares the context menus and the open target from the tree's
    // selection, and with button 2 pops the right one up.
    void PrepareMenus(int Button);
    // Fills the class menu for the tree's selection; false when no menu may
    // be shown.
    bool PrepareClassMenu();
    bool PrepareFileMenu();
    void OpenTarget();
    // The selected help entry's file, "" when none (or its Tag is "").
    std::wstring SelectedHelpFile();
    void PaintPropBox(HDC dc);
    COLORREF LinkColour(HWND label) const;

    win32::UniqueGdiObject<HFONT> helpFont_, linkFont_, propFont_;
    std::array<COLORREF, 3> linkColours_{};
    // While the window takes its saved place and dock site at load, the
    // resizes that come with each move lay nothing out.
    bool takingPlace_ = false;
};

}
