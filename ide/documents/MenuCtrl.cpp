// The designed menu bar: its items, drawing, menu mode and popups.
#include "MenuCtrl.h"

#include "MenuCtrlObject.h"
#include "MenuMetrics.h"
#include "frmMenuPopup.h"

#include <windowsx.h>

#include <vector>

namespace velkast::documents {

namespace {

// Draws a menu bar and runs its mouse handling by hand. Drawing records where each item starts and
// ends, and highlighting later redraws an item at its recorded start. Mouse messages pass from
// BarProcedure through WindowProc to the Bar_ handlers, which call TrackMainMenuBar to move the
// highlight and to open and close popups. popups_ owns the popup windows, while an item's
// m_popupForm only points at its own, so both must change together, as OpenPopup and ClosePopup
// do. Menu mode goes with holding the mouse capture.
constexpr wchar_t kBarClass[] = L"VelkastMenuCtrl";
// Track positions that lie beside every item.
constexpr long kNoItem = -1;
constexpr long kNoItemAfterClick = -100;

POINT PointOf(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// Packs the buttons into bits 1, 2 and 4: left and middle held together give 5.
int ButtonsOf(WPARAM wParam)
{
    return ((wParam & MK_LBUTTON) ? 1 : 0) | ((wParam & MK_RBUTTON) ? 2 : 0) | ((wParam & MK_MBUTTON) ? 4 : 0);
}

int ShiftOf(WPARAM wParam)
{
    return ((wParam & MK_SHIFT) ? 1 : 0) | ((wParam & MK_CONTROL) ? 2 : 0);
}

}

MenuCtrl::MenuCtrl() = default;

MenuCtrl::~MenuCtrl()
{
    // Popups were made with a reference to this bar, so they go while its members still exist.
    CloseAllPopups();
    DisconnectAutomation();
}

const wchar_t* MenuCtrl::WindowClass() const
{
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), kBarClass, &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        // All bars share this one class and procedure; the procedure finds its bar through the
        // window's user data.
        windowClass.lpfnWndProc = BarProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kBarClass;
        RegisterClassExW(&windowClass);
    }
    return kBarClass;
}

