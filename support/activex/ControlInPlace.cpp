// ControlBase's in-place activation: the control's window inside its host,
// user-interface activation and focus, the window's messages and the stock
// events that keyboard and mouse input raise.
#include "ControlBase.h"
#include "InputState.h"

#include "ControlWindowClass.h"
#include "Module.h"

#include <windowsx.h>

#include <utility>

namespace velkast::activex {

// Takes the control from embedded to in-place active to UI active and back, and handles the
// messages of its window. Activation gets the site's consent, creates the window, then lets
// UIActivate register the control with the frame and take the focus; InPlaceDeactivate undoes this
// in reverse. The flags inPlaceActive_ and uiActive_ record the stage reached and stop nested
// calls from repeating a step. Messages enter at StaticWindowProcedure, which finds the control,
// and pass through WindowProcedure to HandleMessage and then FireStockEvents, except painting,
// which ends in Paint.
HRESULT ControlBase::InPlaceActivate(LONG verb, IOleClientSite* site, HWND, LPCRECT)
{
    // The verb's site is only a fallback for a control that was given none; a site already set is
    // kept.
    if (!clientSite_ && site)
        clientSite_ = com::ComPtr<IOleClientSite>(site);
    if (!clientSite_)
        return E_UNEXPECTED;

    if (!inPlaceActive_) {
        com::ComPtr<IOleInPlaceSite> inPlaceSite;
        HRESULT hr = clientSite_.As(inPlaceSite);
        if (FAILED(hr))
            return hr;
        // Both refusals are checked before OnInPlaceActivate, so that failing here leaves nothing
        // to undo at the site.
        if (inPlaceSite->CanInPlaceActivate() != S_OK)
            return E_FAIL;
        if (!CanCreateWindow())
            return E_FAIL;
        hr = inPlaceSite->OnInPlaceActivate();
        if (FAILED(hr))
            return hr;
        inPlaceSite_ = inPlaceSite;
        // Must be set before the window is created: if creation fails, InPlaceDeactivate does the
        // cleanup, and it returns at once while this flag is false.
        inPlaceActive_ = true;

        HWND parent = nullptr;
        RECT clip = {};
        OLEINPLACEFRAMEINFO frameInfo = {};
        frameInfo.cb = sizeof(frameInfo);
        inPlaceSite_->GetWindow(&parent);
        // Fills position_ with the rectangle the site grants, in the parent window's client
        // coordinates, which is what a child window is created with.
        inPlaceSite_->GetWindowContext(frame_.Receive(), uiWindow_.Receive(), &position_, &clip,
                                       &frameInfo);
        if (!CreateControlWindow(parent, position_)) {
            InPlaceDeactivate();
            return E_FAIL;
        }
    }
    if (window_)
        ShowWindow(window_, SW_SHOW);
    // SHOW and INPLACEACTIVATE stop at a visible window; only UIACTIVATE and PRIMARY go on to take
    // the focus.
    if (verb == OLEIVERB_UIACTIVATE || verb == OLEIVERB_PRIMARY)
        return UIActivate();
    return S_OK;
}

HRESULT ControlBase::UIActivate()
{
    if (!inPlaceActive_)
        return E_UNEXPECTED;
    if (!uiActive_) {
        // Set before the calls out and before SetFocus, because WM_SETFOCUS calls UIActivate again
        // while this flag is false.
        uiActive_ = true;
        inPlaceSite_->OnUIActivate();
        if (frame_)
            frame_->SetActiveObject(static_cast<IOleInPlaceActiveObject*>(this), nullptr);
        if (uiWindow_)
            uiWindow_->SetActiveObject(static_cast<IOleInPlaceActiveObject*>(this), nullptr);
    }
    // When activation was started by WM_SETFOCUS the window already has the focus, and asking for
    // it again is skipped.
    if (window_ && GetFocus() != window_)
        SetFocus(window_);
    return S_OK;
}

STDMETHODIMP ControlBase::UIDeactivate()
{
    if (!uiActive_)
        return S_OK;
    // Cleared first, so a nested call made by the frame or the site returns at once.
    uiActive_ = false;
    if (uiWindow_)
        uiWindow_->SetActiveObject(nullptr, nullptr);
    if (frame_)
        frame_->SetActiveObject(nullptr, nullptr);
    if (inPlaceSite_)
        inPlaceSite_->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP ControlBase::InPlaceDeactivate()
{
    if (!inPlaceActive_)
        return S_OK;
    // Keep the control alive: the site may drop its last reference meanwhile.
    com::ComPtr<IOleObject> keepAlive(static_cast<IOleObject*>(this));
    // UI deactivation has to run first, since it still needs the frame, the document window and
    // the site that are released below.
    UIDeactivate();
    DestroyControlWindow();
    inPlaceActive_ = false;
    // The local reference keeps the site for the last notification, by which time the members are
    // already empty and the control counts as inactive.
    com::ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    inPlaceSite_.Reset();
    frame_.Reset();
    uiWindow_.Reset();
    if (site)
        site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP ControlBase::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (!position)
        return E_POINTER;
    position_ = *position;
    // MoveWindow takes a width and height, not a right and bottom edge: left 10 and right 110 give
    // a width of 100. Without a window the rectangle is only remembered.
    if (window_)
        MoveWindow(window_, position->left, position->top, position->right - position->left,
                   position->bottom - position->top, TRUE);
    return S_OK;
}

STDMETHODIMP ControlBase::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = window_;
    return window_ ? S_OK : E_FAIL;
}

STDMETHODIMP ControlBase::TranslateAccelerator(LPMSG message)
{
    if (!message)
        return E_POINTER;
    // The control has first choice of the key, then the site. Any answer from the site other than
    // S_OK, failures included, becomes S_FALSE, so the host goes on processing the message.
    if (PreTranslateKey(*message))
        return S_OK;
    com::ComPtr<IOleControlSite> controlSite;
    if (clientSite_ && SUCCEEDED(clientSite_.As(controlSite)))
        return controlSite->TranslateAccelerator(message, 0) == S_OK ? S_OK : S_FALSE;
    return S_FALSE;
}

bool ControlBase::CreateControlWindow(HWND parent, const RECT& position)
{
    const wchar_t* className = AcquireControlWindowClass(StaticWindowProcedure);
    if (!className)
        return false;
    // The last argument hands the control to WM_NCCREATE, which sets window_ before this call
    // returns, so messages sent during creation already find it. WS_CHILD is added again in case
    // WindowStyle() is replaced without it.
    window_ = CreateWindowExW(0, className, L"", WindowStyle() | WS_CHILD, position.left, position.top,
                              position.right - position.left, position.bottom - position.top, parent,
                              nullptr, com::ModuleInstance(), this);
    if (!window_) {
        // Balances the acquire above; holdsWindowClass_ is still false, so DestroyControlWindow
        // will not release the class a second time.
        ReleaseControlWindowClass();
        return false;
    }
    holdsWindowClass_ = true;
    WindowCreated();
    return true;
}

void ControlBase::DestroyControlWindow()
{
    // DestroyWindow sends WM_NCDESTROY, and that is where window_ becomes null.
    if (window_)
        DestroyWindow(window_);
    // Released only once the window is gone: a class with windows cannot be
    // unregistered.
    if (std::exchange(holdsWindowClass_, false))
        ReleaseControlWindowClass();
}

LRESULT CALLBACK ControlBase::StaticWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* control = static_cast<ControlBase*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
        control->window_ = window;
    }
    auto* control = reinterpret_cast<ControlBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Windows may send messages such as WM_GETMINMAXINFO before WM_NCCREATE, when no control is
    // attached yet.
    if (!control)
        return DefWindowProcW(window, message, wParam, lParam);
    // The last message of the window: the link is cut in both directions, so that neither side
    // keeps a stale pointer or handle.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        control->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return control->WindowProcedure(message, wParam, lParam);
}

