#include "EventReceiver.h"

namespace tracewin {

namespace {

constexpr wchar_t kClassName[] = L"TracewinEventReceiver";
constexpr UINT_PTR kDeliveryTimer = 1;

} // namespace

EventReceiver::EventReceiver(UINT message, DWORD intervalMilliseconds, std::function<void()> deliver)
    : message_(message), interval_(intervalMilliseconds), deliver_(std::move(deliver))
{
}

HWND EventReceiver::Window()
{
    if (window_ && IsWindow(window_))
        return window_;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), kClassName, &windowClass)) {
        windowClass.lpfnWndProc = WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassExW(&windowClass);
    }
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                              this);
    return window_;
}

void EventReceiver::EventsWaiting()
{
    if (timerSet_)
        return;
    const DWORD since = GetTickCount() - lastDelivery_;
    if (!delivered_ || since >= interval_) {
        Deliver();
        return;
    }
    SetTimer(window_, kDeliveryTimer, interval_ - since, nullptr);
    timerSet_ = true;
}

void EventReceiver::Deliver()
{
    if (timerSet_) {
        KillTimer(window_, kDeliveryTimer);
        timerSet_ = false;
    }
    deliver_();
    lastDelivery_ = GetTickCount();
    delivered_ = true;
}

LRESULT CALLBACK EventReceiver::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* receiver = reinterpret_cast<EventReceiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (receiver && message == receiver->message_) {
        receiver->EventsWaiting();
        return 0;
    }
    if (receiver && message == WM_TIMER && wParam == kDeliveryTimer) {
        receiver->Deliver();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace tracewin
