// The input shield window: its class, its placement and the input it passes on.
#include "InputShield.h"

#include "Module.h"

namespace designpad::win {

namespace {

constexpr const wchar_t* kShieldClass = L"DesignPadInputShield";

// The class is registered by the module that holds the window procedure
// and given up with the last shield, so that no class outlives the module.
void RegisterShieldClass(WNDPROC procedure)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC | CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = velkast::com::ModuleInstance();
    windowClass.lpszClassName = kShieldClass;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassExW(&windowClass); // fails harmlessly while another shield holds it
}

bool IsForwardedInput(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
        return true;
    default:
        return false;
    }
}

} // namespace

InputShield::InputShield(HWND surface)
{
    RegisterShieldClass(&InputShield::WindowProcedure);
    RECT client = {};
    GetClientRect(surface, &client);
    window_ = CreateWindowExW(WS_EX_TRANSPARENT, kShieldClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                              client.bottom, surface, nullptr, velkast::com::ModuleInstance(), nullptr);
}

InputShield::~InputShield()
{
    if (window_)
        DestroyWindow(window_);
    // Fails while another surface's shield still uses the class.
    UnregisterClassW(kShieldClass, velkast::com::ModuleInstance());
}

void InputShield::Cover(const RECT& bounds)
{
    SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void InputShield::BringToTop()
{
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CALLBACK InputShield::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The shield lies at the surface's origin, so mouse points need no
    // translation on the way.
    if (IsForwardedInput(message)) {
        PostMessageW(GetParent(window), message, wParam, lParam);
        return 0;
    }
    switch (message) {
    case WM_SETCURSOR:
        if (SendMessageW(GetParent(window), WM_SETCURSOR, wParam, lParam))
            return TRUE;
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace designpad::win
