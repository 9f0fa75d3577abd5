// CTimer: the interval's rules over the timer table.
#include "CTimer.h"

#include "MTimer.h"

#include "RuntimeError.h"

namespace velkast::shell {

void CTimer::SetInterval(long value)
{
    if (value <= 0) {
        if (interval_ > 0) {
            interval_ = 0;
            TimerDestroy(*this);
        }
        return;
    }
    // Setting the running value again leaves the timer undisturbed. A change, say from 500 to 200,
    // destroys the old system timer first, and interval_ already holds 200 when TimerCreate gets
    // the object.
    if (value == interval_)
        return;
    if (interval_ != 0)
        TimerDestroy(*this);
    interval_ = value;
    if (!TimerCreate(*this))
        throw errors::RuntimeError(static_cast<long>(0x80040000) | 13652, "Can't create system timer");
}

void CTimer::PulseTimer()
{
    if (ThatTime)
        ThatTime();
}

}
