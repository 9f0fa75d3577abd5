// Driving the Options dialog by window messages in tests: finding it once
// the View menu has opened it, clicking its buttons, typing into its fields,
// and choosing a colour in the colour dialog it opens.
#pragma once

#include "frmOptions.h"

#include "Application.h"
#include "OwnDialogs.h"
#include "SceneHold.h"

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace velkast::shell::testing {

// The loaded Options dialog; null when none is loaded.
inline frmOptions* LoadedOptions()
{
    for (forms::Form* form : forms::Forms()) {
        if (auto* options = dynamic_cast<frmOptions*>(form); options && options->Loaded())
            return options;
    }
    return nullptr;
}

// A click on a button, check box or option button, as the mouse gives it.
inline void Click(const forms::Control& control)
{
    SendMessageW(control.hWnd(), BM_CLICK, 0, 0);
    forms::DoEvents();
}

// Characters typed into a field, each passing the field's key filter first.
inline void Type(const forms::Control& field, const std::wstring& text)
{
    for (wchar_t character : text)
        PostMessageW(field.hWnd(), WM_CHAR, character, 1);
    forms::DoEvents();
}

// Replaces a field's whole text, as a paste over a selection would.
inline void SetText(const forms::Control& field, const std::wstring& text)
{
    SendMessageW(field.hWnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// A key pressed in the dialog with Ctrl (and Shift) held.
inline void PressWithCtrl(const forms::Control& focus, WORD key, bool shift)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = 0x80;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    PostMessageW(focus.hWnd(), WM_KEYDOWN, key, 1);
    forms::DoEvents();
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

using velkast::testing::HoldSceneOnScreen;

// Waits, from a thread of its own, for the colour dialog of this process,
// types the colour into its red, green and blue fields and presses OK.
class ColourChooser {
public:
    explicit ColourChooser(COLORREF colour) : thread_([this, colour] { Run(colour); }) {}
    ~ColourChooser()
    {
        stop_ = true;
        thread_.join();
    }
    ColourChooser(const ColourChooser&) = delete;
    ColourChooser& operator=(const ColourChooser&) = delete;

    bool Answered() const { return answered_; }

private:
    void Run(COLORREF colour)
    {
        // The dialog's red, green and blue fields.
        constexpr int kRed = 706, kGreen = 707, kBlue = 708;
        while (!stop_) {
            if (HWND dialog = velkast::testing::FindOwnBox(L"Color"); dialog && GetDlgItem(dialog, kBlue)) {
                for (const auto& [field, value] : {std::pair{kRed, GetRValue(colour)}, std::pair{kGreen, GetGValue(colour)},
                                                   std::pair{kBlue, GetBValue(colour)}}) {
                    const std::wstring text = std::to_wstring(value);
                    SendMessageW(GetDlgItem(dialog, field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
                }
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                answered_ = true;
                return;
            }
            Sleep(10);
        }
    }

    std::atomic<bool> stop_{false};
    std::atomic<bool> answered_{false};
    std::thread thread_;
};

}
