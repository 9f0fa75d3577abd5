// The height of the list a drop-down combo box drops. The layouts give a
// combo box the height of its edit part, and the system takes whatever
// height a combo box is given beyond that part for its list: left so, the
// list would drop one pixel tall. A combo box kept by this drops a list of
// eight items (the most a drop-down usually shows) however it is placed;
// one that was given a taller list keeps it.
#pragma once

#include <windows.h>

namespace velkast::forms {

void KeepDropDownHeight(HWND combo);

}
