// The scroll bars' range, value and events from the bar's scroll messages.
#include "ScrollBar.h"

#include <algorithm>

namespace velkast::forms {

void ScrollBar::AfterCreate()
{
    ApplyRange();
}

void ScrollBar::ApplyRange()
{
    if (!hWnd())
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    // SIF_DISABLENOSCROLL greys the bar when there is nothing to scroll, where Windows would
    // otherwise hide it.
    info.fMask = SIF_RANGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = static_cast<int>(min_);
    info.nMax = static_cast<int>(std::max(min_, max_));
    info.nPos = static_cast<int>(value_);
    SetScrollInfo(hWnd(), SB_CTL, &info, TRUE);
}

void ScrollBar::SetMin(long value)
{
    min_ = value;
    ApplyRange();
    // Puts the old value through the new range: with Value 4, SetMin(10) moves it to 10 and runs
    // Change, while a value still inside the range runs nothing.
    SetValue(value_);
}

void ScrollBar::SetMax(long value)
{
    max_ = value;
    ApplyRange();
    SetValue(value_);
}

bool ScrollBar::MoveTo(long value)
{
    // std::clamp needs its lower bound not above its upper one, which std::max ensures: Min 10 and
    // Max 5 hold every value at 10.
    const long held = std::clamp(value, min_, std::max(min_, max_));
    if (held == value_)
        return false;
    value_ = held;
    if (hWnd())
        SetScrollPos(hWnd(), SB_CTL, static_cast<int>(held), TRUE);
    return true;
}

void ScrollBar::SetValue(long value)
{
    if (MoveTo(value) && Change)
        Change();
}

bool ScrollBar::OnScroll(int code)
{
    switch (code) {
    case SB_LINEUP: SetValue(value_ - SmallChange); break;
    case SB_LINEDOWN: SetValue(value_ + SmallChange); break;
    case SB_PAGEUP: SetValue(value_ - LargeChange); break;
    case SB_PAGEDOWN: SetValue(value_ + LargeChange); break;
    case SB_TOP: SetValue(min_); break;
    case SB_BOTTOM: SetValue(max_); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        // The thumb's position is read from the bar because the scroll message itself carries only
        // 16 bits of it.
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(hWnd(), SB_CTL, &info);
        if (code == SB_THUMBPOSITION) {
            SetValue(info.nTrackPos);
        } else if (MoveTo(info.nTrackPos) && Scroll) {
            Scroll();
        }
        break;
    }
    default:
        break;
    }
    return true;
}

}
