// The MDI main window of the IDE: the menu tree, toolbar, status bar and the
// four dock sites, its place kept in the settings between runs.
#pragma once

#include "CPictMenus.h"
#include "DockingPlace.h"
#include "frmAddIns.h"
#include "frmOptions.h"
#include "MSubclass.h"
#include "SettingsMRUStore.h"

#include "ImageList.h"
#include "MDIForm.h"
#include "StatusBar.h"
#include "Toolbar.h"

#include <shellapi.h>

#include <array>
#include <memory>

namespace velkast::workspace {
class frmFindInFiles;
}

namespace velkast::shell {

using namespace velkast::forms;

class frmMain : public MDIForm {
public:
    frmMain();
    ~frmMain() override;

    CPictMenus& GraphMenus() { return *graphMenus_; }
    // The active MDI child: the window that entry 0 of the Window menu names.
    Form* GetActiveForm();
    // Rebuilds the Window menu and the Edit menu's states for the child that
    // became active (null: the one the Window menu names).
    void SetActiveForm(Form* frm);

    Toolbar tbToolBar;
    StatusBar sbStatusBar;
    ImageList imgMenu;
    std::array<DockingPlace, 4> dockPlace;  // 0 left, 1 right, 2 bottom, 3 top

    Menu mnuFile, mnuFileNew, mnuFileOpen, mnuFileBar1, mnuFileOpenProject, mnuFileSaveProject,
        mnuFileCloseProject, mnuFileBar0, mnuFileSave, mnuFileSaveAs, mnuFileSaveAll, mnuFileBar2,
        mnuFileProperties, mnuFileBar3, mnuFilePageSetup, mnuFilePrintPreview, mnuFilePrint, mnuFileBar4,
        mnuFileFind, mnuFileBar5, mnuFileBar6, mnuFileExit;
    MenuArray mnuFileMRU;
    Menu mnuEdit, mnuEditUndo, mnuEditBar1, mnuEditCut, mnuEditCopy, mnuEditPaste, mnuEditDuplicate, mnuEditSep,
        mnuEditSelectAll, mnuEditDelete, mnuEditSep1, mnuEditFind, mnuEditFindNext, mnuEditReplace, mnuEditGoto,
        mnuEditZoom, mnuZoom1, mnuZoom2, mnuZoom4, mnuEditSep2, mnuEditComment, mnuEditUncomment, mnuBookmarks,
        mnuBookToggle, mnuBookNext, mnuBookPrev, mnuBookClear;
    Menu mnuFormat, mnuAlign, mnuAlignLeft, mnuAlignTop, mnuAlignRight, mnuAlignBottom, mnuSize, mnuSizeTall,
        mnuSizeShort, mnuSizeWide, mnuSizeNarrow, mnuFormatFront, mnuFormatBack, mnuFormatSep,
        mnuFormatFullScreen, mnuFormatCenter, mnuFormatForm;
    Menu mnuProject, mnuUserProjectSep, mnuProjClass, mnuProjForm, mnuProjSep1, mnuProjectActiveX, mnuProjSep,
        mnuProjectAddFile, mnuProjAddFileImplementation, mnuProjAddFileDef, mnuProjAddFileForm, mnuProjAddSep,
        mnuProjAddFileOther, mnuProjRemove, mnuProjFilePresent;
    MenuArray mnuUserProject;
    Menu mnuView, mnuViewToolbar, mnuViewStatusBar, mnuViewProjectExplorer, mnuViewOutput, mnuViewBar2,
        mnuViewRefresh, mnuViewOptions;
    Menu mnuToolsMenu, mnuToolAddinManager, mnuToolObjectViewer, mnuToolsSep;
    MenuArray mnuTools;
    Menu mnuWindow, mnuWindowClose, mnuWindowCloseAll, mnuWindowNext, mnuWindowBar1, mnuWindowCascade,
        mnuWindowTileHorizontal, mnuWindowTileVertical, mnuWindowArrangeIcons, mnuWindowSep;
    MenuArray mnuWindowEl;
    // Hidden pop-up menus: the form designer's context menu, and the code
    // window's, which no window opens.
    Menu mnuFormPopup, mnuFormPopupCut, mnuFormPopupCopy, mnuFormPopupPaste, mnuFormPopupBar1, mnuFormPopupSelectAll,
        mnuFormPopupDelete, mnuFormPopupBar2, mnuFormPopupProperties, mnuFormPopupObjectProps;
    Menu mnuDocPopup, mnuDocPopupCut, mnuDocPopupCopy, mnuDocPopupPaste, mnuDocPopupBar1, mnuDocPopupFind,
        mnuDocPopupFindNext, mnuDocPopupReplace, mnuDocPopupBar2, mnuDocPopupGoto;
    // The workspace window's context menus, hidden from the bar: the files
    // view's and the classes view's, whose two goto entries the workspace
    // window fills before it pops the menu up.
    Menu mnuPopup1, mnuPopup1Save, mnuPopup1Touch, mnuPopup1Add, mnuPopup1AddImpl, mnuPopup1AddDef, mnuPopup1AddForm,
        mnuPopup1AddOther, mnuSepPopup1_Content, mnuPopup1_Content, mnuPopup1Sep, mnuPopup1Remove, mnuPopup1Change,
        mnuPopup1Properties;
    Menu im_classmenu, im_class_addf, im_class_addv, im_class_sep;
    MenuArray im_class_goto;
    // The object viewer's pop-up menu, which the viewer fills and opens.
    Menu mnuObjView;
    MenuArray mnuObjViewItem;
    Menu mnuHelp, mnuHelpContents, mnuHelpVelkast, mnuHelpSearch, mnuHelpBar1, mnuHelpTips, mnuHelpWeb,
        mnuHelpWhatsNew, mnuHelpAbout;

