// The workspace window: its controls, pages, layout and life, and the
// project in its class tree.
#include "frmProjectEx.h"

#include "MListView.h"
#include "PathHelpers.h"
#include "StartUp.h"
#include "PaletteToolArt.h"
#include "ToolbarImages.h"
#include "WindowHelpers.h"
#include "clsCodeToolbox.h"
#include "clsToolbox.h"
#include "frmMain.h"
#include "frmPropertiesEx.h"

#include "clsDocuments.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"
#include "InputPreview.h"
#include "Screen.h"

#include <commctrl.h>

namespace velkast::shell {

namespace {

// Builds the workspace window, lays out its caption bar, tab strip and pages, and drives the open
// project through late-bound calls on the hosted tree control. The constructor fills the picture
// lists and binds the events; Form_Load then makes the tabs, fonts and tree, takes the saved place
// and ends in DockablePropChanged, which picks the first page. Page changes go through
// SelectPosition to tTab_Click, which shows one page by its position, so the order of the tabs is
// part of the logic. The pointer below is set in Form_Load and cleared in Form_Unload, and lets
// other code find the window between the two.
frmProjectEx* loadedWorkspace = nullptr;

// One-based place of L"Properties" among the keys the constructor adds to ImageList3; it must
// follow if that list is reordered.
constexpr long kPropsPicture = 6;
// The gap between the caption bar and the tab strip.
constexpr double kCaptionGap = 30;

// Converts nothing: a number or an object gives an empty string. A null BSTR is a legal empty
// string, but building a std::wstring from a null pointer is undefined, hence the second test.
std::wstring TextOf(const com::Variant& value)
{
    return value.Get().vt == VT_BSTR && value.Get().bstrVal ? value.Get().bstrVal : std::wstring();
}

// Values other than the empty text, "0" and "False" count as on, so "1", "-1" and "True" all
// switch a setting on.
bool SettingIsOn(const wchar_t* name)
{
    const std::wstring value = documents::Documents().GetSettings(name);
    return !value.empty() && value != L"0" && value != L"False";
}

// Takes the size in tenths of a point. An inch has 72 points, so 720 tenths: at 96 dots an inch,
// 90 gives 90 * 96 / 720 = 12 and a height of -12. The minus sign asks for the height of the
// characters instead of the whole line cell. The caller owns the font and has to delete it.
HFONT MakeFont(int pointTenths, const wchar_t* face, bool bold, bool underlined)
{
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(pointTenths, GetDeviceCaps(screen, LOGPIXELSY), 720);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underlined, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                       0, face);
}

// WM_SETFONT does not hand the font over: the control goes on using the handle, so the font must
// live as long as the control. Form_Load therefore keeps its fonts in members.
void SetFont(const forms::Control& control, HFONT font)
{
    SendMessageW(control.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// No control box, no button in the task bar.
forms::FormDesign WindowDesign()
{
    forms::FormDesign design{L"Workspace", 0, 0, 4950, 6555, forms::vbSizableToolWindow};
    design.showInTaskbar = false;
    return design;
}

}

// Null until Form_Load runs and again after Form_Unload; a window that is only constructed is not
// reported.
frmProjectEx* frmProjectEx::Instance()
{
    return loadedWorkspace;
}

frmProjectEx::frmProjectEx()
    : Form(L"frmProjectEx", WindowDesign())
{
    Tag = L"prj";
    KeyPreview = true;
    // The order here fixes the picture numbers: classes 1, files 2, toolbox 3, help 5 and
    // properties 6, which Form_Load and ApplyPropertiesPage pass to AddTab.
    for (const wchar_t* key : {L"NewClass", L"FILE_IMPLEMENT", L"Toolbox", L"FILE_OTHER", L"Help", L"Properties"}) {
        const HBITMAP picture = MakeMenuImage(key);
        ImageList3.Add(key, picture, kMenuImageMask);
        // MakeMenuImage leaves the bitmap to the caller, so it is released in each round once the
        // list has taken the picture.
        DeleteObject(picture);
    }
    tTab.Images = &ImageList3;
    tTab.ToolTips = true;
    liHelp.Icons = &ImageList3;
    liHelp.SmallIcons = &ImageList3;
    // The control palette's pictures and its built-in tools.
    for (const PictureArt& picture : PaletteToolArt()) {
        const HBITMAP image = MakeArtImage(picture);
        ImageList2.Add(picture.key, image, kMenuImageMask);
        DeleteObject(image);
    }
    Toolbar.Images = &ImageList2;
    Toolbar.Wrappable = true;
    // The pointer goes in ahead of the built-in tools, so it stays the first button of the
    // palette.
    Toolbar.AddButton(L"Pointer", forms::tbrDefault, 1).ToolTipText = L"Pointer";
    clsToolbox::AppendBuiltInTools(Toolbar);
    dckForm.SetCaption(L"Project");
    dckForm.SetMinWidth(60);
    dckForm.SetMinHeight(180);
    dckForm.SetSizeableFrame(false);
    BindEvents();
}

// Gives left, top, width and height, with a parent for the controls that sit inside a page box.
// For the caption bar, the tab strip and the three page boxes these are only starting values, as
// Form_Resize moves them. The tree is not in the list because Form_Load creates it by hand.
std::vector<forms::ControlLayout> frmProjectEx::Layout()
{
    return {{&dckForm, L"dckForm", L"", 0, 0, 4950, 255},
            {&tTab, L"tTab", L"", 0, 285, 4950, 6270},
            {&m_toolbox, L"m_toolbox", L"", 60, 660, 4800, 5800},
            {&Toolbar, L"Toolbar", L"", 0, 0, 4800, 420, &m_toolbox},
            {&lblCodeExpl, L"lblCodeExpl", L"Drag the snippet to the code window", 0, 0, 4800, 255, &m_toolbox},
            {&tvCodeToolbox, L"tvCodeToolbox", L"", 0, 255, 4800, 5000, &m_toolbox},
            {&helpBox, L"helpBox", L"", 60, 660, 4800, 5800},
            {&lblHelpButton[0], L"lblHelpButton", L"Context", 120, 120, 900, 255, &helpBox},
            {&lblHelpButton[1], L"lblHelpButton", L"Index", 1140, 120, 900, 255, &helpBox},
            {&lblHelpButton[2], L"lblHelpButton", L"Search", 2160, 120, 900, 255, &helpBox},
            {&Label2, L"Label2", L"Default &help file:", 120, 480, 3000, 255, &helpBox},
            {&liHelp, L"liHelp", L"", 120, 780, 4560, 4800, &helpBox},
            {&propBox, L"propBox", L"", 60, 660, 4800, 5800}};
}

// The second entry names the first as its parent. Form_Load hides that parent, which then appears
// only as the popup of a right click on the palette.
std::vector<forms::MenuLayout> frmProjectEx::Menus()
{
    return {{&pv_menu_toolbox, L"pv_menu_toolbox", L"&Toolbox menu"},
            {&pv_menu_tb_controls, L"pv_menu_tb_controls", L"ActiveX controls...", L"pv_menu_toolbox"}};
}

// The handlers capture this, which holds because the controls are members and go with the window.
// No leave event is used for the links: a link reports its own number when the mouse moves over
// it, and the surfaces around it report -1, which turns the blue off again.
void frmProjectEx::BindEvents()
{
    dckForm.Docked = [this](const std::wstring&, short) { Form_Resize(); };
    dckForm.CloseButton = [this] { HideByUser(); };
    tView.Events = [this](DISPID id, const DISPPARAMS& arguments) { tView_Event(id, arguments); };
    tTab.Click = [this] { tTab_Click(); };
    tTab.MouseMove = [this](int, int, double, double) { MouseOverHelpButton(-1); };
    helpBox.MouseMove = [this](int, int, double, double) { MouseOverHelpButton(-1); };
    // The list keeps its left margin on the right side too: a box 4800 wide and a margin of 120
    // give 4800 - 240 = 4560. The lower bound of zero stops a very narrow box from asking for a
    // negative width; the height is left alone.
    helpBox.Resize = [this] {
        liHelp.Move(liHelp.Left(), liHelp.Top(), std::max(0.0, helpBox.ScaleWidth() - 2 * liHelp.Left()),
                    liHelp.Height());
    };
    helpBox.LabelColour = [this](HWND label) { return LinkColour(label); };
    liHelp.MouseMove = [this](int, int, double, double) { MouseOverHelpButton(-1); };
    liHelp.DblClick = [this] { PresentHelpContext(); };
    liHelp.KeyDown = [this](int& KeyCode, int&) {
        if (KeyCode == VK_RETURN)
            PresentHelpContext();
    };
    lblHelpButton[0].Click = [this] { PresentHelpContext(); };
    lblHelpButton[1].Click = [this] { PresentIndexSearch(); };
    lblHelpButton[2].Click = [this] { PresentSearch(); };
    // The number is captured by value, so each handler keeps its own; a reference would point at a
    // loop variable that is gone when the mouse moves.
    for (int i = 0; i < 3; ++i)
        lblHelpButton[i].MouseMove = [this, i](int, int, double, double) { MouseOverHelpButton(i); };
    propBox.Paint = [this](HDC dc) { PaintPropBox(dc); };
    propBox.Resize = [this] { LayoutProperties(); };
    // Shared by the toolbar and the box behind it, so a right click beside the buttons brings up
    // the menu as well.
    const auto paletteMenu = [this](int Button, int, double, double) {
        if (Button == forms::vbRightButton)
            PopupMenu(pv_menu_toolbox);
    };
    Toolbar.MouseUp = paletteMenu;
    m_toolbox.MouseUp = paletteMenu;
    pv_menu_tb_controls.Click = [] {
        if (clsToolbox* palette = clsToolbox::Instance())
            palette->PresentControlDialog();
        // Runs whether or not a palette exists, so the focus goes to the main window in either
        // case.
        SetFocusOnMainForm();
    };
}

void frmProjectEx::Form_Load()
{
    // Set before anything else, so code called during the rest of the loading can already find the
    // window through Instance.
    loadedWorkspace = this;
    // No control box: the caption bar's close button hides the window.
    SetWindowLongPtrW(hWnd(), GWL_STYLE, GetWindowLongPtrW(hWnd(), GWL_STYLE) & ~WS_SYSMENU);
    pv_menu_toolbox.SetVisible(false);
    // The order of these four calls gives the positions 1 to 4 that tTab_Click and HelpIsSelected
    // test. A new page put between them would shift both.
    tTab.AddTab(L"Classes", L"Classes", 1).Tag = L"All classes in the project";
    tTab.AddTab(L"Files", L"Files", 2).Tag = L"All files in the project";
    tTab.AddTab(L"Toolbox", L"Toolbox", 3).Tag = L"Toolbox with controls";
    tTab.AddTab(L"Help", L"Help", 5).Tag = L"Quick Help";
    CreateFlatTabs(tTab);
    // The sizes are in tenths of a point, so these are 9, 9 and 8.3 points. The members own the
    // fonts and delete them with the window.
    helpFont_.reset(MakeFont(90, L"Courier New", false, false));
    linkFont_.reset(MakeFont(90, L"Courier New", true, true));
    propFont_.reset(MakeFont(83, L"Verdana", false, false));
    for (forms::Label& link : lblHelpButton) {
        SetFont(link, linkFont_.get());
        // LinkColour later looks a label up by this same window handle, so the handles are
        // gathered here, where the labels have their windows.
        helpBox.Links.push_back(link.hWnd());
    }
    SetFont(Label2, helpFont_.get());
    SetFont(liHelp, helpFont_.get());
    MouseOverHelpButton(-1);
    liHelp.SetView(forms::lvwList);
    tView.Create(L"CodeScan.TreeView", hWnd());
    // The tab strip lies under the pages it selects, the tree made last too.
    SetWindowPos(tTab.hWnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The tree may be missing if its control could not be made; the window then still loads, only
    // without these options.
    if (IDispatch* tree = tView.Dispatch()) {
        com::DispatchDriver driver(tree);
        for (const wchar_t* flag : {L"AsyncLoad", L"CreateBackup", L"AutoToolTip"})
            driver.Put(flag, com::Variant(true));
    }
    // Its frame, saved place, dock site and showing each resize the window:
    // it is laid out once, where it ends up.
    takingPlace_ = true;
    // The flag has to be cleared on failure as well: left set, it would make Form_Resize return
    // early for the rest of the window's life.
    try {
        BaseClass.Init(*this, SettingIsOn(L"PROJECT_EXPLORER_DOCKABLE"), &dckForm);
    } catch (...) {
        takingPlace_ = false;
        throw;
    }
    takingPlace_ = false;
    Form_Resize();
    // The palette and the snippet tree get their controls only now, after the window has its final
    // place and first layout. Either helper may be absent.
    if (clsToolbox* palette = clsToolbox::Instance())
        palette->Init(m_toolbox, ImageList2, Toolbar);
    if (documents::clsCodeToolbox* snippets = documents::clsCodeToolbox::Instance())
        snippets->Init(m_toolbox, tvCodeToolbox, lblCodeExpl);
    // Adds the Properties page if the setting asks for it and selects Classes, which runs the page
    // switch for the first time and so hides the other pages.
    DockablePropChanged();
}

// By the caption bar's look: a vertical bar at the left edge while docked at
// the top or bottom, else a bar on top; the tab strip takes the rest, the
// tree its inner area, and each page box the tree's rectangle. A control
// that fails to move is passed over.
void frmProjectEx::Form_Resize()
{
    // Size messages can arrive before the bar and the strip have windows, and during the placing
    // in Form_Load; neither is a moment to lay out.
    if (takingPlace_ || !dckForm.hWnd() || !tTab.hWnd())
        return;
    RECT area{};
    GetClientRect(hWnd(), &area);
    RECT bar{};
    // The rectangle is in screen coordinates, so only its width and height are used.
    GetWindowRect(dckForm.hWnd(), &bar);
    const int barWidth = bar.right - bar.left, barHeight = bar.bottom - bar.top;
    const int gap = ScaleToPixelsX(kCaptionGap);
    RECT strip{};
    if (dckForm.Look() == lookTopBottom) {
        MoveWindow(dckForm.hWnd(), 0, 0, barWidth, area.bottom, TRUE);
        strip = {barWidth + gap, 0, area.right, area.bottom};
    } else {
        MoveWindow(dckForm.hWnd(), 0, 0, area.right, barHeight, TRUE);
        // With a bar 17 high, a gap of 2 and an area 330 by 437, the strip runs from 19 to 437 and
        // is 418 high.
        strip = {0, barHeight + gap, area.right, area.bottom};
    }
    // A window smaller than the bar and the gap would turn the rectangle inside out. With a left
    // edge of 19 and an area only 10 wide, the right edge is raised to 19 and the width becomes
    // zero.
    strip.right = std::max(strip.right, strip.left);
    strip.bottom = std::max(strip.bottom, strip.top);
    MoveWindow(tTab.hWnd(), strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top, TRUE);
    RECT inner = strip;
    // With FALSE the call turns the strip's outer rectangle into the area inside its tabs, in the
    // coordinates it was given. Those are the client coordinates of this window, and the tree and
    // the page boxes are its children too, so the result fits them as it stands. It can come out
    // inverted for a tiny strip, hence the second pair of bounds.
    TabCtrl_AdjustRect(tTab.hWnd(), FALSE, &inner);
    inner.right = std::max(inner.right, inner.left);
    inner.bottom = std::max(inner.bottom, inner.top);
    tView.Move(inner);
    // Hidden pages are moved as well, so each one is already in place when its tab is chosen.
    for (forms::Control* page : {static_cast<forms::Control*>(&m_toolbox), static_cast<forms::Control*>(&helpBox),
                                 static_cast<forms::Control*>(&propBox)})
        MoveWindow(page->hWnd(), inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top, TRUE);
}

// The second call is not redundant: a page box whose size did not change gets no size message, and
// the property window inside it would not be laid out.
void frmProjectEx::Reposition()
{
    Form_Resize();
    LayoutProperties();
}

// The property window, while it lives in the Properties page, is moved one
// pixel wider and back so that it lays itself out anew.
void frmProjectEx::LayoutProperties()
{
    documents::frmPropertiesEx* properties = documents::frmPropertiesEx::Instance();
    // The property window can also live outside this page, so it must be loaded, be a child of
    // propBox at this moment, and have the setting on before it is moved.
    if (!properties || !properties->Loaded() || GetParent(properties->hWnd()) != propBox.hWnd() ||
        !SettingIsOn(L"PROPERTIES_WINDOW_AS_TAB"))
        return;
    RECT box{};
    GetClientRect(propBox.hWnd(), &box);
    // Two different widths guarantee a size message even when the box itself did not change: a box
    // 320 wide gives 321, then 319.
    MoveWindow(properties->hWnd(), 0, 0, box.right + 1, box.bottom, TRUE);
    MoveWindow(properties->hWnd(), 0, 0, std::max(0L, box.right - 1), box.bottom, TRUE);
}

// The page is added or removed before the layout, and the selection comes last. If the page on
// show has just been removed, choosing position 1 also hides its box.
void frmProjectEx::DockablePropChanged()
{
    BaseClass.SetDockable(SettingIsOn(L"PROJECT_EXPLORER_DOCKABLE"));
    ApplyPropertiesPage(SettingIsOn(L"PROPERTIES_WINDOW_AS_TAB"));
    Form_Resize();
    SelectPosition(1);
}

// Adding a page that is there, or removing one that is not, changes nothing.
void frmProjectEx::ApplyPropertiesPage(bool asTab)
{
    // Tabs count from 1, so zero can stand for a page that was not found.
    long present = 0;
    for (long i = 1; i <= tTab.TabCount(); ++i) {
        if (tTab.Tabs(i).Key() == L"Properties")
            present = i;
    }
    // The new tab lands behind the four fixed ones, at position 5, which is the position
    // tTab_Click tests for propBox.
    if (asTab && !present)
        tTab.AddTab(L"Properties", L"Props", kPropsPicture).Tag = L"Properties of selected element";
    else if (!asTab && present)
        tTab.RemoveTab(present);
}

// Shows the box that belongs to the selected position and hides the rest. With no tab selected the
// pages stay as they are.
void frmProjectEx::tTab_Click()
{
    forms::Tab* selected = tTab.SelectedItem();
    if (!selected)
        return;
    const long position = selected->Index();
    if (position == 3) {
        // The palette's box takes the tree's rectangle again once narrowed.
        m_toolbox.Move(m_toolbox.Left(), m_toolbox.Top(), std::max(0.0, m_toolbox.Width() - 15), m_toolbox.Height());
        // Gives the box back the width just taken from it. Its size thus changes even if it
        // already had the right rectangle, so its contents are laid out again.
        Reposition();
    }
    const bool tree = position == 1 || position == 2;
    if (IDispatch* view = tView.Dispatch()) {
        if (tree) {
            com::DispatchDriver driver(view);
            // The tree's view styles count from 0 and the tabs from 1: Classes gives 0 and Files
            // gives 1.
            driver.Put(L"ViewStyle", com::Variant(static_cast<long>(position - 1)));
            // The files view shows no tooltip, so the one left over from the class view is
            // cleared; tView_ToolTipChanged keeps it empty from then on.
            if (position == 2)
                tView.SetToolTipText(L"");
        }
    }
    tView.SetVisible(tree);
    m_toolbox.SetVisible(position == 3);
    helpBox.SetVisible(position == 4);
    propBox.SetVisible(position == 5);
}

void frmProjectEx::SelectTab(const wchar_t* key)
{
    for (long i = 1; i <= tTab.TabCount(); ++i) {
        if (tTab.Tabs(i).Key() == key) {
            SelectPosition(i);
            return;
        }
    }
    // The key has no tab, as with Properties while its setting is off: the selected page stays and
    // its switch is run once more.
    tTab_Click();
}

// Choosing another page runs the switch through the strip's Click.
void frmProjectEx::SelectPosition(long position)
{
    // Selecting the tab that is already selected raises no Click, so the switch is called by hand
    // in that case. When the tab did change, Click has run it already, and a second run is
    // avoided.
    forms::Tab* before = tTab.SelectedItem();
    tTab.SetSelectedItem(position);
    if (before == tTab.SelectedItem())
        tTab_Click();
}

void frmProjectEx::SelectClassTab()
{
    SelectTab(L"Classes");
}

void frmProjectEx::SelectToolboxTab()
{
    SelectTab(L"Toolbox");
}

void frmProjectEx::SelectHelpTab()
{
    SelectTab(L"Help");
}

void frmProjectEx::SelectPropTab()
{
    SelectTab(L"Properties");
}

// Relies on Help being the fourth tab added in Form_Load.
bool frmProjectEx::HelpIsSelected()
{
    forms::Tab* selected = tTab.SelectedItem();
    return selected && selected->Index() == 4;
}

// The font is selected before the text is measured, otherwise the extent would belong to another
// font. The text is centred: in a box 320 wide, a text of 100 starts at 110.
void frmProjectEx::PaintPropBox(HDC dc)
{
    const wchar_t text[] = L"Nothing selected";
    win32::SelectedObject font(dc, propFont_.get());
    RECT box{};
    GetClientRect(propBox.hWnd(), &box);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, (box.right - size.cx) / 2, (box.bottom - size.cy) / 2, text, static_cast<int>(wcslen(text)));
}

// The tab strip's tooltips are the pages' Tags.
LRESULT frmProjectEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && forms::AnswerTabToolTipFromTag(tTab, lParam))
        return 0;
    return Form::WindowProc(message, wParam, lParam);
}

