// Driving the builder's dialogs by window messages in tests: clicks, typed
// texts, list selections and check boxes of check lists.
#pragma once

#include "Application.h"
#include "CheckListBox.h"
#include "Control.h"
#include "ListControls.h"

#include <commctrl.h>
#include <windows.h>

#include <string>

namespace cbuilder::win::testing {

// A click on a button, check box or option button, as the mouse gives it.
inline void Click(const velkast::forms::Control& control)
{
    SendMessageW(control.hWnd(), BM_CLICK, 0, 0);
    velkast::forms::DoEvents();
}

// Replaces a field's whole text.
inline void SetText(const velkast::forms::Control& field, const std::wstring& text)
{
    SendMessageW(field.hWnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    velkast::forms::DoEvents();
}

// Selects a row of a list box as the user's click does, which notifies the form.
inline void ChooseRow(const velkast::forms::ListBox& list, long row, WORD notification = LBN_SELCHANGE)
{
    SendMessageW(list.hWnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageW(GetParent(list.hWnd()), WM_COMMAND, MAKEWPARAM(list.ControlId(), notification),
                 reinterpret_cast<LPARAM>(list.hWnd()));
    velkast::forms::DoEvents();
}

// Ticks or clears the check box of a row of a check list, as a click on it does.
inline void TickRow(const velkast::forms::CheckListBox& list, long row, bool ticked)
{
    LVITEMW state{};
    state.stateMask = LVIS_STATEIMAGEMASK;
    state.state = INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1);
    SendMessageW(list.hWnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    velkast::forms::DoEvents();
}

} // namespace cbuilder::win::testing
