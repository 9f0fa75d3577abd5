// Window helpers over the loaded forms and the main window.
#include "WindowHelpers.h"

#include "frmMain.h"

#include "Application.h"

namespace velkast::shell {

namespace {

// Unloads tagged document windows, places tool windows clear of the main window's toolbar and
// hands back the focus. The placement and focus helpers get the main window from one look-up that
// yields null until it is loaded, and then they do nothing. SetParentWindow sets the owner first
// and then runs CheckFormPosition, which repeats the checks because it can also be called alone.
// The unload helpers search the live form list anew for each window.
frmMain* LoadedMainWindow()
{
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    return main && main->Loaded() ? main : nullptr;
}

forms::Form* FirstChildWithTag(const std::wstring& tag, bool hiddenOnly)
{
    for (forms::Form* form : forms::Forms()) {
        if (form->IsMDIChild() && form->Tag == tag && !(hiddenOnly && form->Visible()))
            return form;
    }
    return nullptr;
}

}

bool UnloadFormCollection(const std::wstring& formTag)
{
    // The search restarts at the first form each time, since both the unload and the messages run
    // by DoEvents can change the list.
    while (forms::Form* form = FirstChildWithTag(formTag, false)) {
        try {
            form->Unload();
        } catch (...) {
            // Errors are ignored; the window is asked again on the next walk.
        }
        forms::DoEvents();
    }
    return true;
}

void UnloadInvisibleCollection(const std::wstring& theTag)
{
    while (forms::Form* form = FirstChildWithTag(theTag, true)) {
        try {
            // A refusal has to end the walk: the form would still be hidden and tagged, so the
            // next search would find it again without end.
            if (!form->Unload())
                return;
        } catch (...) {
            return;
        }
    }
}

void PutControlVisible(forms::Control& Ctrl, bool bVisible)
{
    if (Ctrl.Visible() != bVisible)
        Ctrl.SetVisible(bVisible);
}

void ScreenToClient_Rect(HWND hwnd, RECT& rct)
{
    // With the client area's origin at (100, 50) on the screen, (110, 70, 210, 120) becomes (10,
    // 20, 110, 70).
    POINT corners[2] = {{rct.left, rct.top}, {rct.right, rct.bottom}};
    ScreenToClient(hwnd, &corners[0]);
    ScreenToClient(hwnd, &corners[1]);
    rct = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void SetParentWindow(forms::Form& f)
{
    frmMain* main = LoadedMainWindow();
    if (!main || !f.Loaded())
        return;
    SetWindowLongPtrW(f.hWnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(main->hWnd()));
    CheckFormPosition(f);
}

void CheckFormPosition(forms::Form& f)
{
    frmMain* main = LoadedMainWindow();
    if (!main || !f.Loaded() || !main->tbToolBar.hWnd())
        return;
    RECT place{}, toolbar{};
    GetWindowRect(f.hWnd(), &place);
    GetWindowRect(main->tbToolBar.hWnd(), &toolbar);
    // These are screen coordinates: a form at (-20, 30) with a toolbar whose left is 0 and bottom
    // is 60 goes to (0, 60), while a form at (300, 200) stays.
    const LONG left = std::max(place.left, toolbar.left);
    const LONG top = std::max(place.top, toolbar.bottom);
    if (left == place.left && top == place.top)
        return;
    POINT corner{left, top};
    // A child window is placed in its parent's client area.
    if (HWND parent = GetAncestor(f.hWnd(), GA_PARENT); parent && (GetWindowLongW(f.hWnd(), GWL_STYLE) & WS_CHILD))
        ScreenToClient(parent, &corner);
    SetWindowPos(f.hWnd(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void SetFocusOnMainForm()
{
    if (frmMain* main = LoadedMainWindow(); main && main->Visible())
        main->setFocusToMDIChild();
}

void RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, UINT style)
{
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass))
        return;
    windowClass.cbSize = sizeof(windowClass);
    // No background brush is set, so the window procedure has to paint the background itself.
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}
