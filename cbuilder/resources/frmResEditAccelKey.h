// frmResEditAccelKey, "Press accelerator key": waits for one key press and
// gives it as an accelerator's key with the modifiers held. The keystrokes
// go to a text box that sits outside the dialog's visible area.
#pragma once

#include "ResEditDialog.h"

#include "LibraryState.h"

#include "Buttons.h"
#include "GdiObject.h"

#include <string>

namespace cbuilder::resources {

class frmResEditAccelKey : public ResEditDialog {
public:
    explicit frmResEditAccelKey(LibraryState& library);
    ~frmResEditAccelKey() override;

    velkast::forms::Label lblPrompt;
    velkast::forms::TextBox txtKey;
    velkast::forms::CommandButton cmdCancel;

    // The key pressed, as the script writes it, and the modifiers held.
    std::string Key;
    bool keyControl = false;
    bool keyShift = false;
    bool keyAlt = false;

    void InitDialog(const velkast::forms::Form& parent);

    void txtKey_KeyDown(int& KeyCode, int& Shift);
    void cmdCancel_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Keys pressed with Alt (and F10) reach the text box as system keys,
    // which the form's key events do not see.
    static LRESULT CALLBACK SystemKeys(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);

    LibraryState& library_;
    velkast::win32::UniqueGdiObject<HFONT> boldFont_;
};

} // namespace cbuilder::resources
