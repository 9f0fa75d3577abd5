// The list controls: ListBox and ComboBox, with items, item data and the
// Click and DblClick events of a changed or chosen item.
#pragma once

#include "Control.h"

#include <functional>

namespace velkast::forms {

enum MultiSelectConstants { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

enum ComboBoxStyleConstants { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

class ListBox : public Control {
public:
    std::function<void()> Click;
    std::function<void()> DblClick;
    bool Sorted = false;  // set before the form loads
    MultiSelectConstants MultiSelect = vbMultiSelectNone;  // likewise

    // index -1 appends; answers the item's index.
    long AddItem(const std::wstring& item, long index = -1);
    void RemoveItem(long index);
    void Clear();
    long ListCount() const;
    std::wstring List(long index) const;
    // Replaces an item's text; it keeps its item data and its selection.
    void SetList(long index, const std::wstring& item);
    // The selected item; in a list with several selected, the item with the
    // focus. -1 for none.
    long ListIndex() const;
    // Selecting another item runs Click; in a list with several selected it
    // selects that item alone.
    void SetListIndex(long index);
    // Whether an item is selected (highlighted).
    bool Selected(long index) const;
    void SetSelected(long index, bool selected);
    LONG_PTR ItemData(long index) const;
    void SetItemData(long index, LONG_PTR data);
    std::wstring Text() const;
    // The item shown at the top of the list; setting it scrolls the list.
    long TopIndex() const;
    void SetTopIndex(long index);
    bool OnCommand(int code, int id) override;

protected:
    const wchar_t* WindowClass() const override { return L"LISTBOX"; }
    DWORD WindowStyle() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
};

class ComboBox : public Control {
public:
    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void()> GotFocus;
    ComboBoxStyleConstants Style = vbComboDropdown;  // set before the form loads
    bool Sorted = false;

    long AddItem(const std::wstring& item, long index = -1);
    void RemoveItem(long index);
    void Clear();
    long ListCount() const;
    std::wstring List(long index) const;
    long ListIndex() const;
    void SetListIndex(long index);
    LONG_PTR ItemData(long index) const;
    void SetItemData(long index, LONG_PTR data);
    std::wstring Text() const { return WindowText(); }
    void SetText(const std::wstring& text) { SetWindowTextValue(text); }
    // Selects length characters of the edit field from start (0-based).
    void SetSelection(long start, long length);
    bool OnCommand(int code, int id) override;

protected:
    const wchar_t* WindowClass() const override { return L"COMBOBOX"; }
    DWORD WindowStyle() const override;
    void AfterCreate() override;
};

}
