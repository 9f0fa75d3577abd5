// A window's place in the settings, its showing and its menu shortcut keys.
#include "clsForm.h"

#include "WindowHelpers.h"
#include "frmMain.h"
#include "mdlWindowMenu.h"

#include "Application.h"
#include "Screen.h"
#include "Settings.h"

#include <algorithm>
#include <cmath>

namespace velkast::shell {

namespace {

// Ties a form to its saved place by listening to the form's events. Init binds the form, hooks up
// the docking caption if there is one, and then reads the saved values, which also docks and shows
// a window with a caption. Closing events write the values back under keys made of the form's name
// and a suffix. Unload cuts the links to form and caption, after which the methods that test those
// pointers do nothing. Sizes are stored in twips, while the Windows calls work in pixels.
constexpr wchar_t kSection[] = L"PosSettings";

frmMain* MainWindow()
{
    return dynamic_cast<frmMain*>(forms::MDIForm::Instance());
}

// A stored number; what does not convert counts as 0.
double StoredNumber(const std::wstring& key, double defaultValue)
{
    const std::wstring text = forms::GetSetting(forms::App().Title, kSection, key, std::to_wstring(defaultValue));
    wchar_t* end = nullptr;
    // wcstod reads the leading number and ignores what follows, so "12abc" gives 12. The default
    // makes the same trip through text.
    const double value = std::wcstod(text.c_str(), &end);
    return end == text.c_str() ? 0 : value;
}

// The name of a key for the window's menu shortcut texts: F1 to F12 and the
// keypad's digits by name, letters and digits by their character.
std::wstring KeyName(int KeyCode)
{
    if (KeyCode >= VK_F1 && KeyCode <= VK_F12)
        return L"F" + std::to_wstring(KeyCode - VK_F1 + 1);
    if (KeyCode >= VK_NUMPAD0 && KeyCode <= VK_NUMPAD9)
        return std::wstring(1, static_cast<wchar_t>(L'0' + KeyCode - VK_NUMPAD0));
    // The virtual key codes of letters and digits equal the character codes of 'A' to 'Z' and '0'
    // to '9', so the code can be used as the character.
    if ((KeyCode >= 'A' && KeyCode <= 'Z') || (KeyCode >= '0' && KeyCode <= '9'))
        return std::wstring(1, static_cast<wchar_t>(KeyCode));
    return {};
}

// A child window's parent; a floating window has none, its owner aside.
HWND ParentOf(HWND window)
{
    return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

}

clsForm::~clsForm()
{
    // After an Unload event both pointers are already null, and only the main window's active form
    // is left to clear. Otherwise the form must drop this sink here, or it would go on calling a
    // destroyed object.
    if (m_dockControl && dockable_)
        m_dockControl->SetDocking(false);
    m_dockControl = nullptr;
    if (m_form)
        m_form->RemoveEventSink(this);
    m_form = nullptr;
    if (frmMain* main = MainWindow(); main && main->Loaded())
        main->SetActiveForm(nullptr);
}

std::wstring clsForm::Key(const wchar_t* suffix) const
{
    // Reads the name from the form, so m_form must be set; callers check it first.
    return m_form->Name() + suffix;
}

void clsForm::Init(forms::Form& f, bool Dockable, DockingForm* dckCtrl)
{
    frmMain* main = MainWindow();
    // A window bound after the main window's activation counts as already resized, so ShowWindow
    // skips the one-pixel step for it.
    resized_ = main && main->m_Activated();
    // The sites take the window without laying it out while its place is restored.
    SetSitesInLoading(true);
    dockable_ = Dockable;
    m_dockControl = dckCtrl;
    m_form = &f;
    f.AddEventSink(this);
    // For a top-level window, GWLP_HWNDPARENT sets the owner, not the parent. MDI children are
    // left out because they already have a real parent.
    if (main && main->Loaded() && f.Loaded() && !f.IsMDIChild())
        SetWindowLongPtrW(f.hWnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(main->hWnd()));
    if (m_dockControl && f.Loaded()) {
        // The caption bar stands in for the window's own title bar; the
        // window is a plain owned one, so that docking makes it a true child.
        const LONG_PTR style = GetWindowLongPtrW(f.hWnd(), GWL_STYLE);
        SetWindowLongPtrW(f.hWnd(), GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION | WS_SYSMENU | WS_POPUP));
        // Moves and sizes nothing; SWP_FRAMECHANGED makes Windows recompute the frame, without
        // which the style change above would not take full effect.
        SetWindowPos(f.hWnd(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        if (main && main->Loaded()) {
            // The sites must be known to the caption before ReadFormPosition below, which docks by
            // site number.
            for (DockingPlace& site : main->dockPlace)
                m_dockControl->AddDockingPlace(site, site.Tag);
        }
        m_dockControl->SethWndContainer(f.hWnd());
        m_dockControl->SetDocking(Dockable);
    }
    ReadFormPosition();
    SetSitesInLoading(false);
}

void clsForm::SetSitesInLoading(bool value)
{
    if (frmMain* main = MainWindow(); main && main->Loaded()) {
        for (DockingPlace& site : main->dockPlace)
            site.SetInLoading(value);
    }
}

DockingPlace* clsForm::DockSite(int index) const
{
    frmMain* main = MainWindow();
    // Site numbers start at 1 and the array at 0. An index of 0 or -1, for a window in no site,
    // gives null.
    if (!main || !main->Loaded() || index < 1 || index > static_cast<int>(main->dockPlace.size()))
        return nullptr;
    return &main->dockPlace[index - 1];
}

void clsForm::ReadFormPosition()
{
    if (!m_form || !m_form->Loaded())
        return;
    int state = static_cast<int>(StoredNumber(Key(L"_WindowState"), 0));
    // A window never comes back minimized, and a state outside the known range falls back to
    // normal.
    if (state == forms::vbMinimized || state < 0 || state > forms::vbMaximized)
        state = forms::vbNormal;
    double left = std::max(0.0, StoredNumber(Key(L"_Left"), 600));
    double top = std::max(0.0, StoredNumber(Key(L"_Top"), 600));
    const double screenWidth = forms::Screen::Width(), screenHeight = forms::Screen::Height();
    const double width = std::max(300.0, std::min(StoredNumber(Key(L"_Width"), 2000), screenWidth));
    const double height = std::max(300.0, std::min(StoredNumber(Key(L"_Height"), 4000), screenHeight));
    // Pulls a window that would pass the right edge back until it touches it. On a screen 15360
    // twips wide, a left of 14000 and a width of 4000 add up to 18000, so left becomes 11360.
    // Width was capped at the screen's, so left stays at 0 or more on any screen at least 300
    // twips wide.
    if (left + width >= screenWidth)
        left = screenWidth - width;
    if (top + height >= screenHeight)
        top = screenHeight - height;
    m_form->Move(left, top, width, height);
    m_form->SetWindowState(static_cast<forms::FormWindowStateConstants>(state));
    if (m_dockControl)
        ReadDockSite();
}

// The saved dock site (or, the first time, the first free one), its saved
// size, and the saved visibility.
void clsForm::ReadDockSite()
{
    const bool visible = StoredNumber(Key(L"_Visible"), 0) != 0;
    int index = static_cast<int>(StoredNumber(Key(L"_DockedTo"), -1));
    // -1 is the default for a value never saved, while a saved 0 means floating and is kept. If no
    // site is free, index stays 0 and the window floats.
    if (index == -1) {
        index = 0;
        for (int number = 1; number <= 4; ++number) {
            if (DockingPlace* site = DockSite(number); site && !site->IsDocked()) {
                index = number;
                break;
            }
        }
    }
    DockingPlace* site = DockSite(index);
    if (index > 0 && site) {
        m_dockControl->Dock(static_cast<short>(index));
        // Sites 1 and 2 restore a width and the others a height, the same split SaveDockSite uses.
        // A missing size reads as 0 and leaves the site as it is.
        if (index == 1 || index == 2) {
            const double width = StoredNumber(Key(L"_DockWidth"), 0);
            if (width > 0)
                site->Move(site->Left(), site->Top(), width, site->Height());
        } else {
            const double height = StoredNumber(Key(L"_DockHeight"), 0);
            if (height > 0) {
                site->Move(site->Left(), site->Top(), site->Width(), height);
                // Site 3 is dockPlace[2], hence the 2.
                if (index == 3)
                    MainWindow()->dockPlace_Resize(2);
            }
        }
        MainWindow()->ArrangeDockSites();
    }
    ShowWindow(visible);
    // Comes after ShowWindow, which sets the site's visibility and arranges the sites again.
    if (index > 0 && site)
        site->ResizeAll();
}

void clsForm::SaveFormPosition()
{
    if (!m_form || !m_form->Loaded())
        return;
    // A hidden MDI child writes nothing at all, so its last saved place and visibility stand.
    if (m_form->IsMDIChild() && !m_form->Visible())
        return;
    const std::wstring& title = forms::App().Title;
    // The rectangle of a minimized window is not its working place, so the earlier one is kept;
    // visibility and dock site are still saved below.
    if (m_form->WindowState() != forms::vbMinimized) {
        RECT place{};
        GetWindowRect(m_form->hWnd(), &place);
        // A child's place is stored relative to its parent's client area, a floating window's in
        // screen coordinates. Pixels then become twips: at 15 twips per pixel, a left of 100 is
        // saved as 1500.
        if (HWND parent = ParentOf(m_form->hWnd()))
            ScreenToClient_Rect(parent, place);
        const double x = forms::Screen::TwipsPerPixelX(), y = forms::Screen::TwipsPerPixelY();
        forms::SaveSetting(title, kSection, Key(L"_WindowState"), std::to_wstring(m_form->WindowState()));
        forms::SaveSetting(title, kSection, Key(L"_Left"), std::to_wstring(static_cast<long>(place.left * x)));
        forms::SaveSetting(title, kSection, Key(L"_Top"), std::to_wstring(static_cast<long>(place.top * y)));
        forms::SaveSetting(title, kSection, Key(L"_Width"),
                           std::to_wstring(static_cast<long>((place.right - place.left) * x)));
        forms::SaveSetting(title, kSection, Key(L"_Height"),
                           std::to_wstring(static_cast<long>((place.bottom - place.top) * y)));
    }
    forms::SaveSetting(title, kSection, Key(L"_Visible"), m_form->Visible() ? L"1" : L"0");
    if (m_dockControl)
        SaveDockSite();
}

void clsForm::SaveDockSite()
{
    const std::wstring& title = forms::App().Title;
    const int index = m_dockControl->IsDocked();
    forms::SaveSetting(title, kSection, Key(L"_DockedTo"), std::to_wstring(index));
    DockingPlace* site = DockSite(index);
    // Without a site the sizes saved earlier stay in the settings.
    if (!site)
        return;
    if (index == 1 || index == 2)
        forms::SaveSetting(title, kSection, Key(L"_DockWidth"), std::to_wstring(std::lround(site->Width())));
    else
        forms::SaveSetting(title, kSection, Key(L"_DockHeight"), std::to_wstring(std::lround(site->Height())));
}

void clsForm::ShowWindow(bool swShow)
{
    if (!m_form)
        return;
    const double pixel = forms::Screen::TwipsPerPixelX();
    // Worked out before anything is shown or hidden, because the narrowing here and the widening
    // further down must belong to the same call. At 15 twips per pixel a width of 3000 goes to
    // 2985 and back to 3000, so the window gets size changes but keeps its size.
    const bool firstShowing = !resized_ && m_form->Loaded() && m_form->WindowState() == forms::vbNormal;
    if (firstShowing && m_form->Width() >= pixel)
        m_form->Move(m_form->Left(), m_form->Top(), m_form->Width() - pixel, m_form->Height());
    if (m_dockControl) {
        // A docked window's site appears and disappears with it, and the sites are arranged again
        // to match. A floating window has no site here.
        if (DockingPlace* site = DockSite(m_dockControl->IsDocked())) {
            site->SetVisible(swShow);
            MainWindow()->ArrangeDockSites();
        }
    }
    if (m_form->Loaded() && m_form->Visible() != swShow) {
        if (swShow) {
            m_form->Show();
            m_form->SetEnabled(true);
            m_form->ZOrder(0);
        } else {
            m_form->Hide();
        }
    }
    if (swShow && m_form->Loaded()) {
        SetForegroundWindow(m_form->hWnd());
        if (m_form->IsMDIChild() && !m_form->Tag.empty())
            m_form->ZOrder(0);
    }
    if (firstShowing && m_form->Width() >= 0) {
        m_form->Move(m_form->Left(), m_form->Top(), m_form->Width() + pixel, m_form->Height());
        resized_ = true;
    }
    CreateWindowMenu(true);
    if (m_form->Loaded() && m_form->Visible() && m_form->WindowState() == forms::vbNormal)
        KeepInsideParent();
}

// A window placed off its parent's area (or within 20 pixels of its far
// edges) is moved and cut back into it.
void clsForm::KeepInsideParent()
{
    HWND parent = ParentOf(m_form->hWnd());
    frmMain* main = MainWindow();
    HWND area = parent ? parent : (main && main->Loaded() ? main->hWnd() : nullptr);
    if (!area)
        return;
    RECT outer{}, place{};
    GetWindowRect(area, &outer);
    GetWindowRect(m_form->hWnd(), &place);
    const RECT before = place;
    // Only the left edge moves; the right edge stays until it is cut below. With an area from 0 to
    // 1000 and a window from 985 to 1285, 985 - 1000 is -15, which is above -20, so left becomes 0
    // and right is cut to 1000.
    if (place.left - outer.right > -20 || place.left < outer.left)
        place.left = outer.left;
    if (place.top - outer.bottom > -20 || place.top < outer.top)
        place.top = outer.top;
    place.right = std::min(place.right, outer.right);
    place.bottom = std::min(place.bottom, outer.bottom);
    if (EqualRect(&place, &before))
        return;
    // MoveWindow takes client coordinates of the parent for a child window but screen coordinates
    // for a top-level one, so only a child's rectangle is converted.
    if (parent)
        ScreenToClient_Rect(parent, place);
    MoveWindow(m_form->hWnd(), place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

void clsForm::OnKeyDown(int& KeyCode, int& Shift)
{
    std::wstring text;
    if (Shift != 0) {
        // Ctrl wins over Shift, so Ctrl+Shift+S is looked up as "Ctrl+S". Alt alone is left to
        // others.
        if (Shift & forms::vbCtrlMask)
            text = L"Ctrl+";
        else if (Shift & forms::vbShiftMask)
            text = L"Shift+";
        else
            return;
    } else if (KeyCode < VK_F2 || KeyCode > VK_F11) {
        // Without a modifier only F2 to F11 go on; F1, F12 and plain typing reach the control
        // untouched.
        return;
    }
    const std::wstring name = KeyName(KeyCode);
    if (name.empty())
        return;
    text += name;
    frmMain* main = MainWindow();
    if (text.size() > 1 && main && main->GraphMenus().ManageAccelKey(text)) {
        // Both arguments are references, so zeroing them keeps the key from being handled again. A
        // key the menu does not take passes on unchanged.
        KeyCode = 0;
        Shift = 0;
    }
}

void clsForm::SetDockable(bool value)
{
    if (value == dockable_)
        return;
    dockable_ = value;
    if (!m_dockControl || !m_form || !m_form->Loaded())
        return;
    // The window leaves its site while docking is still switched on; SetDocking(false) comes
    // after.
    if (!value && m_dockControl->IsDocked() != 0)
        m_dockControl->Undock();
    m_dockControl->SetDocking(value);
    const HWND window = m_form->hWnd();
    SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | WS_THICKFRAME);
    RECT place{};
    GetWindowRect(window, &place);
    SetWindowPos(window, nullptr, 0, 0, place.right - place.left + 10, place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void clsForm::SetCaptionActive(bool active)
{
    if (m_dockControl)
        m_dockControl->SetActive(active);
}

void clsForm::QueryUnload(int&, int UnloadMode)
{
    // Saves while the form is still loaded, which SaveFormPosition requires. For a window without
    // a docking caption this is the only save made here on closing.
    if (UnloadMode == forms::vbFormControlMenu)
        SaveFormPosition();
}

void clsForm::Unload(int&)
{
    // Only a window with a docking caption saves its place as it unloads.
    if (m_dockControl) {
        if (dockable_)
            m_dockControl->SetDocking(false);
        SaveFormPosition();
    }
    // Has to come after the save, which needs both pointers. Clearing them makes later calls and
    // the destructor skip this form.
    if (m_form)
        m_form->RemoveEventSink(this);
    m_form = nullptr;
    m_dockControl = nullptr;
}

}
