// A menu item's shortcut as written beside its caption ("Ctrl+S", "Shift+F2",
// "F4", "Del"), turned into the key of an accelerator table.
#pragma once

#include <windows.h>

#include <string>

namespace velkast::forms {

// The virtual key and modifiers of the text; false when it names no key.
bool ParseShortcut(const std::wstring& text, ACCEL& accel);

}
