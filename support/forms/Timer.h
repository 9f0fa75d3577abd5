// A timer on a form: while enabled, Elapsed runs every Interval milliseconds.
#pragma once

#include "Control.h"

#include <functional>

namespace velkast::forms {

// Holds an interval and an enabled flag, and calls Elapsed from Fire while both allow it.
class Timer : public Control {
public:
    ~Timer() override;

    std::function<void()> Elapsed;

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    void Fire();

protected:
    void Create(Form& parent, const ControlLayout& layout) override;
    const wchar_t* WindowClass() const override { return L""; }

private:
    void Apply();

    unsigned interval_ = 0;
    // Enabled from the start, yet with interval 0 nothing runs until SetInterval gives a positive
    // one.
    bool enabled_ = true;
};

}
