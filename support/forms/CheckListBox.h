// CheckListBox: a list of texts with a check box in front of each entry (the
// list box style that shows check boxes), each entry carrying a number of
// the caller's. Entries are numbered from 0, as in a list box.
#pragma once

#include "Control.h"

#include <functional>

namespace velkast::forms {

class CheckListBox : public Control {
public:
    // An entry's check box changed, by the user or by SetChecked.
    std::function<void(long index)> ItemCheck;
    // Another entry became the current one.
    std::function<void()> Click;
    // Entries stand in alphabetical order; set before the form loads.
    bool Sorted = false;

    // Adds an entry, unchecked, at the end or in its sorted place; answers
    // its index.
    long AddItem(const std::wstring& item);
    void RemoveItem(long index);
    void Clear();
    long ListCount() const;
    std::wstring List(long index) const;
    bool Checked(long index) const;
    void SetChecked(long index, bool checked);
    LONG_PTR ItemData(long index) const;
    void SetItemData(long index, LONG_PTR data);
    // The current entry, -1 for none; setting it also selects and shows it.
    long ListIndex() const;
    void SetListIndex(long index);

    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void AfterCreate() override;
};

}
