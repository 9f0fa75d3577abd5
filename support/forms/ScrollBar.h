// HScrollBar and VScrollBar: a value between Min and Max that the arrows move
// by SmallChange, the trough by LargeChange and the thumb to where it is
// dropped. Scroll runs while the thumb is dragged; Change runs for every
// other new value, also one set by code. A Max below Min counts as Min.
#pragma once

#include "Control.h"

#include <functional>

namespace velkast::forms {

class ScrollBar : public Control {
public:
    std::function<void()> Change;
    std::function<void()> Scroll;

    long Min() const { return min_; }
    void SetMin(long value);
    long Max() const { return max_; }
    void SetMax(long value);
    long Value() const { return value_; }
    // Held within Min and Max; a new value runs Change.
    void SetValue(long value);
    long SmallChange = 1;
    long LargeChange = 1;

    bool OnScroll(int code) override;

protected:
    void AfterCreate() override;

private:
    void ApplyRange();
    // Moves to value (held within the range) and answers whether it changed.
    bool MoveTo(long value);

    long min_ = 0;
    long max_ = 32767;
    long value_ = 0;
};

class HScrollBar : public ScrollBar {
protected:
    const wchar_t* WindowClass() const override { return L"SCROLLBAR"; }
    DWORD WindowStyle() const override { return SBS_HORZ; }
};

class VScrollBar : public ScrollBar {
protected:
    const wchar_t* WindowClass() const override { return L"SCROLLBAR"; }
    DWORD WindowStyle() const override { return SBS_VERT; }
};

}
