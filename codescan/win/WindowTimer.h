// The class tree's load timer as a Win32 timer of its window: each tick
// arrives as WM_TIMER with the timer's id.
#pragma once

#include <windows.h>

#include "clsTimedLoad.h"

namespace codescan::win {

class WindowTimer : public LoadTimer {
public:
    WindowTimer(HWND window, UINT_PTR id) : window_(window), id_(id) {}
    ~WindowTimer() override;
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    void SetInterval(int milliseconds) override;
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }
    int Interval() const { return interval_; }

private:
    HWND window_;
    UINT_PTR id_;
    int interval_ = clsTimedLoad::StartInterval;
    bool enabled_ = false;
};

} // namespace codescan::win