    // Run when the command line names no file: registers the project-file
    // type and restores the default pointer.
    void Start();

    // The start-up shows the main window before the add-ins connect: its
    // load leaves them to ConnectAddIns, called once the window shows.
    void LeaveAddInsToStartUp() { addInsLeftToStartUp_ = true; }
    // Loads the add-ins with the document manager and the workspace
    // window's class tree (loading that window when it was only created).
    void ConnectAddIns();

    // Whether the main window has been activated once since it loaded.
    bool m_Activated() const { return firstActivation_; }

    // Attaches (or detaches) the hook for dropped files and the document
    // windows' activation messages.
    void ManageSubclass(bool Detach);
    // The first child in Window-menu order with the tag, or null.
    Form* FindFirstForm(const std::wstring& sTag);
    // Gives the focus back to the active code window's editor.
    void setFocusToMDIChild();

    // The one road by which a project file is opened: closes what is open,
    // loads the project into the workspace window, makes its builder the
    // current add-in and tells it (event 22). True when it was opened.
    bool OpenProject(const std::wstring& sFile);

    // The recent projects of the File menu, newest first.
    SettingsMRUList m_MRU;
    // Puts a project at the top of the recent projects.
    void AddMRUFile(const std::wstring& sFile);
    // Opens the project that element Index of the recent projects names.
    void mnuFileMRU_Click(int Index);

    // The project commands of the File and Project menus; the Add file
    // commands of the Project menu and of the workspace's pop-up menu are
    // one and the same.
    void mnuFileOpenProject_Click();
    void mnuFileSaveProject_Click();
    void mnuFileCloseProject_Click();
    void mnuProjClass_Click();
    void mnuProjForm_Click();
    void mnuProjAddFileImplementation_Click();
    void mnuProjAddFileDef_Click();
    void mnuProjAddFileForm_Click();
    void mnuProjAddFileOther_Click();
    void mnuPopup1AddImpl_Click() { mnuProjAddFileImplementation_Click(); }
    void mnuPopup1AddDef_Click() { mnuProjAddFileDef_Click(); }
    void mnuPopup1AddForm_Click() { mnuProjAddFileForm_Click(); }
    void mnuPopup1AddOther_Click() { mnuProjAddFileOther_Click(); }

    // File menu commands, also reached from the toolbar and the code windows.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileSaveAll_Click();
    void mnuFileProperties_Click();
    void mnuFileFind_Click();

    // The add-ins' items of the Project and Tools menus, chosen (the element
    // of mnuUserProject or mnuTools), and the Tools menu dropping down.
    void mnuUserProject_Click(int Index);
    void mnuTools_Click(int Index);
    void mnuToolsMenu_Click();
    void mnuProject_Click();
    // Tools > Add-In Manager: the dialog, modeless over the disabled window.
    void mnuToolAddinManager_Click();
    // Tools > Object Viewer (F6), and an element of the viewer's pop-up
    // menu: both make the one object viewer when there is none yet.
    void mnuToolObjectViewer_Click();
    void mnuObjViewItem_Click(int Index);

