// ProgressBar: the common progress control, with its range (Min, Max) and
// position (Value); the settings made before the window exists are applied
// when it is made.
#pragma once

#include "Control.h"

namespace velkast::forms {

class ProgressBar : public Control {
public:
    long Min() const { return min_; }
    void SetMin(long value);
    long Max() const { return max_; }
    void SetMax(long value);
    long Value() const { return value_; }
    // A value outside Min to Max raises error 380.
    void SetValue(long value);

protected:
    const wchar_t* WindowClass() const override;
    void AfterCreate() override;

private:
    void ApplyRange() const;

    long min_ = 0;
    long max_ = 100;
    long value_ = 0;
};

}
