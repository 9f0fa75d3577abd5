// The hidden drawing form the property grid paints on: borderless, pixel
// scale, loaded at start-up and sized to the whole screen, never shown.
#pragma once

#include "Form.h"

namespace velkast::shell {

class frmDraw : public forms::Form {
public:
    frmDraw() : Form(L"frmDraw", forms::FormDesign{L"", 0, 0, 1000, 1000, forms::vbBSNone, false, forms::vbPixels}) {}

    void CoverScreen() { MoveWindow(hWnd(), 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), FALSE); }
};

}
