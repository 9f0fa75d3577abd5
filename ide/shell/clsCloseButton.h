// The close button of a docking caption bar: its rectangle in the bar and
// its drawing as a caption's close box, normal or pushed.
#pragma once

#include "CaptionBarLayout.h"

#include <windows.h>

namespace velkast::shell {

class clsCloseButton : public CloseButtonRect {
public:
    clsCloseButton() = default;
    clsCloseButton(const CloseButtonRect& rect) : CloseButtonRect(rect) {}

    void Draw(HDC hdc, bool pressed) const
    {
        RECT place{Rect().left, Rect().top, Rect().right, Rect().bottom};
        DrawFrameControl(hdc, &place, DFC_CAPTION, DFCS_CAPTIONCLOSE | (pressed ? DFCS_PUSHED : 0));
    }
};

}
