// Timers on a form's window.
#include "Timer.h"

#include "Form.h"

namespace velkast::forms {

// Runs timers on the form's window under an id taken from the form's control ids. Create and both
// setters end in Apply, which starts or stops the system timer to match.
Timer::~Timer()
{
    if (parent_ && parent_->hWnd())
        KillTimer(parent_->hWnd(), static_cast<UINT_PTR>(id_));
}

void Timer::Create(Form& parent, const ControlLayout& layout)
{
    parent_ = &parent;
    name_ = layout.name;
    id_ = parent.NextControlId();
    parent.timers_[static_cast<UINT_PTR>(id_)] = this;
    Apply();
}

void Timer::SetInterval(unsigned milliseconds)
{
    interval_ = milliseconds;
    Apply();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Apply();
}

void Timer::Fire()
{
    if (enabled_ && interval_ > 0 && Elapsed)
        Elapsed();
}

void Timer::Apply()
{
    if (!parent_ || !parent_->hWnd())
        return;
    // Setting a timer under an id in use replaces it, so the wait starts afresh.
    if (enabled_ && interval_ > 0)
        SetTimer(parent_->hWnd(), static_cast<UINT_PTR>(id_), interval_, nullptr);
    else
        KillTimer(parent_->hWnd(), static_cast<UINT_PTR>(id_));
}

}