void MenuCtrl::AfterCreate()
{
    // Until this is set, BarProcedure finds no bar and hands messages to DefWindowProcW, as it
    // must for those sent while the window is being created.
    SetWindowLongPtrW(hWnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void MenuCtrl::Detach()
{
    // The control ends with its window.
    RemoveMenu();
    DisconnectAutomation();
    if (hWnd())
        SetWindowLongPtrW(hWnd(), GWLP_USERDATA, 0);
    // Comes last because the steps above still use hWnd().
    Control::Detach();
}

void MenuCtrl::DisconnectAutomation()
{
    // An add-in may still hold a reference, so the object can outlive the bar; this cuts its way
    // back here before the bar's own reference is dropped.
    if (automation_)
        automation_->Disconnect();
    automation_.Reset();
}

IDispatch* MenuCtrl::AutomationObject()
{
    // Made on the first request and kept, so later requests get the same object. The pointer
    // returned is borrowed from the bar.
    if (!automation_)
        automation_ = com::ComPtr<MenuCtrlObject>(new MenuCtrlObject(*this));
    return automation_.Get();
}

void MenuCtrl::AddItem(long ParentID, const std::wstring& MenuText, long MenuID, short MenuFlags)
{
    root_.AddItem(ParentID, MenuText, MenuID, MenuFlags);
}

void MenuCtrl::RemoveMenu()
{
    // Run-time errors are ignored here.
    try {
        // Popups go before the items are destroyed, because each popup points at its opener, which
        // lives in the tree.
        CloseAllPopups();
        LeaveMenuMode();
        root_.Destroy();
    } catch (...) {
    }
}

long MenuCtrl::TextHeight()
{
    // Zero means not measured yet; the height is then kept for the life of the bar.
    if (textHeight_ == 0)
        textHeight_ = painter_.MeasureTextHeight();
    return textHeight_;
}

long MenuCtrl::MenuHeight()
{
    return MenuBarHeight(MenuCount(), MenuCount() == 0 ? 0 : TextHeight());
}

void MenuCtrl::Draw()
{
    if (!hWnd())
        return;
    const HDC dc = GetDC(hWnd());
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    // The whole bar is filled here because WM_ERASEBKGND erases nothing.
    MenuPainter::Fill(dc, inner, MenuPainter::Background(false));
    long x = kBarFirstCaption;
    for (const std::unique_ptr<clsMenuItem>& item : root_.SubItems) {
        DrawBarItem(dc, *item, x);
        x = item->xEnd + kBarCaptionGap;
    }
    ReleaseDC(hWnd(), dc);
}

void MenuCtrl::DrawBarItem(HDC dc, clsMenuItem& item, long x)
{
    item.xStart = x;
    const long width = painter_.TextWidth(item.GetTrueText());
    // The background reaches 5 pixels past the caption on both sides: x 20 and width 30 fill from
    // 15 up to 55.
    MenuPainter::Fill(dc, {x - 5, 1, x + 5 + width, TextHeight() + 4}, MenuPainter::Background(item.Selected));
    item.xEnd = painter_.DrawCaption(dc, x, 2, item.Text, item.Selected);
}

// Closing a popup unloads it, which takes the highlight off its own items, so a whole chain of
// nested popups closes from here. The item is not redrawn; the caller does that.
void MenuCtrl::SetSelected(clsMenuItem& item, bool selected)
{
    item.Selected = selected;
    if (!selected && item.m_popupForm) {
        try {
            ClosePopup(*item.m_popupForm);
        } catch (...) {
            // Closing a popup ignores run-time errors.
        }
    }
}

frmMenuPopup* MenuCtrl::OpenPopup(clsMenuItem& opener, const std::wstring& key, POINT screenCorner)
{
    auto popup = std::make_unique<frmMenuPopup>(*this, opener);
    popup->SetOwnerWindow(hWnd());
    popup->Load();
    if (!popup->ResizeToFit()) {
        popup->Unload();
        return nullptr;
    }
    popup->MoveToScreen(screenCorner);
    popup->Key = key;
    // Taken before the move below, which empties popup.
    frmMenuPopup* shown = popup.get();
    popups_.Add(std::move(popup), key);
    // Set only once the collection owns the window, so a failure in Add leaves the opener with no
    // pointer to a destroyed popup.
    opener.m_popupForm = shown;
    shown->ShowWithoutActivation();
    return shown;
}

void MenuCtrl::ClosePopup(frmMenuPopup& popup)
{
    // Keeps the window alive after it leaves the collection, since the popup reference is used to
    // the end of the method.
    std::unique_ptr<frmMenuPopup> closing;
    for (long index = 1; index <= popups_.Count(); ++index) {
        if (popups_.Item(index).get() == &popup) {
            closing = std::move(popups_.Item(index));
            popups_.Remove(index);
            break;
        }
    }
    // Unlinked before unloading, so the opener no longer leads to this popup. The comparison
    // spares a different popup the opener may point at by now.
    if (popup.m_opener && popup.m_opener->m_popupForm == &popup)
        popup.m_opener->m_popupForm = nullptr;
    popup.Hide();
    // Unloading takes the highlight off its items, closing their popups.
    popup.Unload();
}

void MenuCtrl::CloseAllPopups()
{
    // Closing one popup can close nested ones too, so the count is read afresh and the first is
    // taken until none remain.
    while (popups_.Count() > 0)
        ClosePopup(*popups_.Item(1));
}

void MenuCtrl::TrackMainMenuBar(long x)
{
    if (!hWnd())
        return;
    clsMenuItem* hot = BarItemAt(root_, x);
    const HDC dc = GetDC(hWnd());
    if (hot && !hot->Selected) {
        SetSelected(*hot, true);
        DrawBarItem(dc, *hot, hot->xStart);
    }
    for (const std::unique_ptr<clsMenuItem>& item : root_.SubItems) {
        if (item.get() != hot && item->Selected) {
            SetSelected(*item, false);
            DrawBarItem(dc, *item, item->xStart);
        }
    }
    ReleaseDC(hWnd(), dc);
    // A copy, because closing a popup can remove several from the collection and shift the rest.
    // Each pointer is looked up again below before it is followed, since its popup may have gone
    // with an earlier one.
    std::vector<frmMenuPopup*> open;
    for (long index = 1; index <= popups_.Count(); ++index)
        open.push_back(popups_.Item(index).get());
    for (frmMenuPopup* popup : open) {
        bool stillOpen = false;
        for (long index = 1; index <= popups_.Count(); ++index)
            stillOpen = stillOpen || popups_.Item(index).get() == popup;
        // Only the popup showing the hot item's own submenu stays; without a hot item all of them
        // close.
        if (stillOpen && (!hot || popup->m_menu != hot->SubMenu.get()))
            ClosePopup(*popup);
    }
    // With a popup still open this is skipped, so moving within one item does not open its popup
    // twice.
    if (hot && hot->HasSubMenu() && popups_.Count() == 0) {
        POINT corner{hot->xStart - 5, TextHeight() + 5};
        ClientToScreen(hWnd(), &corner);
        try {
            OpenPopup(*hot, TopPopupKey(hot->Text), corner);
        } catch (...) {
            // A popup that cannot be made is not shown.
        }
    }
}

frmMenuPopup* MenuCtrl::PopupAt(POINT screen)
{
    for (long index = 1; index <= popups_.Count(); ++index) {
        frmMenuPopup& popup = *popups_.Item(index);
        RECT place{};
        GetWindowRect(popup.hWnd(), &place);
        if (screen.x >= place.left + 2 && screen.x < place.right - 2 && screen.y >= place.top &&
            screen.y < place.bottom)
            return &popup;
    }
    return nullptr;
}

void MenuCtrl::TakeMouseAgain()
{
    // Releasing here does not end menu mode: menuMode_ stays true and the capture is taken again
    // at once.
    ReleaseCapture();
    ::SetCapture(hWnd());
}

void MenuCtrl::LeaveMenuMode()
{
    // Another window may have taken the capture meanwhile, and it keeps it.
    if (hWnd() && GetCapture() == hWnd())
        ReleaseCapture();
    menuMode_ = false;
}

void MenuCtrl::Bar_MouseDown()
{
    // A second button pressed during menu mode changes nothing. The press itself opens no popup
    // either; the next move or release over the bar does.
    if (menuMode_)
        return;
    menuMode_ = true;
    ::SetCapture(hWnd());
}

void MenuCtrl::Bar_MouseMove(POINT at, int buttons, int shift)
{
    if (!menuMode_) {
        TrackMainMenuBar(kNoItem);
        return;
    }
    if (OnMenuBar(at.y, TextHeight())) {
        TrackMainMenuBar(at.x);
        TakeMouseAgain();
        return;
    }
    // The point arrives in the bar's client coordinates, even from outside the bar while it holds
    // the capture; popups are compared in screen coordinates.
    POINT screen = at;
    ClientToScreen(hWnd(), &screen);
    if (frmMenuPopup* popup = PopupAt(screen)) {
        POINT local = screen;
        ScreenToClient(popup->hWnd(), &local);
        // The bar's capture keeps moves from reaching the popup by themselves, so they are passed
        // on in its own client coordinates.
        popup->When_MouseMove(buttons, shift, local.x, local.y);
        return;
    }
    if (popups_.Count() > 0) {
        frmMenuPopup& last = *popups_.Item(popups_.Count());
        POINT local = screen;
        ScreenToClient(last.hWnd(), &local);
        last.When_MouseMove(buttons, shift, local.x, local.y);
        TakeMouseAgain();
    }
}

void MenuCtrl::Bar_MouseUp(POINT at)
{
    if (OnMenuBar(at.y, TextHeight())) {
        TrackMainMenuBar(at.x);
        // A release over the bar leaves menu mode on, so a click opens a menu that stays until a
        // later release elsewhere.
        if (menuMode_)
            TakeMouseAgain();
        return;
    }
    POINT screen = at;
    ClientToScreen(hWnd(), &screen);
    if (frmMenuPopup* popup = PopupAt(screen)) {
        const clsMenuItem* item = popup->GetSelectedItem();
        if (!item || item->IsSeparator() || item->HasSubMenu()) {
            TakeMouseAgain();
            return;
        }
        // Copied first, because the tracking below closes the popup and the handler may rebuild
        // the menu, destroying the item.
        const std::wstring text = item->Text;
        const long id = item->id;
        // The capture is given up before the handler runs, so a dialog it shows can receive the
        // mouse.
        LeaveMenuMode();
        TrackMainMenuBar(kNoItemAfterClick);
        if (MenuClick)
            MenuClick(text, id);
        // The handler may have closed the bar's window, and then nothing is left to track.
        if (!hWnd())
            return;
    }
    TrackMainMenuBar(kNoItemAfterClick);
    LeaveMenuMode();
}

LRESULT CALLBACK MenuCtrl::BarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* bar = reinterpret_cast<MenuCtrl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (bar && bar->hWnd() == hwnd)
        return bar->WindowProc(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT MenuCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint only mark the window as painted, without which WM_PAINT would
        // keep coming; Draw then paints the whole bar through its own device context.
        BeginPaint(hWnd(), &paint);
        EndPaint(hWnd(), &paint);
        Draw();
        return 0;
    }
    case WM_ERASEBKGND:
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Bar_MouseDown();
        return 0;
    case WM_MOUSEMOVE:
        Bar_MouseMove(PointOf(lParam), ButtonsOf(wParam), ShiftOf(wParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        Bar_MouseUp(PointOf(lParam));
        return 0;
    default:
        return DefWindowProcW(hWnd(), message, wParam, lParam);
    }
}

}
