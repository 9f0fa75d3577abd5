// The shift and button arguments of the stock key and mouse events, in the
// form Visual Basic hands them to event handlers.
#pragma once

#include <windows.h>

namespace velkast::activex {

// 1 Shift, 2 Ctrl, 4 Alt, as held now.
short ShiftState();
// 1 left, 2 right, 4 middle, from a mouse message's key flags.
short MouseButtons(WPARAM keys);
// The button a button-down or button-up message is about.
short ButtonOf(UINT message);

} // namespace velkast::activex
