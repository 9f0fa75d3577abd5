// A picture box measured in pixels whatever its form's scale, with a device
// context of its own that stays valid as long as its window (for drawing
// outside a paint, and for handing to code that draws into it), its own
// background colour and mouse pointer, the mouse capture, and DblClick.
#pragma once

#include "PictureBox.h"

#include <functional>

namespace velkast::forms {

class PixelPictureBox : public PictureBox {
public:
    std::function<void()> DblClick;

    // A colour, or a system colour as 0x80000000 + its index (TranslateColor
    // gives the plain colour).
    long BackColor() const { return backColor_; }
    void SetBackColor(long color);
    // A system cursor (IDC_SIZEALL, IDC_SIZEWE...) shown over the box.
    void SetMousePointer(const wchar_t* cursor) { cursor_ = cursor; }

    // The window's own device context; null before the window exists.
    HDC hDC() const;
    // Inner size in pixels.
    long InnerWidth() const;
    long InnerHeight() const;

    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;

protected:
    const wchar_t* WindowClass() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillBackground(HDC dc, const RECT& area) const;

    long backColor_ = static_cast<long>(0x80000000 | COLOR_BTNFACE);
    const wchar_t* cursor_ = IDC_ARROW;
};

}