// Only hides: the window stays loaded and the project stays open in its tree, and Init brings it
// back. The menu tick and the main window's active form are put right here, since no unload does
// it.
void frmProjectEx::HideByUser()
{
    BaseClass.ShowWindow(false);
    if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance())) {
        main->mnuViewProjectExplorer.SetChecked(false);
        main->SetActiveForm(nullptr);
    }
}

// Only a close by the user becomes a hide with the unload cancelled. Other reasons for unloading
// go through to Form_Unload.
void frmProjectEx::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode == forms::vbFormControlMenu) {
        HideByUser();
        Cancel = 1;
    }
}

bool frmProjectEx::LoadProject(const std::wstring& FileName)
{
    // Lets waiting messages, such as repaints, run before the load blocks the thread.
    forms::DoEvents();
    forms::Screen::SetMousePointer(forms::vbHourglass);
    com::Variant loaded;
    // Stays zero when there is no tree, the call fails or its answer is not a number, so all three
    // count as a refused file.
    long done = 0;
    if (tView.Dispatch() &&
        SUCCEEDED(com::DispatchDriver(tView.Dispatch()).Call(L"Load", {com::Variant(FileName)}, &loaded)))
        loaded.ToLong(done);
    if (done) {
        const std::wstring folder = com::WideFromAnsi(ExtractPath(com::AnsiFromWide(FileName)));
        if (!folder.empty()) {
            SetCurrentDirectoryW(folder.c_str());
            // Changing the folder of another drive makes that drive current too.
            wchar_t current[MAX_PATH] = {};
            GetCurrentDirectoryW(MAX_PATH, current);
            // A network path has no colon in second place and is passed by. Otherwise, if the
            // current folder is still on C: while the project lies on D:, "D:" alone is set.
            if (folder.size() > 1 && folder[1] == L':' && towupper(current[0]) != towupper(folder[0]))
                SetCurrentDirectoryW(folder.substr(0, 2).c_str());
        }
    }
    // Reached after success and failure alike, so the hourglass does not stay.
    forms::Screen::SetMousePointer(forms::vbDefault);
    return done != 0;
}