LRESULT ControlBase::WindowProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_DESTROY:
        // window_ is still valid here, so the control can use its window for cleanup; it is
        // cleared only at WM_NCDESTROY.
        WindowDestroying();
        break;
    case WM_SETFOCUS:
        // Focus can arrive without a verb, for instance by a click or the Tab key, and UI
        // activation then has to catch up.
        if (inPlaceActive_ && !uiActive_)
            UIActivate();
        NotifySiteFocus(true);
        break;
    case WM_KILLFOCUS:
        NotifySiteFocus(false);
        break;
    case WM_MOUSEACTIVATE:
        if (inPlaceActive_ && !uiActive_)
            UIActivate();
        break;
    default:
        break;
    }
    // The control handles the message before the container hears of it through a stock event.
    const LRESULT result = HandleMessage(message, wParam, lParam);
    FireStockEvents(message, wParam, lParam);
    return result;
}

LRESULT ControlBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ControlBase::Paint()
{
    PAINTSTRUCT paint;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    DrawContent(dc, client);
    EndPaint(window_, &paint);
}

void ControlBase::NotifySiteFocus(bool focus)
{
    com::ComPtr<IOleControlSite> controlSite;
    if (clientSite_ && SUCCEEDED(clientSite_.As(controlSite)))
        controlSite->OnFocus(focus);
}

