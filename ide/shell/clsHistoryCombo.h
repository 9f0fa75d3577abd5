// A combo box that remembers what was typed into it across runs, in the
// settings under the application title, a section of the caller's and the
// keys History_1, History_2, ...
#pragma once

#include "ListControls.h"

#include <string>

namespace velkast::shell {

class clsHistoryCombo {
public:
    // Binds to Combo and SectionKey and fills the box from the settings.
    void Init(forms::ComboBox& Combo, const std::wstring& SectionKey);
    // Records s as the newest entry and saves the newest ten.
    void AddItem(const std::wstring& s);

private:
    forms::ComboBox* combo_ = nullptr;
    std::wstring section_;
};

}
