// Keyboard and mouse input seen by forms and controls before the control's
// window gets it: KeyPreview, and the controls' key and mouse events.
#pragma once

#include <windows.h>

namespace velkast::forms {

enum MouseButtonConstants { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The Shift, Ctrl and Alt keys held now, as event handlers are told.
int ShiftState();

// Raises the events that msg means for a control of a loaded form; true when
// a handler swallowed the key, so the message must not be dispatched.
bool PreviewInput(const MSG& msg);

// A key that is the shortcut of a menu item of the top-level form the
// message's window belongs to chooses that item when the item is enabled;
// true when it did, so neither key events nor the window see the key. A shortcut of a
// disabled item goes on to the window as a plain key.
bool TranslateShortcut(const MSG& msg);

}
