// A timer for code without a form: a system timer without a window whose
// ticks raise ThatTime. Setting Interval above 0 starts it, 0 stops it.
#pragma once

#include <functional>

namespace velkast::shell {

class CTimer {
public:
    CTimer() = default;
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    ~CTimer() { SetInterval(0); }

    std::function<void()> ThatTime;

    long Interval() const { return interval_; }
    // Raises RuntimeError 13652 (or-ed with 0x80040000) when no system timer
    // can be made, 13651 when the table of running timers is full; the timer
    // is stopped then.
    void SetInterval(long value);
    unsigned long long TimerID() const { return timerId_; }
    void SetTimerID(unsigned long long id) { timerId_ = id; }
    void PulseTimer();

private:
    long interval_ = 0;
    unsigned long long timerId_ = 0;
};

}
