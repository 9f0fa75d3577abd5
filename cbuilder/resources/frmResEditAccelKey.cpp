// The "Press accelerator key" dialog.
#include "frmResEditAccelKey.h"

#include "AcceleratorKeyCapture.h"
#include "DialogHandler.h"

#include "InputPreview.h"

#include <commctrl.h>

namespace cbuilder::resources {

namespace {

// Captures one key press, with its modifiers, and closes the dialog as soon as a usable key
// arrives. The keys go to a text box placed out of sight, which gets the focus on activation.
// Ordinary keys come through the box's KeyDown event and Alt combinations through a window
// subclass; both end in txtKey_KeyDown, which fills the result fields before it confirms.
constexpr UINT_PTR kSystemKeyWatch = 1;

} // namespace

frmResEditAccelKey::frmResEditAccelKey(LibraryState& library)
    : ResEditDialog(L"frmResEditAccelKey",
                    velkast::forms::FormDesign{L"Press accelerator key", 0, 0, 4695, 1755,
                                               velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips, false}),
      library_(library)
{
    cmdCancel.Cancel = true;
    txtKey.KeyDown = [this](int& KeyCode, int& Shift) { txtKey_KeyDown(KeyCode, Shift); };
    // Characters and key releases are not wanted: the box shows only what
    // the key-down wrote.
    txtKey.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    txtKey.KeyUp = [](int& KeyCode, int&) { KeyCode = 0; };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

frmResEditAccelKey::~frmResEditAccelKey()
{
    // The prompt's window goes before the font it is drawn in.
    if (Loaded())
        Unload();
}

std::vector<velkast::forms::ControlLayout> frmResEditAccelKey::Layout()
{
    // The text box spans -3000 to -1785, left of the visible area, yet it can still hold the focus
    // and receive keys.
    return {{&lblPrompt, L"lblPrompt", L"Press a key to be used as the accelerator", 240, 240, 4095, 255},
            {&txtKey, L"txtKey", L"", -3000, 240, 1215, 285},
            {&cmdCancel, L"cmdCancel", L"Cancel", 1680, 720, 1155, 375}};
}

void frmResEditAccelKey::Form_Load()
{
    LOGFONTW bold{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof bold, &bold);
    bold.lfWeight = FW_BOLD;
    // WM_SETFONT does not hand over the font, so boldFont_ must keep it alive as long as the
    // prompt's window uses it.
    boldFont_.reset(CreateFontIndirectW(&bold));
    SendMessageW(lblPrompt.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_.get()), TRUE);
    // The window keeps a bare pointer to this object, so it must be gone before the object is; the
    // destructor sees to that.
    SetWindowSubclass(txtKey.hWnd(), SystemKeys, kSystemKeyWatch, reinterpret_cast<DWORD_PTR>(this));
}

void frmResEditAccelKey::InitDialog(const velkast::forms::Form& parent)
{
    PrepareOver(parent);
}

void frmResEditAccelKey::Form_Activate()
{
    txtKey.SetFocus();
}

void frmResEditAccelKey::txtKey_KeyDown(int& KeyCode, int& Shift)
{
    // Cleared before the capture, so a refused key cannot leave an earlier result behind.
    keyControl = keyShift = keyAlt = false;
    Key.clear();
    if (KeyCode == 0) {
        txtKey.SetText(L"");
        return;
    }
    const KeyNameTable keyNames = [this](std::uint32_t id) { return library_.os->LoadStringResource(id); };
    const std::optional<CapturedAcceleratorKey> captured = CaptureAcceleratorKey(KeyCode, Shift, keyNames);
    // The key was not accepted: the dialog stays open for another press.
    if (!captured)
        return;
    Key = captured->Key;
    keyControl = captured->keyControl;
    keyShift = captured->keyShift;
    keyAlt = captured->keyAlt;
    txtKey.SetText(win::Wide(captured->display));
    // Reports the key as used up through the caller's variable.
    KeyCode = 0;
    Confirm();
}

void frmResEditAccelKey::cmdCancel_Click()
{
    Dismiss();
}

LRESULT CALLBACK frmResEditAccelKey::SystemKeys(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                UINT_PTR, DWORD_PTR data)
{
    switch (message) {
    // Windows sends this message instead of WM_KEYDOWN while Alt is held, and for F10. Returning 0
    // keeps it from the default handling, which would open a menu or, on Alt+F4, close the window.
    case WM_SYSKEYDOWN: {
        int keyCode = static_cast<int>(wParam);
        int shift = velkast::forms::ShiftState();
        reinterpret_cast<frmResEditAccelKey*>(data)->txtKey_KeyDown(keyCode, shift);
        return 0;
    }
    // Swallowed as well, because the default handling of a released Alt activates the menu and
    // that of an Alt character looks for a mnemonic.
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return 0;
    case WM_NCDESTROY:
        // A subclass must be removed before its window is gone, using the same procedure and id as
        // when it was set. The message still goes on to the other handlers.
        RemoveWindowSubclass(hwnd, SystemKeys, kSystemKeyWatch);
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace cbuilder::resources
