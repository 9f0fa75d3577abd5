// Keeping a combo box's dropped list tall enough whenever the combo box is sized.
#include "DropDownHeight.h"

#include <commctrl.h>

namespace velkast::forms {

namespace {

constexpr int kShownItems = 8;
constexpr UINT_PTR kSubclassId = 0x44444857;

int ListHeightWanted(HWND combo)
{
    const int item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    return kShownItems * item + 2 * GetSystemMetrics(SM_CYBORDER);
}

// The system keeps the window as tall as its edit part and takes the height
// it is given beyond that for the list.
void GiveListItsHeight(HWND combo)
{
    RECT dropped{};
    SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const int wanted = ListHeightWanted(combo);
    if (dropped.bottom - dropped.top >= wanted)
        return;
    RECT place{};
    GetWindowRect(combo, &place);
    SetWindowPos(combo, nullptr, 0, 0, place.right - place.left, place.bottom - place.top + wanted,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A move to the edit part's height (by the form, a composite or anyone)
// shrinks the list; once the combo box has handled its new size, the list
// gets its height back. The combo box sizes itself again inside the size it
// is given, and so does the height given back: those sizes pass by nested
// and are left alone.
LRESULT CALLBACK ComboProcedure(HWND combo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    static bool sizing = false;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(combo, ComboProcedure, kSubclassId);
    if (message != WM_SIZE || sizing)
        return DefSubclassProc(combo, message, wParam, lParam);
    sizing = true;
    const LRESULT result = DefSubclassProc(combo, message, wParam, lParam);
    GiveListItsHeight(combo);
    sizing = false;
    return result;
}

}

void KeepDropDownHeight(HWND combo)
{
    if (!combo || (GetWindowLongW(combo, GWL_STYLE) & 3) == CBS_SIMPLE)
        return;
    SetWindowSubclass(combo, ComboProcedure, kSubclassId, 0);
    GiveListItsHeight(combo);
}

}