    // View and Help: the menu's ticks for the tool windows, the workspace
    // (Ctrl+R) and output (Ctrl+B) windows and the bars shown or hidden, the
    // tips and the about box modal, the web address and the release notes
    // handed to the system.
    void mnuView_Click();
    void mnuViewProjectExplorer_Click();
    static void mnuViewOutput_Click();
    // Re-parses every file of the project, the hourglass in the status bar.
    static void mnuViewRefresh_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    // Help > Contents (F1) goes to the active document window, else to the
    // help file selected in the workspace window; Velkast Help (Shift+F1)
    // is the IDE's own help; Search (Ctrl+F1) the selected help file's index.
    void mnuHelpContents_Click();
    static void mnuHelpVelkast_Click();
    static void mnuHelpSearch_Click();
    void mnuHelpTips_Click();
    void mnuHelpWeb_Click();
    void mnuHelpWhatsNew_Click();
    void mnuHelpAbout_Click();
    void mnuViewOptions_Click();

    // Lays out the client area with the visible dock sites around it.
    void ArrangeDockSites();

    // The dock sites' events: a window came into or left the site, and a
    // splitter drag ended.
    void dockPlace_Docked(int Index, HWND hWnd);
    void dockPlace_Undocked(int Index, HWND hWnd);
    void dockPlace_Resize(int Index);

    // Every menu item of the main window's tree, the loaded elements of its
    // arrays included, for the decoration.
    std::vector<Menu*> MenuItems();

protected:
    std::vector<ControlLayout> Layout() override;
    std::vector<MenuLayout> Menus() override;
    void MDIForm_Load() override;
    void MDIForm_Activate() override;
    void MDIForm_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The main window's message hook: dropped files and the activation
    // messages of its document windows.
    class Hook : public ISubclass {
    public:
        explicit Hook(frmMain& main) : main_(main) {}
        EMsgResponse MsgResponse() override;
        LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) override;

    private:
        void OpenDroppedFiles();
        frmMain& main_;
        HDROP pendingDrop_ = nullptr;
    };

    // The recent projects' elements of the File menu and the separator below.
    class RecentMenu : public MRUMenu {
    public:
        explicit RecentMenu(frmMain& main) : main_(main) {}
        void ShowEntry(int n, const std::wstring& caption, const std::wstring& fullName) override;
        void HideEntry(int n) override;
        void ShowSeparator(bool visible) override;
        void Refresh() override;

    private:
        frmMain& main_;
    };

    void BindMenuCommands();
    void BindProjectCommands();
    // Binds the recent projects' elements and fills them from the settings.
    void LoadRecentProjects();
    // Adds existing files of that kind to the project (1 implementation,
    // 2 definition, 3 form, 4 other).
    void AddFilesToProject(int kind);
    void DesignDockSites();
    void BindFileCommands();
    void BindAddInCommands();
    void BindViewHelpCommands();
    void BindWorkspaceMenuCommands();
    // The workspace context menus' commands on the tree's selection.
    void mnuPopup1Save_Click();
    void mnuPopup1Touch_Click();
    void mnuPopup1_Content_Click();
    void mnuPopup1Properties_Click();
    void im_class_goto_Click(int Index);
    workspace::frmFindInFiles& FindInFilesWindow();
    void LoadMenuArrays();
    void ExecMenu(const std::wstring& MenuName);
    void mnuFile_Click();
    void mnuEdit_Click();
    void mnuFormat_Click();
    void mnuWindow_Click();
    void mnuWindowClose_Click();
    void mnuWindowCloseAll_Click();
    void tbToolBar_ButtonClick(ToolbarButton& Button);
    void SetDesignStates();
    void ShowToolboxFor(Form& target);
    void LoadMenuImages();
    void AddToolbarButtons();
    void RestorePosition();
    void SavePosition();

    std::unique_ptr<CPictMenus> graphMenus_;
    std::unique_ptr<workspace::frmFindInFiles> findInFiles_;
    // Makes the dialog afresh, fills it and shows it modeless over the
    // disabled main window; the dialog enables the main window as it unloads.
    template <typename Dialog>
    void ShowOverDisabledMain(std::unique_ptr<Dialog>& dialog)
    {
        if (dialog && dialog->Loaded())
            dialog->Unload();
        dialog = std::make_unique<Dialog>();
        dialog->InitDialog();
        SetEnabled(false);
        dialog->Show(false, this);
    }

    std::unique_ptr<frmAddIns> addInManager_;
    std::unique_ptr<frmOptions> options_;
    Hook hook_{*this};
    RecentMenu recentMenu_{*this};
    bool firstActivation_ = false;
    bool addInsLeftToStartUp_ = false;
    bool busy_ = false;
};

}
