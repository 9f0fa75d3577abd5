// DriveListBox: a drop-down list of the machine's drives ("c: [SYSTEM]"), on
// the process's current drive at first, whose Change event runs when
// another drive is chosen, by the user or by the program.
#pragma once

#include "Control.h"

#include <functional>
#include <string>
#include <vector>

namespace velkast::forms {

class DriveListBox : public Control {
public:
    std::function<void()> Change;

    // The chosen entry's text, "" when none is chosen.
    std::wstring Drive() const;
    long ListCount() const { return static_cast<long>(entries_.size()); }
    std::wstring List(long index) const;
    long ListIndex() const;
    // Choosing another entry runs Change.
    void SetListIndex(long index);

    bool OnCommand(int code, int id) override;

protected:
    const wchar_t* WindowClass() const override { return L"COMBOBOX"; }
    DWORD WindowStyle() const override { return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST; }
    void AfterCreate() override;

private:
    std::vector<std::wstring> entries_;
};

}
