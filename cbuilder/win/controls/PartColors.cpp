// The colours of a control's part.
#include "PartColors.h"

#include <olectl.h>

namespace cbuilder::controls {

namespace {

COLORREF Translated(OLE_COLOR color)
{
    // Turns a system colour into its present RGB value; a colour that cannot be translated becomes
    // black.
    COLORREF rgb = 0;
    return SUCCEEDED(OleTranslateColor(color, nullptr, &rgb)) ? rgb : 0;
}

}

void PartColors::SetBack(OLE_COLOR color)
{
    back_ = color;
    // The next Apply then makes a brush in the new colour.
    brush_.reset();
}

LRESULT PartColors::Apply(HDC dc)
{
    if (!brush_)
        brush_.reset(CreateSolidBrush(Translated(back_)));
    SetTextColor(dc, Translated(fore_));
    SetBkColor(dc, Translated(back_));
    // The brush stays owned by this object.
    return reinterpret_cast<LRESULT>(brush_.get());
}

}
