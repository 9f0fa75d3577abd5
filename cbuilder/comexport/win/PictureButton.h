// A push button that shows a picture instead of a caption, with its tool tip
// saying what it does.
#pragma once

#include "Buttons.h"
#include "GdiObject.h"

namespace cbuilder::comexport {

class PictureButton : public velkast::forms::CommandButton {
public:
    // Set before the form loads; the button keeps the picture.
    void SetPicture(velkast::win32::UniqueGdiObject<HBITMAP> picture) { picture_ = std::move(picture); }

protected:
    DWORD WindowStyle() const override { return CommandButton::WindowStyle() | BS_BITMAP; }
    void AfterCreate() override
    {
        Send(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture_.get()));
    }

private:
    velkast::win32::UniqueGdiObject<HBITMAP> picture_;
};

} // namespace cbuilder::comexport
