// Image: a plain area of the form that shows a mouse pointer of its own and
// keeps the mouse while a button is held on it, so that its MouseMove and
// MouseUp follow a drag that leaves it (a splitter handle is one). It shows
// its picture at the picture's size, or stretched over the whole image, and
// may have a thin border.
#pragma once

#include "Form.h"
#include "PictureBox.h"
#include "Screen.h"

namespace velkast::forms {

class Image : public PictureBox {
public:
    // The pointer over the image (vbDefault: the arrow).
    MousePointerConstants MousePointer = vbDefault;
    // The picture fills the image, whatever the two sizes.
    bool Stretch = false;
    // Set before the form loads: vbFixedSingle draws a line round the image.
    FormBorderStyleConstants BorderStyle = vbBSNone;

protected:
    DWORD WindowStyle() const override { return BorderStyle == vbFixedSingle ? WS_BORDER : 0; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawPicture(HDC dc) override;

private:
    bool ShowPointer() const;
};

}