// A missing tree or a failed read gives the same empty string as no open project, so callers
// cannot tell these cases apart.
std::wstring frmProjectEx::ProjectFileName() const
{
    com::Variant name;
    if (!tView.Dispatch() || FAILED(com::DispatchDriver(tView.Dispatch()).Get(L"FileName", name)))
        return {};
    return TextOf(name);
}

long frmProjectEx::ProjectId() const
{
    com::Variant id;
    long number = 0;
    if (tView.Dispatch() && SUCCEEDED(com::DispatchDriver(tView.Dispatch()).Get(L"ID", id)))
        id.ToLong(number);
    return number;
}

std::wstring frmProjectEx::ProjectName() const
{
    com::Variant name;
    if (!tView.Dispatch() || FAILED(com::DispatchDriver(tView.Dispatch()).Call(L"GetProjectName", {}, &name)))
        return {};
    return TextOf(name);
}

// The call succeeding is not enough: the tree must also answer with a non-zero value.
bool frmProjectEx::SaveProject()
{
    com::Variant saved;
    long done = 0;
    if (tView.Dispatch() && SUCCEEDED(com::DispatchDriver(tView.Dispatch()).Call(L"Save", {}, &saved)))
        saved.ToLong(done);
    return done != 0;
}

void frmProjectEx::CloseProject()
{
    if (tView.Dispatch())
        com::DispatchDriver(tView.Dispatch()).Call(L"CloseProject");
}

// Takes two steps, first the file object and then its name. The variant holds the object's
// reference, so it must outlive the second call.
std::wstring frmProjectEx::SelectedFileName() const
{
    com::Variant file;
    if (!tView.Dispatch() || FAILED(com::DispatchDriver(tView.Dispatch()).Call(L"GetSelectedFile", {}, &file)) ||
        file.Get().vt != VT_DISPATCH || !file.Get().pdispVal)
        return {};
    com::Variant name;
    if (FAILED(com::DispatchDriver(file.Get().pdispVal).Get(L"FileName", name)))
        return {};
    return TextOf(name);
}

// The counterpart of HideByUser: it also ticks again the menu item which that method cleared.
void frmProjectEx::Init()
{
    BaseClass.ShowWindow(true);
    SetEnabled(true);
    if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance()))
        main->mnuViewProjectExplorer.SetChecked(true);
}

void frmProjectEx::Form_Unload(int&)
{
    // Cleared only if it still points here, so unloading this window cannot wipe out another one
    // that has registered since.
    if (loadedWorkspace == this)
        loadedWorkspace = nullptr;
    tView.Close();
}

}
