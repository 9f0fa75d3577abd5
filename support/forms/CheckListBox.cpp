// CheckListBox over the system's list view with check boxes: one column
// without a header, as wide as the list.
#include "CheckListBox.h"

#include "CommonControls.h"

#include <commctrl.h>

namespace velkast::forms {

namespace {

// The state image of a list-view item: 1 unchecked, 2 checked.
constexpr UINT kUnchecked = 1, kChecked = 2;

}

const wchar_t* CheckListBox::WindowClass() const
{
    // Control::Create asks for the class name before it creates the window, so the class is
    // registered in time.
    EnsureCommonControls();
    return WC_LISTVIEWW;
}

DWORD CheckListBox::WindowStyle() const
{
    return WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
           (Sorted ? LVS_SORTASCENDING : 0);
}

void CheckListBox::AfterCreate()
{
    // Check boxes are an extended list-view style, which can only be set by message once the
    // window exists.
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
         LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    RECT area{};
    GetClientRect(hWnd(), &area);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    // Leaves room for a vertical scroll bar, so that its appearing does not call up a horizontal
    // one: a list 200 wide with a 17 wide bar gets a column of 183.
    column.cx = area.right - GetSystemMetrics(SM_CXVSCROLL);
    Send(LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

long CheckListBox::AddItem(const std::wstring& item)
{
    LVITEMW entry{};
    entry.mask = LVIF_TEXT | LVIF_PARAM;
    // Asks for the place after the last entry. A sorted list picks its own place instead, so the
    // index to use is the one the control returns. The entry's data starts as 0.
    entry.iItem = static_cast<int>(ListCount());
    entry.pszText = const_cast<wchar_t*>(item.c_str());
    return static_cast<long>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&entry)));
}

void CheckListBox::RemoveItem(long index)
{
    Send(LVM_DELETEITEM, static_cast<WPARAM>(index));
}

void CheckListBox::Clear()
{
    Send(LVM_DELETEALLITEMS);
}

long CheckListBox::ListCount() const
{
    return static_cast<long>(Send(LVM_GETITEMCOUNT));
}

std::wstring CheckListBox::List(long index) const
{
    // Longer texts are cut to 1023 characters and the closing null.
    wchar_t text[1024] = {};
    LVITEMW entry{};
    entry.iSubItem = 0;
    entry.pszText = text;
    entry.cchTextMax = 1024;
    Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry));
    return text;
}

bool CheckListBox::Checked(long index) const
{
    const auto state = static_cast<UINT>(Send(LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK));
    // The state image number stands in bits 12 to 15: a checked entry gives 0x2000, which shifts
    // down to 2, an unchecked one 0x1000, which gives 1.
    return (state >> 12) == kChecked;
}

void CheckListBox::SetChecked(long index, bool checked)
{
    LVITEMW entry{};
    // Limits the change to the check box, so selection and focus stay as they are. A real change
    // comes back through OnNotify and runs ItemCheck.
    entry.stateMask = LVIS_STATEIMAGEMASK;
    entry.state = INDEXTOSTATEIMAGEMASK(checked ? kChecked : kUnchecked);
    Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry));
}

LONG_PTR CheckListBox::ItemData(long index) const
{
    LVITEMW entry{};
    entry.mask = LVIF_PARAM;
    entry.iItem = static_cast<int>(index);
    Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&entry));
    // Still 0 from the initialisation when there is no such entry.
    return entry.lParam;
}

void CheckListBox::SetItemData(long index, LONG_PTR data)
{
    LVITEMW entry{};
    entry.mask = LVIF_PARAM;
    entry.iItem = static_cast<int>(index);
    entry.lParam = data;
    Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&entry));
}

long CheckListBox::ListIndex() const
{
    // The current entry is the focused one, whether selected or not; starting from -1 searches the
    // whole list.
    return static_cast<long>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void CheckListBox::SetListIndex(long index)
{
    LVITEMW entry{};
    entry.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    entry.state = LVIS_SELECTED | LVIS_FOCUSED;
    // Giving the entry the focus is reported to OnNotify, so Click runs here too unless the entry
    // was already the current one.
    Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry));
    Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
}

bool CheckListBox::OnNotify(NMHDR* header, LRESULT& result)
{
    if (header->code != LVN_ITEMCHANGED)
        return false;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Checking turns image 1 into 2, so the XOR leaves bits in the mask; a mere change of
    // selection leaves none. An old image of 0 means that a new entry is getting its first box,
    // which is no check by anyone, so ItemCheck is not run.
    if ((change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) &&
        (change->uOldState & LVIS_STATEIMAGEMASK) && ItemCheck)
        ItemCheck(change->iItem);
    // True only for the entry that gains the focus. Moving from one entry to another also reports
    // the one losing it, and Click would otherwise run twice.
    if ((change->uChanged & LVIF_STATE) && (change->uNewState & ~change->uOldState & LVIS_FOCUSED) && Click)
        Click();
    result = 0;
    return true;
}

}
