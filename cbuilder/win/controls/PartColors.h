// PartColors: the text and background colours a part of a control is drawn
// in (system colours allowed), answered to the part's WM_CTLCOLOR... message.
#pragma once

#include "GdiObject.h"

#include <ocidl.h>

namespace cbuilder::controls {

class PartColors {
public:
    PartColors(OLE_COLOR fore, OLE_COLOR back) : fore_(fore), back_(back) {}

    OLE_COLOR Fore() const { return fore_; }
    OLE_COLOR Back() const { return back_; }
    void SetFore(OLE_COLOR color) { fore_ = color; }
    void SetBack(OLE_COLOR color);

    // Sets the colours into the part's device context; answers the brush
    // that paints its background.
    LRESULT Apply(HDC dc);

private:
    OLE_COLOR fore_;
    OLE_COLOR back_;
    velkast::win32::UniqueGdiObject<HBRUSH> brush_;
};

}