void ControlBase::FireStockEvents(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        FireKeyEvent(DISPID_KEYDOWN, wParam);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        FireKeyEvent(DISPID_KEYUP, wParam);
        break;
    case WM_CHAR:
        if (EventDeclared(DISPID_KEYPRESS)) {
            // The event takes this value by reference, so the local must live until FireEventRaw
            // returns.
            short keyAscii = static_cast<short>(wParam);
            VARIANT argument;
            V_VT(&argument) = VT_I2 | VT_BYREF;
            V_I2REF(&argument) = &keyAscii;
            FireEventRaw(DISPID_KEYPRESS, &argument, 1);
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // Pressing another button clears the flag: left down, right down, left up gives no Click.
        leftButtonDown_ = message == WM_LBUTTONDOWN;
        FireMouseEvent(DISPID_MOUSEDOWN, ButtonOf(message), lParam);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        FireMouseEvent(DISPID_MOUSEUP, ButtonOf(message), lParam);
        // Click follows MouseUp and needs a left press before it. A double click sends down, up,
        // double click, up; the double click does not set the flag, so the second release fires no
        // second Click.
        if (message == WM_LBUTTONUP && std::exchange(leftButtonDown_, false) && EventDeclared(DISPID_CLICK))
            FireEvent(DISPID_CLICK);
        break;
    case WM_MOUSEMOVE:
        FireMouseEvent(DISPID_MOUSEMOVE, MouseButtons(wParam), lParam);
        break;
    case WM_LBUTTONDBLCLK:
        if (EventDeclared(DISPID_DBLCLICK))
            FireEvent(DISPID_DBLCLICK);
        break;
    default:
        break;
    }
}

void ControlBase::FireMouseEvent(DISPID id, WPARAM buttons, LPARAM lParam)
{
    if (!EventDeclared(id))
        return;
    // The macros keep the sign, which matters when the mouse is captured and outside the window:
    // an lParam of 0x0014FFF6 gives x = -10 and y = 20.
    FireEvent(id, {static_cast<short>(buttons), ShiftState(), static_cast<long>(GET_X_LPARAM(lParam)),
                   static_cast<long>(GET_Y_LPARAM(lParam))});
}

void ControlBase::FireKeyEvent(DISPID id, WPARAM wParam)
{
    if (!EventDeclared(id))
        return;
    short keyCode = static_cast<short>(wParam);
    // Laid out last argument first, as FireEventRaw expects: the shift state is at index 0, and
    // the key code, the event's first argument, is at index 1.
    VARIANT arguments[2];
    V_VT(&arguments[0]) = VT_I2;
    V_I2(&arguments[0]) = ShiftState();
    V_VT(&arguments[1]) = VT_I2 | VT_BYREF;
    V_I2REF(&arguments[1]) = &keyCode;
    FireEventRaw(id, arguments, 2);
}

} // namespace velkast::activex
