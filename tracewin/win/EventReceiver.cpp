#include "EventReceiver.h"

namespace tracewin {

namespace {

constexpr wchar_t kClassName[] = L"TracewinEventReceiver";

} // namespace

EventReceiver::EventReceiver(UINT message, std::function<void()> eventsWaiting)
    : message_(message), eventsWaiting_(std::move(eventsWaiting))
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

LRESULT CALLBACK EventReceiver::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* receiver = reinterpret_cast<EventReceiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (receiver && message == receiver->message_) {
        receiver->eventsWaiting_();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace tracewin
