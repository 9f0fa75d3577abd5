// The progress control's range and position.
#include "ProgressBar.h"

#include "CommonControls.h"
#include "RuntimeError.h"

#include <commctrl.h>

namespace velkast::forms {

const wchar_t* ProgressBar::WindowClass() const
{
    EnsureCommonControls();
    return PROGRESS_CLASSW;
}

void ProgressBar::AfterCreate()
{
    ApplyRange();
}

void ProgressBar::SetMin(long value)
{
    min_ = value;
    // The position follows a range that moves past it: with Value 0, SetMin(10) makes it 10.
    if (value_ < min_)
        value_ = min_;
    ApplyRange();
}

void ProgressBar::SetMax(long value)
{
    max_ = value;
    if (value_ > max_)
        value_ = max_;
    ApplyRange();
}

void ProgressBar::SetValue(long value)
{
    // The check uses the current range, so widen that first: with the default 0 to 100,
    // SetValue(150) raises the error unless SetMax(150) came before.
    if (value < min_ || value > max_)
        throw errors::RuntimeError(380, "Invalid property value");
    value_ = value;
    if (hWnd())
        Send(PBM_SETPOS, static_cast<WPARAM>(value_));
}

void ProgressBar::ApplyRange() const
{
    if (!hWnd())
        return;
    Send(PBM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
    // Sent after the range, because the control holds a position within the range it has at that
    // moment.
    Send(PBM_SETPOS, static_cast<WPARAM>(value_));
}

}
