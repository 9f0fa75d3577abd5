// The Window menu's list of document windows, topmost first, rebuilt from
// the windows themselves; its first entry names the active child.
#pragma once

#include "Form.h"

namespace velkast::shell {

// With updateVisible the entries and the separator are also shown and
// hidden; without it only captions and tags are refreshed.
void CreateWindowMenu(bool updateVisible);
// The window that entry Index names, or null.
forms::Form* FindFormFromWindowMenu(int Index);
// Brings the window of entry Index to the top.
void WhenClickOnWindowMenu(int Index);

}
