// The hidden drawing form the property grid paints on: borderless, pixel
// scale, loaded at start-up and sized to the whole screen, never shown. Its
// image is persistent: a memory bitmap of the screen's size that keeps what
// was drawn without any repaint, in Arial 8.25 pt on the system window colour.
#pragma once

#include "Form.h"
#include "GdiObject.h"

#include <memory>

namespace velkast::shell {

class frmDraw : public forms::Form {
public:
    frmDraw() : Form(L"frmDraw", forms::FormDesign{L"", 0, 0, 1000, 1000, forms::vbBSNone, false, forms::vbPixels, false}) {}
    ~frmDraw() override;

    void CoverScreen();

    // The device context of the persistent image; null before Load.
    HDC hDC() const { return image_ ? image_->dc.Get() : nullptr; }
    // Clears the whole image to the background colour.
    void Cls();
    COLORREF BackColor() const;

    // The loaded drawing form, if any.
    static frmDraw* Instance();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Image {
        win32::MemoryDeviceContext dc;
        win32::UniqueGdiObject<HBITMAP> bitmap;
        win32::UniqueGdiObject<HFONT> font;
        int width = 0;
        int height = 0;
        HGDIOBJ previousBitmap = nullptr;
        HGDIOBJ previousFont = nullptr;
        ~Image();
    };

    std::unique_ptr<Image> image_;
};

}
