// The property window's controls, its life, its layout and its three
// places: floating, docked at a site of the main window, or the Properties
// page of the workspace window.
#include "frmPropertiesEx.h"

#include "clsDocuments.h"

#include "LateBound.h"
#include "frmDocForm.h"
#include "frmMain.h"
#include "frmProjectEx.h"

#include "Application.h"
#include "MDIForm.h"

#include <commctrl.h>

namespace velkast::documents {

namespace {

// Sets up the property window, lays it out and moves it between its three places. Form_Load makes
// the fonts, tabs, list editor and grid, then applies the settings through DockablePropChanged,
// which turns the window into a workspace page or back into a floating, possibly dockable one.
// LayoutControls derives each position from the current client area and runs again after a resize,
// a docking or a change of place. This pointer is set on load and cleared on unload or
// destruction, so Instance answers null in between.
frmPropertiesEx* loadedWindow = nullptr;

// The window keeps pixels; the hidden focus box and default button lie
// outside what is ever shown.
constexpr double kOutside = -2000;

// Settings are text: an empty value, "0" and exactly "False" are off, and everything else, such as
// "-1" or "True", is on.
bool SettingIsOn(const wchar_t* name)
{
    const std::wstring value = Documents().GetSettings(name);
    return !value.empty() && value != L"0" && value != L"False";
}

HFONT MakeFont(int pointTenths, const wchar_t* face)
{
    HDC screen = GetDC(nullptr);
    // Sizes come in tenths of a point, hence 72 times 10: 83 at 96 dots an inch gives 11 pixels.
    // The minus sign asks for the height of the characters rather than of the whole cell. The
    // caller owns the font.
    const int height = -MulDiv(pointTenths, GetDeviceCaps(screen, LOGPIXELSY), 720);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

// The delete button's picture: a small dark cross.
HBITMAP MakeDeletePicture()
{
    constexpr int kSize = 9;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen, because a new memory context holds a monochrome bitmap and
    // would yield a picture without colour.
    HBITMAP picture = CreateCompatibleBitmap(screen, kSize, kSize);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldPicture = SelectObject(dc, picture);
    RECT all{0, 0, kSize, kSize};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(128, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, kSize - 1, kSize - 1);
    MoveToEx(dc, kSize - 2, 1, nullptr);
    LineTo(dc, 0, kSize - 1);
    // Pen and bitmap are selected out again before the pen and the context are deleted, as GDI
    // objects must not be deleted while in use; the caller then owns a free bitmap.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, oldPicture);
    DeleteDC(dc);
    return picture;
}

forms::FormDesign WindowDesign()
{
    forms::FormDesign design{L"Properties", 0, 0, 3600, 6000, forms::vbSizableToolWindow, false, forms::vbPixels};
    design.showInTaskbar = false;
    return design;
}

// Null when there is no MDI form or it is of another type, so callers test the answer.
shell::frmMain* MainWindow()
{
    return dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance());
}

}

frmPropertiesEx* frmPropertiesEx::Instance()
{
    return loadedWindow;
}

frmPropertiesEx::frmPropertiesEx() : Form(L"frmPropertiesEx", WindowDesign())
{
    cmdAllControls.Style = forms::vbComboDropdownList;
    lblCombo.Style = forms::vbComboDropdownList;
    tTab.ToolTips = true;
    for (forms::Control* editor : std::initializer_list<forms::Control*>{&lblText, &lblCombo, &cmdSelect, &cmdDelete,
                                                                       &vScroll})
        editor->SetVisible(false);
    // As the default button it receives Enter, although Layout puts it outside the visible area.
    cmdApply.Default = true;
    cmdUpdateTimer.SetInterval(10);
    cmdUpdateTimer.SetEnabled(false);
    dockForm.SetCaption(L"Properties");
    dockForm.SetSizeableFrame(false);
    dockForm.SetMinWidth(60);
    dockForm.SetMinHeight(120);
    BindEvents();
    BindEditorEvents();
}

frmPropertiesEx::~frmPropertiesEx()
{
    // An add-in may still hold a reference to the list editor, which can therefore outlive
    // lblCombo; it is cut off from the combo box before that member dies.
    if (listEditor_)
        listEditor_->Disconnect();
    if (loadedWindow == this)
        loadedWindow = nullptr;
}

// Pixels, as WindowDesign sets. The editors name pct as their parent, so their positions count
// from its corner. These are starting values: LayoutControls moves the caption bar, list, tabs and
// picture box to fit the window.
std::vector<forms::ControlLayout> frmPropertiesEx::Layout()
{
    return {{&dockForm, L"dockForm", L"", 0, 0, 240, 17},
            {&cmdAllControls, L"cmdAllControls", L"", 2, 19, 236, 200},
            {&tTab, L"tTab", L"", 2, 45, 236, 340},
            {&pct, L"pct", L"", 4, 68, 232, 314},
            {&lblText, L"lblText", L"", 0, 0, 100, 14, &pct},
            {&lblCombo, L"lblCombo", L"", 0, 0, 100, 200, &pct},
            {&cmdSelect, L"cmdSelect", L"...", 0, 0, 18, 18, &pct},
            {&cmdDelete, L"cmdDelete", L"", 0, 0, 18, 18, &pct},
            {&vScroll, L"vScroll", L"", 0, 0, 16, 100, &pct},
            {&txtFocus, L"txtFocus", L"", kOutside, kOutside, 20, 20},
            {&cmdApply, L"cmdApply", L"Apply Button", kOutside, kOutside + 40, 80, 20},
            {&cmdUpdateTimer, L"cmdUpdateTimer", L"", 0, 0, 0, 0}};
}

void frmPropertiesEx::BindEvents()
{
    // Docking can turn the caption bar from lying to standing, which shifts everything beside it.
    dockForm.Docked = [this](const std::wstring&, short) { LayoutControls(); };
    dockForm.CloseButton = [this] { HideByUser(); };
    cmdUpdateTimer.Elapsed = [this] { cmdUpdateTimer_Timer(); };
    cmdAllControls.Click = [this] { cmdAllControls_Click(); };
    tTab.Click = [this] { tTab_Click(); };
    vScroll.Change = [this] { vScroll_Change(); };
    vScroll.Scroll = [this] { vScroll_Scroll(); };
    pct.Paint = [this](HDC) { grid_.When_FastPaint(); };
}

void frmPropertiesEx::Form_Load()
{
    loadedWindow = this;
    // No control box: the caption bar's close button hides the window.
    SetWindowLongPtrW(hWnd(), GWL_STYLE, GetWindowLongPtrW(hWnd(), GWL_STYLE) & ~WS_SYSMENU);
    font_.reset(MakeFont(83, L"Arial"));
    listFont_.reset(MakeFont(83, L"MS Sans Serif"));
    for (forms::Control* control : std::initializer_list<forms::Control*>{&tTab, &lblText, &lblCombo, &cmdSelect})
        SendMessageW(control->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    SendMessageW(cmdAllControls.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), TRUE);
    // The text editor lies over a grid cell, so its sunken border is taken off.
    SetWindowLongPtrW(lblText.hWnd(), GWL_EXSTYLE, GetWindowLongPtrW(lblText.hWnd(), GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
    deletePicture_.reset(MakeDeletePicture());
    // A button shows the image sent with BM_SETIMAGE in place of its caption once it has the
    // bitmap style. The bitmap stays owned by deletePicture_.
    SetWindowLongPtrW(cmdDelete.hWnd(), GWL_STYLE, GetWindowLongPtrW(cmdDelete.hWnd(), GWL_STYLE) | BS_BITMAP);
    SendMessageW(cmdDelete.hWnd(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(deletePicture_.get()));
    // The high bit marks a system colour index instead of an RGB value, so the background follows
    // the user's colour scheme.
    pct.SetBackColor(static_cast<long>(0x80000000 | COLOR_WINDOW));
    // A window loaded again finds the tabs of its last load.
    tTab.Clear();
    // The tag is the tab's tool tip, which WindowProc hands out on WM_NOTIFY.
    tTab.AddTab(L"props", L"Properties").Tag = L"View properties of selected item";
    tTab.AddTab(L"events", L"Events").Tag = L"View events of control/form";
    listEditor_ = com::ComPtr<ListEditorObject>(new ListEditorObject(lblCombo));

    // Remembered before the window can move into the workspace; LeaveWorkspacePage gives this
    // parent back.
    loadParent_ = GetParent(hWnd());
    grid_.Init(*this, pct, 0);
    keepPlace_ = false;
    if (SettingIsOn(L"PROPERTIES_WINDOW_AS_TAB")) {
        // As a page the window is set up with docking off, whatever the dockable setting says, and
        // only then moved into the workspace.
        BaseClass.Init(*this, false, &dockForm);
        DockablePropChanged();
    } else {
        DockablePropChanged();
        BaseClass.Init(*this, SettingIsOn(L"PROPERTIES_WINDOW_DOCKABLE"), &dockForm);
    }
    rowToReselect_ = -1;
}

void frmPropertiesEx::Form_Resize()
{
    LayoutControls();
}

// Every step is tried: a control that cannot be placed is passed over.
void frmPropertiesEx::LayoutControls()
{
    // A resize can come before the controls have their windows; there is nothing to place then.
    if (!dockForm.hWnd() || !tTab.hWnd())
        return;
    RECT area{};
    GetClientRect(hWnd(), &area);
    const auto barSize = [this] {
        RECT bar{};
        GetWindowRect(dockForm.hWnd(), &bar);
        return SIZE{bar.right - bar.left, bar.bottom - bar.top};
    };
    RECT list{};
    GetWindowRect(cmdAllControls.hWnd(), &list);
    // The closed list's real height, which depends on its font; the 200 passed to SetWindowPos
    // below only sets how far it drops.
    const long listHeight = list.bottom - list.top;
    long listLeft = 2, listTop = 2, listWidth = area.right - 4;
    // As a workspace page the caption bar is hidden and the list at the top.
    if (!IsWorkspacePage()) {
        if (BaseClass.IsDocked() && dockForm.Look() == shell::lookTopBottom) {
            // The bar keeps its own width as it takes the window's height.
            MoveWindow(dockForm.hWnd(), 0, 0, barSize().cx, area.bottom, TRUE);
            listLeft = barSize().cx + 2;
            listWidth = area.right - barSize().cx - 4;
        } else {
            MoveWindow(dockForm.hWnd(), 0, 0, area.right, barSize().cy, TRUE);
            listTop = barSize().cy + 2;
        }
    }
    listWidth = std::max(0L, listWidth);
    // A drop-down list is moved with the height of its open list.
    SetWindowPos(cmdAllControls.hWnd(), nullptr, listLeft, listTop, listWidth, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    // With a client height of 400, a bar of 17 and a list of 21, the list starts at 19, the tabs
    // at 19 + 21 + 5 = 45, and 355 pixels remain for them. The clamps to 0 keep a tiny window from
    // giving negative sizes.
    const long stripTop = listTop + listHeight + 5;
    const long stripHeight = std::max(0L, area.bottom - listHeight - 5 - listTop);
    MoveWindow(tTab.hWnd(), listLeft, stripTop, listWidth, stripHeight, TRUE);
    RECT inner{listLeft, stripTop, listLeft + listWidth, stripTop + stripHeight};
    // Shrinks the strip's rectangle to the area inside the tabs, where the grid's picture box
    // goes. That box is a sibling of the strip, not its child, so it must be raised above it or
    // the strip could cover it.
    TabCtrl_AdjustRect(tTab.hWnd(), FALSE, &inner);
    MoveWindow(pct.hWnd(), inner.left, inner.top, std::max(0L, inner.right - inner.left),
               std::max(0L, inner.bottom - inner.top), TRUE);
    SetWindowPos(pct.hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    grid_.When_Resize();
    vScroll.SetEnabled(false);
    vScroll.SetEnabled(true);
    editorKind_ = kEditorHidden;
    MakePresentation();
}

// Told from the actual parent rather than a flag. Without the check of propBox's handle, a window
// with no parent would match a propBox with no window, null against null.
bool frmPropertiesEx::IsWorkspacePage() const
{
    shell::frmProjectEx* workspace = shell::frmProjectEx::Instance();
    return workspace && workspace->propBox.hWnd() && GetParent(hWnd()) == workspace->propBox.hWnd();
}

// The tab setting wins over the dockable one. When it is off, the window leaves the page first, so
// that docking is set on a window that is no longer a child.
void frmPropertiesEx::DockablePropChanged()
{
    if (SettingIsOn(L"PROPERTIES_WINDOW_AS_TAB")) {
        BecomeWorkspacePage();
        return;
    }
    if (IsWorkspacePage())
        LeaveWorkspacePage();
    BaseClass.SetDockable(SettingIsOn(L"PROPERTIES_WINDOW_DOCKABLE"));
    dockForm.SetMoveable(true);
    dockForm.SetVisible(true);
    LayoutControls();
}

void frmPropertiesEx::BecomeWorkspacePage()
{
    shell::frmProjectEx* workspace = shell::frmProjectEx::Instance();
    // Without a workspace window to live in, the window stays where it is.
    if (!workspace || !workspace->propBox.hWnd())
        return;
    // Docking is undone while the window is still an ordinary one, before its style and parent
    // change.
    if (dockForm.IsDocked())
        dockForm.Undock();
    BaseClass.SetDockable(false);
    const HWND window = hWnd();
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_BORDER | WS_POPUP | WS_CAPTION);
    // The window must be a child and no longer a popup before SetParent puts it into the page. The
    // new frame takes effect with SWP_FRAMECHANGED below.
    SetWindowLongPtrW(window, GWL_STYLE, style | WS_CHILD);
    dockForm.SetLook(shell::lookLeftRight);
    SetParent(window, workspace->propBox.hWnd());
    RECT page{};
    GetClientRect(workspace->propBox.hWnd(), &page);
    SetWindowPos(window, nullptr, 0, 0, page.right, page.bottom, SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    dockForm.SetMoveable(false);
    dockForm.SetVisible(false);
    workspace->Reposition();
}

// The window takes the page's place on the screen as it floats again.
void frmPropertiesEx::LeaveWorkspacePage()
{
    const HWND window = hWnd();
    RECT place{};
    // Read before SetParent, while the page is still the parent and its place on the screen can be
    // found through it.
    GetWindowRect(GetParent(window), &place);
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    style = (style & ~WS_CHILD) | WS_POPUP | WS_BORDER | WS_THICKFRAME;
    SetWindowLongPtrW(window, GWL_STYLE, style);
    SetParent(window, loadParent_);
    // For a window that is not a child this sets the owner, which keeps it above the main window
    // and hides it when that is minimized.
    SetWindowLongPtrW(window, GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(MainWindow() ? MainWindow()->hWnd() : nullptr));
    dockForm.SetLook(shell::lookFloating);
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

// The content is checked and refilled only when the window was hidden; one already visible is just
// shown again and given the focus. A failure while refilling is swallowed, so the window still
// appears.
void frmPropertiesEx::SetVisible()
{
    if (!Visible()) {
        try {
            if (props_ && surface_) {
                bool alive = true;
                try {
                    // The value is not used: the read is a probe, and a surface that can no longer
                    // answer throws.
                    shell::GetMember(surface_.Get(), L"Left");
                } catch (...) {
                    alive = false;
                }
                frmDocForm* designer = alive ? DesignerOfShownSurface() : nullptr;
                shell::frmMain* main = MainWindow();
                // The old object is kept only if its surface answers and its designer is the main
                // window's active form; otherwise the window would return showing an object of
                // some other or closed form.
                if (!alive || !main || !designer || main->GetActiveForm() != static_cast<forms::Form*>(designer)) {
                    props_.Reset();
                    surface_.Reset();
                }
            }
            HideEditors();
            if (surface_)
                FillObjectList(surface_.Get());
            RequestRebuild();
        } catch (...) {
        }
    }
    BaseClass.ShowWindow(true);
    if (IsWorkspacePage()) {
        if (shell::frmProjectEx* workspace = shell::frmProjectEx::Instance())
            workspace->SelectPropTab();
    }
    ::SetFocus(hWnd());
}

// Shared by the caption bar's close button and the window menu; the window stays loaded, and
// SetVisible brings it back.
void frmPropertiesEx::HideByUser()
{
    BaseClass.ShowWindow(false);
    if (shell::frmMain* main = MainWindow())
        main->SetActiveForm(nullptr);
}

void frmPropertiesEx::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The support object saves the place of a window the user closes.
    if (UnloadMode != forms::vbFormControlMenu)
        BaseClass.SaveFormPosition();
    if (UnloadMode == forms::vbFormControlMenu) {
        HideByUser();
        // Stops the unload after hiding; any other unload mode goes on to Form_Unload.
        Cancel = 1;
    }
}

void frmPropertiesEx::Form_Unload(int&)
{
    // The references are dropped here so that a window object that lives on after unloading does
    // not keep the form's objects alive. The timer is stopped so that it does not fire for an
    // unloaded window.
    props_.Reset();
    surface_.Reset();
    cmdUpdateTimer.SetEnabled(false);
    if (listEditor_)
        listEditor_->Disconnect();
    listEditor_.Reset();
    if (loadedWindow == this)
        loadedWindow = nullptr;
}

LRESULT frmPropertiesEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The empty pair only marks the area as painted, without which WM_PAINT would keep coming;
        // the grid then draws itself.
        BeginPaint(hWnd(), &paint);
        EndPaint(hWnd(), &paint);
        grid_.When_FastPaint();
        return 0;
    }
    case WM_COMMAND:
        // The list editor's double-click.
        if (HIWORD(wParam) == CBN_DBLCLK && reinterpret_cast<HWND>(lParam) == lblCombo.hWnd()) {
            lblCombo_DblClick();
            return 0;
        }
        break;
    case WM_NOTIFY:
        if (forms::AnswerTabToolTipFromTag(tTab, lParam))
            return 0;
        break;
    default:
        break;
    }
    return Form::WindowProc(message, wParam, lParam);
}

}
