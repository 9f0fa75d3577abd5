/*
 * Turns OLE colours into COLORREFs; when the system refuses one, its low 24 bits serve as RGB.
 */
#include "SurfaceLook.h"

#include <olectl.h>

namespace designpad::win {

COLORREF TranslateColor(std::int32_t oleColor)
{
    COLORREF color = 0;
    if (FAILED(OleTranslateColor(static_cast<OLE_COLOR>(oleColor), nullptr, &color)))
        return static_cast<COLORREF>(oleColor) & 0xFFFFFF;
    return color;
}

} // namespace designpad::win
