// The panel controls of ctlOptionHelper as its line model sees them: each
// shows the value of its option when the line was read again.
#pragma once

#include "Bstr.h"
#include "Buttons.h"
#include "ListControls.h"
#include "OptionEntry.h"
#include "TextControls.h"

namespace cbuilder::controls {

class CheckBoxField : public OptionControl {
public:
    explicit CheckBoxField(velkast::forms::CheckBox& box) : box_(box) {}
    void ShowValue(const OptionEntry& option) override
    {
        box_.SetValue(option.valueNumber != 0 ? velkast::forms::vbChecked : velkast::forms::vbUnchecked);
    }

private:
    velkast::forms::CheckBox& box_;
};

class TextField : public OptionControl {
public:
    explicit TextField(velkast::forms::TextBox& field) : field_(field) {}
    void ShowValue(const OptionEntry& option) override { field_.SetText(velkast::com::WideFromAnsi(option.valueText)); }

private:
    velkast::forms::TextBox& field_;
};

class ComboBoxField : public OptionControl {
public:
    explicit ComboBoxField(velkast::forms::ComboBox& list) : list_(list) {}
    void ShowValue(const OptionEntry& option) override { list_.SetListIndex(option.valueNumber); }

private:
    velkast::forms::ComboBox& list_;
};

}
