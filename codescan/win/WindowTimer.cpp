// A Win32 timer that timed loading switches and paces.
#include "WindowTimer.h"

namespace codescan::win {

WindowTimer::~WindowTimer()
{
    SetEnabled(false);
}

void WindowTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    // Setting a running timer again restarts it with the new interval.
    if (enabled_)
        SetTimer(window_, id_, static_cast<UINT>(interval_), nullptr);
}

void WindowTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (enabled)
        SetTimer(window_, id_, static_cast<UINT>(interval_), nullptr);
    else
        KillTimer(window_, id_);
}

} // namespace codescan::win
