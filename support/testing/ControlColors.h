// The colours a control's parent window hands it when it asks before
// drawing: an edit sends WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC while it is
// read-only or disabled, as does every static-like control.
#pragma once

#include <windows.h>

namespace velkast::testing {

struct ControlColors {
    // The colour of the brush answered; CLR_INVALID for none.
    COLORREF background = CLR_INVALID;
    // The text background the parent left in the device context.
    COLORREF textBackground = CLR_INVALID;
};

// Sends the control's colour message to its real parent with a memory
// device context, as the control itself does when it paints.
ControlColors AskParentForColors(HWND control);

}
