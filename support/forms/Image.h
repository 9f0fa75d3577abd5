// Image: a plain area of the form that shows a mouse pointer of its own and
// keeps the mouse while a button is held on it, so that its MouseMove and
// MouseUp follow a drag that leaves it (a splitter handle is one).
#pragma once

#include "PictureBox.h"
#include "Screen.h"

namespace velkast::forms {

class Image : public PictureBox {
public:
    // The pointer over the image (vbDefault: the arrow).
    MousePointerConstants MousePointer = vbDefault;

protected:
    DWORD WindowStyle() const override { return 0; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool ShowPointer() const;
};

}
