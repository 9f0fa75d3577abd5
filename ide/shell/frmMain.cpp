// The MDI main window: its menu tree designed with string ids as captions,
// the toolbar, the status bar, the dock sites and its remembered place.
#include "frmMain.h"
#include "frmFindInFiles.h"

#include "MListView.h"

#include "Application.h"
#include "Settings.h"
#include "clsEnumActiveX.h"
#include "StartUp.h"
#include "ToolbarImages.h"

#include <shellapi.h>

#include <cwchar>

namespace velkast::shell {

namespace {

// Settings of the main window's place, in twips.
const wchar_t* const kPositionKeys[] = {L"MainLeft", L"MainTop", L"MainWidth", L"MainHeight"};
// The fallbacks repeat the place in the constructor's design, 1000, 1000, 6500, 6500; change both
// together or a first start will no longer open where the design puts the window.
constexpr double kDefaultPosition = 1000;
constexpr double kDefaultSize = 6500;

// A place as the text of a single-precision number.
std::wstring SingleText(double value)
{
    // The cast to float rounds to single precision and %.7g drops trailing zeros: 1000 gives
    // "1000" and 1234.56789 gives "1234.568". Even the longest form, with sign, point and
    // exponent, takes far fewer than 32 characters.
    wchar_t text[32];
    std::swprintf(text, 32, L"%.7g", static_cast<double>(static_cast<float>(value)));
    return text;
}

double ReadPosition(const wchar_t* key, double defaultValue)
{
    const std::wstring text = GetSetting(App().Title, L"Settings", key, SingleText(defaultValue));
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    // wcstod leaves end at the start when it finds no number, so an empty or wordy setting yields
    // the default. Text after a number is ignored: "1200x" reads as 1200.
    return end == text.c_str() ? defaultValue : value;
}

}

frmMain::frmMain()
    : MDIForm(L"frmMain", FormDesign{L"Velkast", 1000, 1000, 6500, 6500}),
      graphMenus_(std::make_unique<CPictMenus>(*this, sbStatusBar))
{
    // The dock sites are told apart by index alone: 0 left, 1 right, 2 bottom, 3 top.
    // DesignDockSites, Layout and dockPlace_Resize rely on the same numbering. At the top and the
    // bottom the bar is aligned before the site that shares its edge, and Layout lists them in
    // that order too.
    AlignTop(tbToolBar);
    AlignTop(dockPlace[3]);
    AlignBottom(sbStatusBar);
    AlignBottom(dockPlace[2]);
    AlignLeft(dockPlace[0]);
    AlignRight(dockPlace[1]);
    // The toolbar only gets a pointer to imgMenu here. LoadMenuImages fills the list further down,
    // and MDIForm_Load gives each button its picture from it.
    tbToolBar.Images = &imgMenu;
    DesignDockSites();
    BindMenuCommands();
    BindFileCommands();
    BindProjectCommands();
    BindAddInCommands();
    BindViewHelpCommands();
    BindWorkspaceMenuCommands();
    LoadMenuImages();
    AddToolbarButtons();
}

frmMain::~frmMain() = default;

// The sites' stored design: the application workspace's colour around the
// docked window, the active border's on the bar, and at most three quarters
// of the main window. Each is named after the edge it stands at.
void frmMain::DesignDockSites()
{
    // The names stand in the order of the site indices, so they must follow the edges aligned in
    // the constructor.
    const wchar_t* names[] = {L"Left", L"Right", L"Bottom", L"Top"};
    for (int index = 0; index < static_cast<int>(dockPlace.size()); ++index) {
        DockingPlace& site = dockPlace[index];
        site.Tag = names[index];
        // In these OLE colours the high bit marks a system colour and the low byte is its index,
        // 12 and 10 here, so the sites follow the user's colour scheme instead of holding a fixed
        // RGB value.
        site.SetBackColor(0x8000000C);
        site.SetSliderColor(0x8000000A);
        site.SetMaxSizeRatio(0.75f);
        // The handlers copy index, so each site keeps reporting its own number after the loop has
        // moved on; a capture by reference would be left dangling.
        site.Docked = [this, index](HWND window) { dockPlace_Docked(index, window); };
        site.Undocked = [this, index](HWND window) { dockPlace_Undocked(index, window); };
        site.Resize = [this, index] { dockPlace_Resize(index); };
    }
}

std::vector<ControlLayout> frmMain::Layout()
{
    // All four sites carry the name dockPlace, so a line is tied to its site by the pointer and
    // not by the name.
    return {{&tbToolBar, L"tbToolBar", L"", 0, 0, 6500, 420},
            {&dockPlace[3], L"dockPlace", L"", 0, 0, 6500, 1200},
            {&sbStatusBar, L"sbStatusBar", L"", 0, 0, 6500, 300},
            {&dockPlace[2], L"dockPlace", L"", 0, 0, 6500, 1600},
            {&dockPlace[0], L"dockPlace", L"", 0, 0, 2800, 3000},
            {&dockPlace[1], L"dockPlace", L"", 0, 0, 2800, 3000}};
}

std::vector<MenuLayout> frmMain::Menus()
{
    // Each line gives the menu, its name, its caption, then its parent's name and its shortcut. A
    // line without a parent is a top-level menu, and each parent stands above its children. A
    // caption of digits is a string id, "-" is a separator, and the popup menus towards the end
    // carry their text directly. frmDocument::ExecuteMenuCommand chooses its action by names such
    // as mnuEditUndo, so a name changed here must be changed there as well.
    return {
        {&mnuFile, L"mnuFile", L"1000"},
        {&mnuFileNew, L"mnuFileNew", L"1001", L"mnuFile", L"Ctrl+N"},
        {&mnuFileOpen, L"mnuFileOpen", L"1002", L"mnuFile", L"Ctrl+O"},
        {&mnuFileBar1, L"mnuFileBar1", L"-", L"mnuFile"},
        {&mnuFileOpenProject, L"mnuFileOpenProject", L"1003", L"mnuFile"},
        {&mnuFileSaveProject, L"mnuFileSaveProject", L"1004", L"mnuFile"},
        {&mnuFileCloseProject, L"mnuFileCloseProject", L"1005", L"mnuFile"},
        {&mnuFileBar0, L"mnuFileBar0", L"-", L"mnuFile"},
        {&mnuFileSave, L"mnuFileSave", L"1006", L"mnuFile", L"Ctrl+S"},
        {&mnuFileSaveAs, L"mnuFileSaveAs", L"1007", L"mnuFile"},
        {&mnuFileSaveAll, L"mnuFileSaveAll", L"1008", L"mnuFile"},
        {&mnuFileBar2, L"mnuFileBar2", L"-", L"mnuFile"},
        {&mnuFileProperties, L"mnuFileProperties", L"1009", L"mnuFile", L"F4"},
        {&mnuFileBar3, L"mnuFileBar3", L"-", L"mnuFile"},
        {&mnuFilePageSetup, L"mnuFilePageSetup", L"1010", L"mnuFile"},
        {&mnuFilePrintPreview, L"mnuFilePrintPreview", L"1011", L"mnuFile"},
        {&mnuFilePrint, L"mnuFilePrint", L"1012", L"mnuFile", L"Ctrl+P"},
        {&mnuFileBar4, L"mnuFileBar4", L"-", L"mnuFile"},
        {&mnuFileFind, L"mnuFileFind", L"1013", L"mnuFile", L"Ctrl+F3"},
        {&mnuFileBar5, L"mnuFileBar5", L"-", L"mnuFile"},
        {&mnuFileMRU, L"mnuFileMRU", L"", L"mnuFile"},
        {&mnuFileBar6, L"mnuFileBar6", L"-", L"mnuFile"},
        {&mnuFileExit, L"mnuFileExit", L"1014", L"mnuFile"},
        {&mnuEdit, L"mnuEdit", L"1100"},
        {&mnuEditUndo, L"mnuEditUndo", L"1101", L"mnuEdit", L"Ctrl+Z"},
        {&mnuEditBar1, L"mnuEditBar1", L"-", L"mnuEdit"},
        {&mnuEditCut, L"mnuEditCut", L"1102", L"mnuEdit", L"Ctrl+X"},
        {&mnuEditCopy, L"mnuEditCopy", L"1103", L"mnuEdit", L"Ctrl+C"},
        {&mnuEditPaste, L"mnuEditPaste", L"1104", L"mnuEdit", L"Ctrl+V"},
        {&mnuEditDuplicate, L"mnuEditDuplicate", L"1105", L"mnuEdit", L"Ctrl+D"},
        {&mnuEditSep, L"mnuEditSep", L"-", L"mnuEdit"},
        {&mnuEditSelectAll, L"mnuEditSelectAll", L"1106", L"mnuEdit", L"Ctrl+A"},
        {&mnuEditDelete, L"mnuEditDelete", L"1107", L"mnuEdit", L"Del"},
        {&mnuEditSep1, L"mnuEditSep1", L"-", L"mnuEdit"},
        {&mnuEditFind, L"mnuEditFind", L"1108", L"mnuEdit", L"Ctrl+F"},
        {&mnuEditFindNext, L"mnuEditFindNext", L"1109", L"mnuEdit", L"F3"},
        {&mnuEditReplace, L"mnuEditReplace", L"1110", L"mnuEdit", L"Ctrl+H"},
        {&mnuEditGoto, L"mnuEditGoto", L"1111", L"mnuEdit", L"Ctrl+G"},
        {&mnuEditZoom, L"mnuEditZoom", L"1112", L"mnuEdit"},
        {&mnuZoom1, L"mnuZoom1", L"1113", L"mnuEditZoom"},
        {&mnuZoom2, L"mnuZoom2", L"1114", L"mnuEditZoom"},
        {&mnuZoom4, L"mnuZoom4", L"1115", L"mnuEditZoom"},
        {&mnuEditSep2, L"mnuEditSep2", L"-", L"mnuEdit"},
        {&mnuEditComment, L"mnuEditComment", L"1116", L"mnuEdit", L"Ctrl+K"},
        {&mnuEditUncomment, L"mnuEditUncomment", L"1117", L"mnuEdit", L"Ctrl+L"},
        {&mnuBookmarks, L"mnuBookmarks", L"1118", L"mnuEdit"},
        {&mnuBookToggle, L"mnuBookToggle", L"1119", L"mnuBookmarks", L"Ctrl+F2"},
        {&mnuBookNext, L"mnuBookNext", L"1120", L"mnuBookmarks", L"F2"},
        {&mnuBookPrev, L"mnuBookPrev", L"1121", L"mnuBookmarks", L"Shift+F2"},
        {&mnuBookClear, L"mnuBookClear", L"1122", L"mnuBookmarks"},
        {&mnuFormat, L"mnuFormat", L"1200"},
        {&mnuAlign, L"mnuAlign", L"1201", L"mnuFormat"},
        {&mnuAlignLeft, L"mnuAlignLeft", L"1202", L"mnuAlign"},
        {&mnuAlignTop, L"mnuAlignTop", L"1203", L"mnuAlign"},
        {&mnuAlignRight, L"mnuAlignRight", L"1204", L"mnuAlign"},
        {&mnuAlignBottom, L"mnuAlignBottom", L"1205", L"mnuAlign"},
        {&mnuSize, L"mnuSize", L"1206", L"mnuFormat"},
        {&mnuSizeTall, L"mnuSizeTall", L"1207", L"mnuSize"},
        {&mnuSizeShort, L"mnuSizeShort", L"1208", L"mnuSize"},
        {&mnuSizeWide, L"mnuSizeWide", L"1209", L"mnuSize"},
        {&mnuSizeNarrow, L"mnuSizeNarrow", L"1210", L"mnuSize"},
        {&mnuFormatFront, L"mnuFormatFront", L"1211", L"mnuFormat"},
        {&mnuFormatBack, L"mnuFormatBack", L"1212", L"mnuFormat"},
        {&mnuFormatSep, L"mnuFormatSep", L"-", L"mnuFormat"},
        {&mnuFormatFullScreen, L"mnuFormatFullScreen", L"1213", L"mnuFormat"},
        {&mnuFormatCenter, L"mnuFormatCenter", L"1214", L"mnuFormat"},
        {&mnuFormatForm, L"mnuFormatForm", L"1215", L"mnuFormat"},
        {&mnuProject, L"mnuProject", L"1300"},
        {&mnuUserProject, L"mnuUserProject", L"", L"mnuProject"},
        {&mnuUserProjectSep, L"mnuUserProjectSep", L"-", L"mnuProject"},
        {&mnuProjClass, L"mnuProjClass", L"1301", L"mnuProject"},
        {&mnuProjForm, L"mnuProjForm", L"1302", L"mnuProject"},
        {&mnuProjSep1, L"mnuProjSep1", L"-", L"mnuProject"},
        {&mnuProjectActiveX, L"mnuProjectActiveX", L"1303", L"mnuProject", L"Ctrl+T"},
        {&mnuProjSep, L"mnuProjSep", L"-", L"mnuProject"},
        {&mnuProjectAddFile, L"mnuProjectAddFile", L"1304", L"mnuProject"},
        {&mnuProjAddFileImplementation, L"mnuProjAddFileImplementation", L"1305", L"mnuProjectAddFile"},
        {&mnuProjAddFileDef, L"mnuProjAddFileDef", L"1306", L"mnuProjectAddFile"},
        {&mnuProjAddFileForm, L"mnuProjAddFileForm", L"1307", L"mnuProjectAddFile"},
        {&mnuProjAddSep, L"mnuProjAddSep", L"-", L"mnuProjectAddFile"},
        {&mnuProjAddFileOther, L"mnuProjAddFileOther", L"1308", L"mnuProjectAddFile"},
        {&mnuProjRemove, L"mnuProjRemove", L"1309", L"mnuProject"},
        {&mnuProjFilePresent, L"mnuProjFilePresent", L"1310", L"mnuProject"},
        {&mnuView, L"mnuView", L"1400"},
        {&mnuViewToolbar, L"mnuViewToolbar", L"1401", L"mnuView"},
        {&mnuViewStatusBar, L"mnuViewStatusBar", L"1402", L"mnuView"},
        {&mnuViewProjectExplorer, L"mnuViewProjectExplorer", L"1403", L"mnuView", L"Ctrl+R"},
        {&mnuViewOutput, L"mnuViewOutput", L"1404", L"mnuView", L"Ctrl+B"},
        {&mnuViewBar2, L"mnuViewBar2", L"-", L"mnuView"},
        {&mnuViewRefresh, L"mnuViewRefresh", L"1405", L"mnuView"},
        {&mnuViewOptions, L"mnuViewOptions", L"1406", L"mnuView"},
        {&mnuToolsMenu, L"mnuToolsMenu", L"1500"},
        {&mnuToolAddinManager, L"mnuToolAddinManager", L"1501", L"mnuToolsMenu"},
        {&mnuToolObjectViewer, L"mnuToolObjectViewer", L"1502", L"mnuToolsMenu", L"F6"},
        {&mnuToolsSep, L"mnuToolsSep", L"-", L"mnuToolsMenu"},
        {&mnuTools, L"mnuTools", L"", L"mnuToolsMenu"},
        {&mnuWindow, L"mnuWindow", L"1600"},
        {&mnuWindowClose, L"mnuWindowClose", L"1601", L"mnuWindow", L"Ctrl+F4"},
        {&mnuWindowCloseAll, L"mnuWindowCloseAll", L"1602", L"mnuWindow"},
        {&mnuWindowNext, L"mnuWindowNext", L"1603", L"mnuWindow", L"Ctrl+F6"},
        {&mnuWindowBar1, L"mnuWindowBar1", L"-", L"mnuWindow"},
        {&mnuWindowCascade, L"mnuWindowCascade", L"1604", L"mnuWindow"},
        {&mnuWindowTileHorizontal, L"mnuWindowTileHorizontal", L"1605", L"mnuWindow"},
        {&mnuWindowTileVertical, L"mnuWindowTileVertical", L"1606", L"mnuWindow"},
        {&mnuWindowArrangeIcons, L"mnuWindowArrangeIcons", L"1607", L"mnuWindow"},
        {&mnuWindowSep, L"mnuWindowSep", L"-", L"mnuWindow"},
        {&mnuWindowEl, L"mnuWindowEl", L"", L"mnuWindow"},
        {&mnuHelp, L"mnuHelp", L"1700"},
        {&mnuHelpContents, L"mnuHelpContents", L"1701", L"mnuHelp", L"F1"},
        {&mnuHelpVelkast, L"mnuHelpVelkast", L"1702", L"mnuHelp", L"Shift+F1"},
        {&mnuHelpSearch, L"mnuHelpSearch", L"1703", L"mnuHelp", L"Ctrl+F1"},
        {&mnuHelpBar1, L"mnuHelpBar1", L"-", L"mnuHelp"},
        {&mnuHelpTips, L"mnuHelpTips", L"1704", L"mnuHelp"},
        {&mnuHelpWeb, L"mnuHelpWeb", L"1705", L"mnuHelp"},
        {&mnuHelpWhatsNew, L"mnuHelpWhatsNew", L"1706", L"mnuHelp"},
        {&mnuHelpAbout, L"mnuHelpAbout", L"1707", L"mnuHelp"},
        {&mnuFormPopup, L"mnuFormPopup", L"&FormMenu"},
        {&mnuFormPopupCut, L"mnuFormPopupCut", L"&Cut", L"mnuFormPopup"},
        {&mnuFormPopupCopy, L"mnuFormPopupCopy", L"&Copy", L"mnuFormPopup"},
        {&mnuFormPopupPaste, L"mnuFormPopupPaste", L"&Paste", L"mnuFormPopup"},
        {&mnuFormPopupBar1, L"mnuFormPopupBar1", L"-", L"mnuFormPopup"},
        {&mnuFormPopupSelectAll, L"mnuFormPopupSelectAll", L"&Select all", L"mnuFormPopup"},
        {&mnuFormPopupDelete, L"mnuFormPopupDelete", L"&Delete", L"mnuFormPopup"},
        {&mnuFormPopupBar2, L"mnuFormPopupBar2", L"-", L"mnuFormPopup"},
        {&mnuFormPopupProperties, L"mnuFormPopupProperties", L"P&roperties", L"mnuFormPopup"},
        {&mnuFormPopupObjectProps, L"mnuFormPopupObjectProps", L"Property pa&ges", L"mnuFormPopup"},
        {&mnuDocPopup, L"mnuDocPopup", L"DocPopup"},
        {&mnuDocPopupCut, L"mnuDocPopupCut", L"&Cut", L"mnuDocPopup"},
        {&mnuDocPopupCopy, L"mnuDocPopupCopy", L"&Copy", L"mnuDocPopup"},
        {&mnuDocPopupPaste, L"mnuDocPopupPaste", L"&Paste", L"mnuDocPopup"},
        {&mnuDocPopupBar1, L"mnuDocPopupBar1", L"-", L"mnuDocPopup"},
        {&mnuDocPopupFind, L"mnuDocPopupFind", L"&Find", L"mnuDocPopup"},
        {&mnuDocPopupFindNext, L"mnuDocPopupFindNext", L"Find &Next", L"mnuDocPopup"},
        {&mnuDocPopupReplace, L"mnuDocPopupReplace", L"&Replace", L"mnuDocPopup"},
        {&mnuDocPopupBar2, L"mnuDocPopupBar2", L"-", L"mnuDocPopup"},
        {&mnuDocPopupGoto, L"mnuDocPopupGoto", L"&Goto", L"mnuDocPopup"},
        {&mnuPopup1, L"mnuPopup1", L"ProjectPopupMenu"},
        {&mnuPopup1Save, L"mnuPopup1Save", L"&Save", L"mnuPopup1"},
        {&mnuPopup1Touch, L"mnuPopup1Touch", L"&Touch file", L"mnuPopup1"},
        {&mnuPopup1Add, L"mnuPopup1Add", L"&Add file", L"mnuPopup1"},
        {&mnuPopup1AddImpl, L"mnuPopup1AddImpl", L"&Implementation", L"mnuPopup1Add"},
        {&mnuPopup1AddDef, L"mnuPopup1AddDef", L"&Definition", L"mnuPopup1Add"},
        {&mnuPopup1AddForm, L"mnuPopup1AddForm", L"&Form", L"mnuPopup1Add"},
        {&mnuPopup1AddOther, L"mnuPopup1AddOther", L"&Other", L"mnuPopup1Add"},
        {&mnuSepPopup1_Content, L"mnuSepPopup1_Content", L"-", L"mnuPopup1"},
        {&mnuPopup1_Content, L"mnuPopup1_Content", L"&Present in Class View", L"mnuPopup1"},
        {&mnuPopup1Sep, L"mnuPopup1Sep", L"-", L"mnuPopup1"},
        {&mnuPopup1Remove, L"mnuPopup1Remove", L"&Remove file", L"mnuPopup1"},
        {&mnuPopup1Change, L"mnuPopup1Change", L"&Change file path", L"mnuPopup1"},
        {&mnuPopup1Properties, L"mnuPopup1Properties", L"&Properties", L"mnuPopup1"},
        {&im_classmenu, L"im_classmenu", L"&ClassMenu"},
        {&im_class_addf, L"im_class_addf", L"Add &function", L"im_classmenu"},
        {&im_class_addv, L"im_class_addv", L"Add &variable", L"im_classmenu"},
        {&im_class_sep, L"im_class_sep", L"-", L"im_classmenu"},
        {&im_class_goto, L"im_class_goto", L"", L"im_classmenu"},
        {&mnuObjView, L"mnuObjView", L"ObjViewMenu"},
        {&mnuObjViewItem, L"mnuObjViewItem", L"Item 1", L"mnuObjView"},
    };
}

// Flattens the design into single items, in the order of the lines. The table is built anew on
// each call, but the pointers lead to the form's own menus, so they stay usable after the table is
// gone.
std::vector<Menu*> frmMain::MenuItems()
{
    std::vector<Menu*> items;
    for (const MenuLayout& line : Menus()) {
        if (line.menu)
            items.push_back(line.menu);
        // A line for a single menu has no array and skips this loop. In an array UBound is the
        // highest index and not a count, and indices may be missing: with items 0 and 2 loaded the
        // loop tries 0, 1 and 2 and takes two.
        for (int index = 0; line.array && index <= line.array->UBound(); ++index) {
            if (line.array->Exists(index))
                items.push_back(&(*line.array)(index));
        }
    }
    return items;
}

void frmMain::SetDesignStates()
{
    // Indices 0 to 9 are ten entries in each array, and they must exist by now; MDIForm_Load
    // therefore calls LoadMenuArrays before this method.
    for (int index = 0; index <= 9; ++index) {
        mnuFileMRU(index).SetVisible(false);
        mnuWindowEl(index).SetVisible(false);
    }
    // Besides separators and the first entries of two arrays, this hides the five top-level menus
    // designed as popups, which would otherwise stand in the menu bar beside File and Edit.
    for (Menu* hidden : {&mnuFileBar6, &mnuUserProject(0), &mnuUserProjectSep, &mnuToolsSep,
                         &mnuTools(0), &mnuWindowSep, &mnuFormPopup, &mnuDocPopup, &mnuPopup1, &im_classmenu, &mnuObjView})
        hidden->SetVisible(false);
    for (Menu* disabled : {&mnuFilePageSetup, &mnuFilePrintPreview, &mnuFilePrint, &mnuEditZoom})
        disabled->SetEnabled(false);
    for (Menu* ticked : {&mnuViewToolbar, &mnuViewStatusBar, &mnuViewProjectExplorer, &mnuWindowEl(0),
                         &mnuPopup1_Content})
        ticked->SetChecked(true);
}

void frmMain::LoadMenuImages()
{
    for (const std::wstring& key : MenuImageKeys())
    {
        // The key given to Add is the one by which MDIForm_Load later finds a button's picture, so
        // toolbar keys and image keys must agree. The bitmap is owned by this loop and deleted in
        // the same pass, so the handle must not be used after that.
        const HBITMAP picture = MakeMenuImage(key);
        imgMenu.Add(key, picture, kMenuImageMask);
        DeleteObject(picture);
    }
}

void frmMain::AddToolbarButtons()
{
    tbToolBar.AddButton({}, tbrSeparator);
    // An empty string stands for a separator. The thirteen entries give ten buttons and three
    // separators; with the separator before them and usrSep after them the toolbar holds fifteen
    // items.
    for (const wchar_t* key : {L"New", L"Open", L"Save", L"SaveAll", L"", L"Print", L"FindInFiles", L"", L"Cut",
                               L"Copy", L"Paste", L"", L"Properties"}) {
        if (*key == L'\0') {
            tbToolBar.AddButton({}, tbrSeparator);
            continue;
        }
        ToolbarButton& button = tbToolBar.AddButton(key);
        // The key serves as the Tag at first; the three buttons after the loop get a longer text
        // in its place. Those lookups go by key, so they have to follow the loop.
        button.Tag = key;
    }
    tbToolBar.Buttons(L"SaveAll").Tag = L"Save all windows";
    tbToolBar.Buttons(L"FindInFiles").Tag = L"Find text in source files";
    tbToolBar.Buttons(L"Properties").Tag = L"Show properties";
    // Unlike the other separators this one has a key, so it can be looked up by name.
    tbToolBar.AddButton(L"usrSep", tbrSeparator);
}

// Brings the window from its design to its working state. The order matters in several places: the
// menu arrays are loaded before their states are set, and the images were added in the
// constructor, so both the toolbar and graphMenus_ can draw on them here.
void frmMain::MDIForm_Load()
{
    // While this is false, dockPlace_Docked leaves the sites alone; MDIForm_Activate sets it and
    // settles their visibility once.
    firstActivation_ = false;
    // Buttons count from 1, with the leading separator as number 1 and New as number 2.
    for (long index = 1; index <= tbToolBar.ButtonCount(); ++index) {
        ToolbarButton& button = tbToolBar.Buttons(index);
        // Both tests are needed: most separators have no key, but usrSep has one and is told apart
        // only by its style.
        if (!button.Key().empty() && button.Style() == tbrDefault)
            button.SetImage(imgMenu.IndexOf(button.Key()));
    }
    {
        // The block ends the life of this MenuChanges object as soon as the arrays and their
        // states are done, before the dock sites are set up.
        const MenuChanges changes(*this);
        LoadMenuArrays();
        SetDesignStates();
    }
    for (DockingPlace& site : dockPlace) {
        site.SethWndContainer(hWnd());
        site.SetSliderSize(75);
    }
    RestorePosition();
    SetActiveForm(nullptr);
    LoadRecentProjects();
    ManageSubclass(false);
    {
        // A second, separate MenuChanges for the handover to graphMenus_, which comes after the
        // arrays are loaded and the first states are set.
        const MenuChanges changes(*this);
        graphMenus_->Init(imgMenu);
    }
    // With the flag set, loading leaves the add-ins unconnected; otherwise they are connected
    // here, once the menus are complete and graphMenus_ has been initialised.
    if (!addInsLeftToStartUp_)
        ConnectAddIns();
    sbStatusBar.SetStyle(sbrSimple);
    // From here on Windows sends WM_DROPFILES when files are dropped on the window.
    DragAcceptFiles(hWnd(), TRUE);
    CreateFlatToolbar(tbToolBar, false, false);
}

void frmMain::Start()
{
    documents::ActiveXCatalogue().CreateAssociation();
    // The arrow is set only after the association has been created. It lasts until the next
    // WM_SETCURSOR, when the window under the mouse chooses the cursor again.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void frmMain::MDIForm_Activate()
{
    // Later activations change nothing, so a site that was shown or hidden since keeps its state.
    if (firstActivation_)
        return;
    firstActivation_ = true;
    // A site that holds no window starts hidden.
    for (DockingPlace& site : dockPlace) {
        // Windows docked before this point left their sites' visibility untouched, so IsDocked
        // decides here for all four at once. The arranging follows the loop, when it is known
        // which sites take up room.
        if (!site.IsDocked())
            site.SetVisible(false);
    }
    ArrangeDockSites();
}

void frmMain::dockPlace_Docked(int Index, HWND)
{
    // Before the first activation the sites keep their visibility: the
    // activation hides the empty ones then.
    if (!firstActivation_)
        return;
    // The site has to be visible before the client area is arranged, so that the arrangement can
    // count it in.
    dockPlace[Index].SetVisible(true);
    ArrangeDockSites();
}

void frmMain::dockPlace_Undocked(int Index, HWND hWnd)
{
    // The freed room is closed and the main window repainted at once, before the undocked window
    // appears; shown earlier, it could stand over an area not yet redrawn. Unlike docking, this
    // does not wait for the first activation.
    dockPlace[Index].SetVisible(false);
    ArrangeDockSites();
    // The parameter hWnd hides the method of that name, so the main window's handle needs this->,
    // and the plain hWnd below is the undocked window.
    UpdateWindow(this->hWnd());
    ::ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
}

void frmMain::dockPlace_Resize(int Index)
{
    // The status bar stays below the bottom site.
    if (Index != 2)
        return;
    const DockingPlace& bottom = dockPlace[2];
    // Only the top changes: a bottom site at 4000 with a height of 1600 puts the bar at 5600,
    // while its width and height stay.
    sbStatusBar.Move(0, bottom.Top() + bottom.Height(), sbStatusBar.Width(), sbStatusBar.Height());
}

void frmMain::ArrangeDockSites()
{
    // Activation, docking and undocking all arrange through here, each after it has set the
    // visibility of the sites concerned.
    ArrangeClientArea();
}

void frmMain::RestorePosition()
{
    // kPositionKeys is in the order left, top, width, height, which is also the order of Move's
    // arguments. Each value falls back by itself, so one unreadable setting does not discard the
    // other three.
    Move(ReadPosition(kPositionKeys[0], kDefaultPosition), ReadPosition(kPositionKeys[1], kDefaultPosition),
         ReadPosition(kPositionKeys[2], kDefaultSize), ReadPosition(kPositionKeys[3], kDefaultSize));
}

void frmMain::SavePosition()
{
    // The order must match kPositionKeys, and the title and section must match those in
    // ReadPosition, or the next start will read other values than were saved here.
    const double place[] = {Left(), Top(), Width(), Height()};
    for (int i = 0; i < 4; ++i)
        SaveSetting(App().Title, L"Settings", kPositionKeys[i], SingleText(place[i]));
}

void frmMain::MDIForm_Unload(int&)
{
    // The menus go back to normal while the window and its items still exist.
    graphMenus_->ReturnToNormal();
    // Windows parks a minimised window far off the screen at a tiny size, so its place is not
    // saved and the settings keep the one stored before.
    if (WindowState() != vbMinimized)
        SavePosition();
    // Comes last, after the place has been read from the live window and stored.
    UnloadVelkast();
}

LRESULT frmMain::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The low word is the item's id, or its index if it opens a submenu, and the high word holds
    // the flags. The message is only observed and still goes on to MDIForm.
    if (message == WM_MENUSELECT)
        graphMenus_->ItemHighlighted(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
    // A menu's items come with no control id.
    if (message == WM_MEASUREITEM && wParam == 0) {
        // The structure belongs to Windows, which reads the item's width and height back from it
        // after the return, so it is passed on to be changed in place. TRUE marks the message as
        // handled and MDIForm does not see it.
        graphMenus_->MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message == WM_DRAWITEM && wParam == 0) {
        // Here the structure is only read, hence const. Draw requests from controls carry a
        // nonzero id in wParam and go on to MDIForm.
        graphMenus_->DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return MDIForm::WindowProc(message, wParam, lParam);
}

}
