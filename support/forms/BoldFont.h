// A control shown in the bold face of its own font.
#pragma once

#include "Control.h"
#include "GdiObject.h"

#include <windows.h>

namespace velkast::forms {

// Gives the control the bold face of the font it has (the GUI font when it
// has none); the caller keeps the answer while the control shows it.
inline win32::UniqueGdiObject<HFONT> ShowInBold(Control& control)
{
    LOGFONTW look{};
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control.hWnd(), WM_GETFONT, 0, 0));
    GetObjectW(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof look, &look);
    look.lfWeight = FW_BOLD;
    win32::UniqueGdiObject<HFONT> bold(CreateFontIndirectW(&look));
    SendMessageW(control.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(bold.get()), TRUE);
    return bold;
}

}
