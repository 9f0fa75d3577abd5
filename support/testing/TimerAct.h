// TimerAct: runs an act from this thread's message loop every 20 ms (also
// from the modal loop of a dialog the test itself opened) until the act
// answers that it is done, for instance once it found and answered the
// dialog. One at a time; it stops when the object goes.
#pragma once

#include <windows.h>

#include <functional>

namespace velkast::testing {

class TimerAct {
public:
    explicit TimerAct(std::function<bool()> act)
    {
        Act() = std::move(act);
        timer_ = SetTimer(nullptr, 0, 20, &Tick);
    }
    TimerAct(const TimerAct&) = delete;
    TimerAct& operator=(const TimerAct&) = delete;
    ~TimerAct()
    {
        KillTimer(nullptr, timer_);
        Act() = nullptr;
    }

private:
    static std::function<bool()>& Act()
    {
        static std::function<bool()> act;
        return act;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        // The act may open a loop of its own: it is taken out first.
        if (auto act = std::move(Act()); act && !act())
            Act() = std::move(act);
    }

    UINT_PTR timer_ = 0;
};

} // namespace velkast::testing
