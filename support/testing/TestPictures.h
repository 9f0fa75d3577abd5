// Picture objects for tests that hand a control a picture.
#pragma once

#include "ComPtr.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

namespace velkast::testing {

// A picture of a width x height 24-bit bitmap filled with one colour, owned
// by the picture object: a form every picture object saves and loads back.
com::ComPtr<IPictureDisp> MakeBitmapPicture(int width, int height, COLORREF fill = RGB(0, 0, 0));

} // namespace velkast::testing
