// A colour or a system colour as the plain colour drawn.
#include "TranslateColor.h"

namespace velkast::forms {

COLORREF TranslateColor(long color)
{
    const auto value = static_cast<unsigned long>(color);
    if (value & 0x80000000UL)
        return GetSysColor(static_cast<int>(value & 0xFF));
    return static_cast<COLORREF>(value & 0xFFFFFF);
}

}
