// The popup window: an owned, borderless, never activated tool window.
#include "PopupForm.h"

namespace velkast::forms {

PopupForm::PopupForm(std::wstring name) : Form(std::move(name), FormDesign{L"", 0, 0, 0, 0, vbBSNone, false, vbPixels})
{
}

HWND PopupForm::CreateFormWindow(DWORD style, DWORD exStyle, RECT place)
{
    // The popup styles are added to the ones asked for. WS_EX_NOACTIVATE also keeps a click on the
    // popup from activating it, which the SWP_NOACTIVATE calls below do not cover.
    return Form::CreateFormWindow(style, exStyle | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, place);
}

void PopupForm::SetOwnerWindow(HWND owner)
{
    owner_ = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (Loaded())
        SetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
}

void PopupForm::ShowWithoutActivation()
{
    Load();
    // An owner chosen before loading was only stored, since there was no window to give it to;
    // this second call passes it on.
    SetOwnerWindow(owner_);
    SetWindowPos(hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void PopupForm::MoveToScreen(POINT corner)
{
    Load();
    SetWindowPos(hWnd(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PopupForm::SetPixelSize(int width, int height)
{
    Load();
    SetWindowPos(hWnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}
