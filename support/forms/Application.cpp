// The application object, DoEvents and message boxes.
#include "Application.h"

#include "InputPreview.h"

namespace velkast::forms {

namespace {

Application MakeApplication()
{
    Application app;
    app.hInstance = GetModuleHandleW(nullptr);
    std::wstring path(MAX_PATH, L'\0');
    // The call returns the length without the closing null, and resize cuts the buffer to it. From
    // C:\Apps\tool.exe come the Path C:\Apps and the EXEName tool.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    const size_t slash = path.rfind(L'\\');
    app.Path = slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash);
    std::wstring file = slash == std::wstring::npos ? path : path.substr(slash + 1);
    app.EXEName = file.substr(0, file.rfind(L'.'));
    app.Title = app.EXEName;
    return app;
}

}

Application& App()
{
    // Built on the first call and shared from then on, so a Title set through the reference also
    // shows in later message boxes.
    static Application app = MakeApplication();
    return app;
}

void DoEvents()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The quit message has been taken off the queue here, so it is posted again for the
            // outer message loop. Returning at once matters, as this loop would otherwise keep
            // fetching its own repost.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (TranslateShortcut(msg) || PreviewInput(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

int MsgBox(const std::wstring& prompt, UINT buttons, const std::wstring& title)
{
    return MessageBoxW(GetActiveWindow(), prompt.c_str(), (title.empty() ? App().Title : title).c_str(),
                       buttons);
}

}
