// CreateFromForm: a window and its controls built from a form stored in the
// program's resources.
#include "VelkWindow.h"

#include "VelkApplication.h"
#include "VelkFormLoader.h"

#include <ctype.h>
#include <stdlib.h>

namespace {

// WS_VISIBLE is not among these, so the window starts hidden unless PreCreateWindow adds it.
const DWORD FormStyle = WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// A menu or icon named by a form value: a number first, then the text.
template <class Handle, class Loader> Handle LoadNamed(HINSTANCE hInstance, LPCSTR lpszValue, Loader load)
{
    Handle handle = 0;
    // The value "101" is tried as resource 101. A name such as "3items" is first tried as number 3
    // and then, if that fails, as the full text. The mask is there because resource numbers have
    // 16 bits.
    if (isdigit(static_cast<unsigned char>(lpszValue[0])))
        handle = load(hInstance, MAKEINTRESOURCEA(atol(lpszValue) & 0xFFFF));
    if (!handle)
        handle = load(hInstance, lpszValue);
    return handle;
}

int PositionValue(VelkFormLoader& loader, LPCSTR lpszKey)
{
    long lValue = 0;
    return SUCCEEDED(loader.GetLong(lpszKey, &lValue)) ? static_cast<int>(lValue) : CW_USEDEFAULT;
}

} // namespace

// The steps depend on each other: the window must exist before its controls, and the controls need
// their names before BindEventMap can find them. LoadWindow comes last and can rely on all of it.
BOOL VelkWindow::CreateFromForm(HWND hWndParent, LPCSTR lpszFormName)
{
    DestroyControls();
    m_pFocusControl = 0;
    VelkApplication* pApp = VelkApplication::GetApp();
    HINSTANCE hInstance = pApp ? pApp->m_hInstance : GetModuleHandleA(0);
    VelkFormLoader loader;
    if (!loader.Load(hInstance, lpszFormName))
        return FALSE;

    char szTitle[1024] = "";
    LPCSTR lpszCaption = 0;
    // The form's own caption comes first. Failing that, a form identified by number uses the
    // string resource with the same number; otherwise the title stays empty.
    if (SUCCEEDED(loader.GetString("Caption", &lpszCaption)))
        lstrcpynA(szTitle, lpszCaption, sizeof(szTitle));
    else if (IS_INTRESOURCE(lpszFormName))
        LoadStringA(hInstance, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszFormName)), szTitle, sizeof(szTitle));

    // A colour the form does not give keeps its current value.
    long lColor = 0;
    if (SUCCEEDED(loader.GetLong("BackColor", &lColor)))
        m_clrBackColor = static_cast<COLORREF>(lColor);
    if (SUCCEEDED(loader.GetLong("ForeColor", &lColor)))
        m_clrForeColor = static_cast<COLORREF>(lColor);
    HMENU hMenu = 0;
    LPCSTR lpszValue = 0;
    if (SUCCEEDED(loader.GetString("Menu", &lpszValue)) && *lpszValue)
        hMenu = LoadNamed<HMENU>(hInstance, lpszValue, LoadMenuA);
    m_hIcon = 0;
    if (SUCCEEDED(loader.GetString("Icon", &lpszValue)) && *lpszValue)
        m_hIcon = LoadNamed<HICON>(hInstance, lpszValue, LoadIconA);

    CREATESTRUCTA cs;
    ZeroMemory(&cs, sizeof(cs));
    // With a parent the window becomes a popup owned by it; without one it is given its own
    // taskbar button.
    cs.dwExStyle = WS_EX_WINDOWEDGE | (hWndParent ? 0 : WS_EX_APPWINDOW);
    cs.lpszClass = VELK_WINDOW_CLASS;
    cs.lpszName = szTitle;
    cs.style = FormStyle | (hWndParent ? WS_POPUP : 0);
    cs.y = PositionValue(loader, "(Top)");
    cs.x = PositionValue(loader, "(Left)");
    cs.cy = PositionValue(loader, "(Height)");
    cs.cx = PositionValue(loader, "(Width)");
    cs.hwndParent = hWndParent;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    // VelkWindowProc reads this pointer back at WM_CREATE to bind the window to the object.
    cs.lpCreateParams = this;
    if (!PreCreateWindow(&cs)) {
        // Until a window has taken the menu, nobody else frees it. After creation the window owns
        // it, so the later failure path leaves it alone.
        if (hMenu)
            DestroyMenu(hMenu);
        return FALSE;
    }
    if (!CreateFormWindow(cs)) {
        if (hMenu)
            DestroyMenu(hMenu);
        return FALSE;
    }
    if (!PreCreateControls(&loader) || !loader.CreateControls(this))
        return FALSE;
    if (m_hIcon)
        SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    BindEventMap();
    LoadWindow();
    return TRUE;
}

// The position and size describe the client area; an MDI child is made by
// its MDI client.
HWND VelkWindow::CreateFormWindow(CREATESTRUCTA& cs)
{
    // CW_USEDEFAULT is a marker and not a size, so the frame is added only when both values are
    // real. The adjusted rectangle can start below zero, hence the differences: -3 to 303 is 306
    // wide.
    if (cs.cx != CW_USEDEFAULT && cs.cy != CW_USEDEFAULT) {
        RECT rect = {0, 0, cs.cx, cs.cy};
        AdjustWindowRectEx(&rect, cs.style, cs.hMenu != 0, cs.dwExStyle);
        cs.cx = rect.right - rect.left;
        cs.cy = rect.bottom - rect.top;
    }
    if (cs.dwExStyle & WS_EX_MDICHILD) {
        MDICREATESTRUCTA mdi;
        mdi.szClass = cs.lpszClass;
        mdi.szTitle = cs.lpszName;
        mdi.hOwner = cs.hInstance;
        mdi.x = cs.x;
        mdi.y = cs.y;
        mdi.cx = cs.cx;
        mdi.cy = cs.cy;
        mdi.style = cs.style;
        // The object pointer travels inside the MDI structure here, so VelkWindowProc has to
        // unwrap it one level deeper for an MDI child.
        mdi.lParam = reinterpret_cast<LPARAM>(cs.lpCreateParams);
        return reinterpret_cast<HWND>(SendMessageA(cs.hwndParent, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mdi)));
    }
    return CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                           cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
}
