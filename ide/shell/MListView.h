// Helpers for the list-view controls the program's windows place, reached
// through the control's window: its extended list-view styles. The builder
// add-in links the same helpers.
#pragma once

#include "Control.h"

namespace velkast::shell {

// Extended list-view styles callers set.
enum LVStylesEx : long {
    LVS_EX_GRIDLINES_STYLE = 1,
    LVS_EX_CHECKBOXES_STYLE = 4,
    LVS_EX_FULLROWSELECT_STYLE = 32,
};

// Sets (NewVal) or clears the bits of NewStyle among the list view's extended
// styles, keeping the others; answers whether the list view took them.
bool LVSetStyleEx(const forms::Control& lv, long NewStyle, bool NewVal);

}
