// ListBox and ComboBox over the system's list and combo box windows.
#include "ListControls.h"

#include "DropDownHeight.h"

namespace velkast::forms {

namespace {

// Wraps the system's list box and combo box windows, which hold the items, item data and selection
// themselves; the classes keep only settings and handlers. Methods translate to window messages,
// and OnCommand turns the windows' notifications back into Click, DblClick, Change and GotFocus.
// Setting the selection by message sends no notification, so SetListIndex runs Click itself.
// ItemText serves both classes: it asks for the length, reads into a buffer with room for the
// terminating null, then trims that null off. A negative length, the answer for a bad index, gives
// an empty text.
std::wstring ItemText(HWND window, UINT lengthMessage, UINT textMessage, long index)
{
    const LRESULT length = SendMessageW(window, lengthMessage, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(window, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

}

DWORD ListBox::WindowStyle() const
{
    const DWORD selection = MultiSelect == vbMultiSelectExtended ? LBS_EXTENDEDSEL
                          : MultiSelect == vbMultiSelectSimple   ? LBS_MULTIPLESEL
                                                                 : 0;
    // LBS_NOTIFY is what makes the window report selection changes and double clicks to OnCommand.
    // LBS_NOINTEGRALHEIGHT keeps the height as set instead of shrinking it to whole rows.
    return WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | (Sorted ? LBS_SORT : 0) | selection;
}

long ListBox::AddItem(const std::wstring& item, long index)
{
    // The add message honours LBS_SORT, while the insert message puts the item exactly at index
    // even in a sorted list. The window's answer is the row the item really got, or a negative
    // error code.
    const UINT message = index < 0 ? LB_ADDSTRING : LB_INSERTSTRING;
    return static_cast<long>(Send(message, index < 0 ? 0 : static_cast<WPARAM>(index),
                                  reinterpret_cast<LPARAM>(item.c_str())));
}

void ListBox::RemoveItem(long index) { Send(LB_DELETESTRING, static_cast<WPARAM>(index)); }
void ListBox::Clear() { Send(LB_RESETCONTENT); }
long ListBox::ListCount() const { return static_cast<long>(Send(LB_GETCOUNT)); }
std::wstring ListBox::List(long index) const { return ItemText(hWnd(), LB_GETTEXTLEN, LB_GETTEXT, index); }
long ListBox::ListIndex() const
{
    // A multiple selection has no single current item, so the caret row stands in for it. The
    // count is checked first so that an empty list answers -1.
    if (MultiSelect == vbMultiSelectNone)
        return static_cast<long>(Send(LB_GETCURSEL));
    return ListCount() > 0 ? static_cast<long>(Send(LB_GETCARETINDEX)) : -1;
}

void ListBox::SetList(long index, const std::wstring& item)
{
    if (index < 0 || index >= ListCount())
        return;
    // The list box has no message to replace a text, so the item is removed and added again. Its
    // data and selection would go with the old row and are saved first.
    const LONG_PTR data = ItemData(index);
    const bool selected = Selected(index);
    RemoveItem(index);
    // In a sorted list the new text may belong elsewhere, so -1 lets the window choose the place.
    // Changing "Apple" at row 0 to "Pear" in a list that also holds "Fig" gives row 1, and the
    // data and selection are restored there.
    const long row = AddItem(item, Sorted ? -1 : index);
    SetItemData(row, data);
    if (selected)
        SetSelected(row, true);
}
LONG_PTR ListBox::ItemData(long index) const { return Send(LB_GETITEMDATA, static_cast<WPARAM>(index)); }
void ListBox::SetItemData(long index, LONG_PTR data) { Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data); }
std::wstring ListBox::Text() const { return ListIndex() < 0 ? std::wstring{} : List(ListIndex()); }

void ListBox::SetListIndex(long index)
{
    if (MultiSelect != vbMultiSelectNone) {
        // An index of -1 in LB_SETSEL means every item, so the whole selection is dropped before
        // the one item is selected. The caret is moved as well, because ListIndex reads it in this
        // mode.
        Send(LB_SETSEL, FALSE, -1);
        if (index >= 0) {
            Send(LB_SETSEL, TRUE, index);
            Send(LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
        }
    } else {
        // Setting the index already current does nothing here and runs no Click; the multiple
        // selection branch has no such check.
        if (index == ListIndex())
            return;
        Send(LB_SETCURSEL, static_cast<WPARAM>(index));
    }
    if (Click)
        Click();
}

bool ListBox::Selected(long index) const
{
    // LB_GETSEL is positive for a selected item, 0 for an unselected one and negative for a bad
    // index, which therefore counts as not selected.
    return Send(LB_GETSEL, static_cast<WPARAM>(index)) > 0;
}

void ListBox::SetSelected(long index, bool selected)
{
    // LB_SETSEL works only in multiple selection lists; a single selection list takes
    // LB_SETCURSEL, where -1 clears the selection. Neither path runs Click.
    if (MultiSelect != vbMultiSelectNone)
        Send(LB_SETSEL, selected ? TRUE : FALSE, index);
    else
        Send(LB_SETCURSEL, selected ? static_cast<WPARAM>(index) : static_cast<WPARAM>(-1));
}

bool ListBox::OnCommand(int code, int)
{
    if (code == LBN_SELCHANGE && Click)
        Click();
    else if (code == LBN_DBLCLK && DblClick)
        DblClick();
    // The notification counts as handled even when no handler is set.
    return code == LBN_SELCHANGE || code == LBN_DBLCLK;
}

long ListBox::TopIndex() const { return static_cast<long>(Send(LB_GETTOPINDEX)); }
void ListBox::SetTopIndex(long index) { Send(LB_SETTOPINDEX, static_cast<WPARAM>(index)); }

DWORD ComboBox::WindowStyle() const
{
    // The style is read when the window is created, so Style and Sorted have to be set before
    // then.
    const DWORD kind = Style == vbComboSimple ? CBS_SIMPLE
                     : Style == vbComboDropdownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
    return WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | kind | (Sorted ? CBS_SORT : 0);
}

void ComboBox::AfterCreate()
{
    KeepDropDownHeight(hWnd());
}

long ComboBox::AddItem(const std::wstring& item, long index)
{
    // As in the list box, only the add message sorts; an explicit index is taken literally.
    const UINT message = index < 0 ? CB_ADDSTRING : CB_INSERTSTRING;
    return static_cast<long>(Send(message, index < 0 ? 0 : static_cast<WPARAM>(index),
                                  reinterpret_cast<LPARAM>(item.c_str())));
}

void ComboBox::RemoveItem(long index) { Send(CB_DELETESTRING, static_cast<WPARAM>(index)); }
void ComboBox::Clear() { Send(CB_RESETCONTENT); }
long ComboBox::ListCount() const { return static_cast<long>(Send(CB_GETCOUNT)); }
std::wstring ComboBox::List(long index) const { return ItemText(hWnd(), CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }
long ComboBox::ListIndex() const { return static_cast<long>(Send(CB_GETCURSEL)); }
LONG_PTR ComboBox::ItemData(long index) const { return Send(CB_GETITEMDATA, static_cast<WPARAM>(index)); }
void ComboBox::SetItemData(long index, LONG_PTR data) { Send(CB_SETITEMDATA, static_cast<WPARAM>(index), data); }

void ComboBox::SetListIndex(long index)
{
    if (index == ListIndex())
        return;
    // CB_SETCURSEL sends no CBN_SELCHANGE, so Click is run by hand, and only when the index really
    // changes.
    Send(CB_SETCURSEL, static_cast<WPARAM>(index));
    if (Click)
        Click();
}

void ComboBox::SetSelection(long start, long length)
{
    // The message wants start and end positions packed in 16 bits each, not a length: start 2 and
    // length 3 become 2 and 5, selecting the characters at 2, 3 and 4.
    SendMessageW(hWnd(), CB_SETEDITSEL, 0, MAKELPARAM(start, start + length));
}

bool ComboBox::OnCommand(int code, int)
{
    if (code == CBN_SELCHANGE && Click)
        Click();
    else if (code == CBN_EDITCHANGE && Change)
        Change();
    else if (code == CBN_SETFOCUS && GotFocus)
        GotFocus();
    return code == CBN_SELCHANGE || code == CBN_EDITCHANGE || code == CBN_SETFOCUS;
}

}
