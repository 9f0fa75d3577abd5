// The link box: label colours and the hand pointer over its links.
#include "LinkBox.h"

#include <algorithm>

namespace velkast::shell {

// Answers the colour and cursor messages that reach the box for its child labels, and passes other
// messages to PictureBox.
LRESULT LinkBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLORSTATIC && LabelColour) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, LabelColour(reinterpret_cast<HWND>(lParam)));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    // wParam is the window under the pointer; answering TRUE ends the cursor processing, so the
    // hand stays.
    if (message == WM_SETCURSOR && std::find(Links.begin(), Links.end(), reinterpret_cast<HWND>(wParam)) != Links.end()) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return PictureBox::WindowProc(message, wParam, lParam);
}

}
