// ListView over the system's list view window.
#include "ListView.h"

#include "CommonControls.h"
#include "Form.h"
#include "ImageList.h"
#include "Screen.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace velkast::forms {

namespace {

// Drives the system's list view while keeping a ListItem object for each row. The window holds
// texts, images and row order; items_ holds the objects in the order they were added. The two
// orders can differ, so a parameter unique to each item links them: IndexOf goes from object to
// row, CollectionIndexOfRow from row to object. Indexes passed in and out count from 1, while the
// window's rows count from 0. Notifications arrive in OnNotify, which finds the item for a row
// before calling its handler.
DWORD ViewStyle(ListViewConstants view)
{
    switch (view) {
    case lvwIcon:
        return LVS_ICON;
    case lvwSmallIcon:
        return LVS_SMALLICON;
    case lvwList:
        return LVS_LIST;
    default:
        return LVS_REPORT;
    }
}

}

long ListItem::Index() const
{
    // The row is looked up on each call, since sorting, inserting and removing rows all move it.
    return view_.IndexOf(*this);
}

std::wstring ListItem::SubItems(int column) const
{
    // The buffer holds 1023 characters and the terminating null; a longer text comes back cut off.
    wchar_t text[1024] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 1024;
    SendMessageW(view_.hWnd(), LVM_GETITEMTEXTW, static_cast<WPARAM>(Index() - 1), reinterpret_cast<LPARAM>(&item));
    return text;
}

void ListItem::SetSubItem(int column, const std::wstring& text)
{
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(view_.hWnd(), LVM_SETITEMTEXTW, static_cast<WPARAM>(Index() - 1), reinterpret_cast<LPARAM>(&item));
}

bool ListItem::Selected() const
{
    return SendMessageW(view_.hWnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(Index() - 1), LVIS_SELECTED) != 0;
}

void ListItem::SetSelected(bool selected)
{
    // The focus is set and cleared together with the selection, so keyboard movement continues
    // from the selected row.
    ListView_SetItemState(view_.hWnd(), static_cast<int>(Index() - 1), selected ? LVIS_SELECTED | LVIS_FOCUSED : 0,
                          LVIS_SELECTED | LVIS_FOCUSED);
}

void ListItem::EnsureVisible()
{
    // FALSE refuses a partly visible row, so the list scrolls until all of it shows.
    SendMessageW(view_.hWnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(Index() - 1), FALSE);
}

const wchar_t* ListView::WindowClass() const
{
    // The window class must be registered before a window of it can be created, and the name is
    // asked for just before that.
    EnsureCommonControls();
    return WC_LISTVIEWW;
}

DWORD ListView::WindowStyle() const
{
    return WS_TABSTOP | LVS_SHOWSELALWAYS | LVS_SINGLESEL | ViewStyle(view_);
}

void ListView::AfterCreate()
{
    AttachImageLists();
    ListView_SetExtendedListViewStyle(hWnd(), LVS_EX_FULLROWSELECT);
}

void ListView::Detach()
{
    // The ListItem objects go with the window's rows, so references to them end here. Resetting
    // columns_ makes AddColumn number from 0 again in a new window.
    items_.Clear();
    columns_ = 0;
    Control::Detach();
}

// An image list gets its system list with its first image, which may come
// after the view was made (pictures added as the items are), so the view
// takes its lists again as items arrive.
void ListView::AttachImageLists()
{
    if (!hWnd())
        return;
    const std::pair<ImageList*, int> lists[] = {{Icons, LVSIL_NORMAL}, {SmallIcons, LVSIL_SMALL}};
    for (const auto& [images, kind] : lists) {
        // Skips lists that have no system list yet and those already attached, so the call is
        // cheap enough to repeat for each item.
        if (images && images->Handle() && ListView_GetImageList(hWnd(), kind) != images->Handle())
            ListView_SetImageList(hWnd(), images->Handle(), kind);
    }
}

void ListView::SetView(ListViewConstants view)
{
    view_ = view;
    // Only the view bits of the style are replaced. Before the window exists, view_ alone is kept
    // and WindowStyle picks it up.
    if (hWnd())
        SetWindowLongW(hWnd(), GWL_STYLE, static_cast<LONG>((GetWindowLongW(hWnd(), GWL_STYLE) & ~LVS_TYPEMASK) | ViewStyle(view)));
}

void ListView::AddColumn(const std::wstring& text, double width)
{
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(text.c_str());
    column.cx = Screen::PixelsX(width);
    // A column's position is also its sub-item number: the first column shows sub-item 0, the
    // item's own text, and the third shows SubItems(2).
    column.iSubItem = columns_;
    Send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(columns_), reinterpret_cast<LPARAM>(&column));
    ++columns_;
}

double ListView::ColumnWidth(int column) const
{
    return Screen::TwipsX(static_cast<int>(Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column - 1))));
}

void ListView::SetColumnWidth(int column, double width)
{
    Send(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column - 1), MAKELPARAM(Screen::PixelsX(width), 0));
}

ListItem& ListView::AddItem(const std::wstring& key, const std::wstring& text, long icon, long smallIcon)
{
    return InsertItem(items_.Count() + 1, key, text, icon, smallIcon);
}

ListItem& ListView::InsertItem(long index, const std::wstring& key, const std::wstring& text, long icon,
                               long smallIcon)
{
    AttachImageLists();
    // Parameters are never reused, not even after Clear, so an old number cannot match a newer
    // item.
    const LPARAM param = nextParam_++;
    items_.Add(std::make_unique<ListItem>(*this, key, param), key);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.lParam = param;
    // The new item is already counted here. With three rows before, the count is 4, so index 9 is
    // clamped to 4 and lands at row 3, the end; index 0 is clamped to 1 and lands at row 0.
    item.iItem = static_cast<int>(std::clamp(index, 1L, items_.Count()) - 1);
    item.pszText = const_cast<wchar_t*>(text.c_str());
    // The current view decides which image number is used. Image lists count from 1 and the window
    // from 0, so image 3 is sent as 2.
    const long image = view_ == lvwIcon ? icon : smallIcon;
    item.iImage = image > 0 ? static_cast<int>(image - 1) : -1;
    Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // The object was added at the end of the collection whatever row it got, so the last one is
    // the new one.
    return *items_.Item(items_.Count());
}

long ListView::IndexOf(const ListItem& item) const
{
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = item.Param();
    // The search starts before the first row. A failed search answers -1, which the added 1 turns
    // into 0.
    return static_cast<long>(SendMessageW(hWnd(), LVM_FINDITEMW, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(&find))) + 1;
}

long ListView::CollectionIndexOfRow(int row)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (row >= 0 && Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) {
        // Items added as A, B and then C at row number 1 show as C, A, B. Row 0 then carries C's
        // parameter, which is found at collection index 3.
        for (long i = 1; i <= items_.Count(); ++i) {
            if (items_.Item(i)->Param() == item.lParam)
                return i;
        }
    }
    // No such row: index 0, for which the collection raises its own error.
    return 0;
}

ListItem& ListView::ItemAtRow(int row)
{
    return *items_.Item(CollectionIndexOfRow(row));
}

void ListView::RemoveItem(long index)
{
    // The collection index must be found while the row still exists, because the parameter is read
    // from it. For a row that does not exist, the collection's error comes before the window is
    // touched.
    items_.Remove(CollectionIndexOfRow(static_cast<int>(index - 1)));
    Send(LVM_DELETEITEM, static_cast<WPARAM>(index - 1));
}

void ListView::Clear()
{
    items_.Clear();
    // Only the rows go; the columns and columns_ stay.
    Send(LVM_DELETEALLITEMS);
}

ListItem* ListView::SelectedItem()
{
    // Starting at -1 searches from the first row; a negative answer means nothing is selected.
    const auto index = static_cast<long>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    return index >= 0 && index < items_.Count() ? &ItemAtRow(static_cast<int>(index)) : nullptr;
}

ListItem* ListView::HitTest(double X, double Y)
{
    if (!hWnd() || !Parent())
        return nullptr;
    LVHITTESTINFO hit{};
    // The point comes in the form's scale, so the parent form converts it to the pixels the window
    // expects.
    hit.pt = {Parent()->ScaleToPixelsX(X), Parent()->ScaleToPixelsY(Y)};
    const auto row = static_cast<int>(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return row >= 0 && (hit.flags & LVHT_ONITEM) ? &ItemAtRow(row) : nullptr;
}

bool ListView::OnNotify(NMHDR* header, LRESULT& result)
{
    result = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    switch (header->code) {
    case LVN_ITEMCHANGED:
        // The window also reports focus changes and deselection here. Moving the selection from
        // one row to another reports both rows, but only the one going from unselected to selected
        // runs ItemClick. A selection made by SetSelected is reported in the same way.
        if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
            !(change->uOldState & LVIS_SELECTED) && change->iItem >= 0 && change->iItem < items_.Count() && ItemClick)
            ItemClick(ItemAtRow(change->iItem));
        return true;
    case LVN_COLUMNCLICK:
        // The window numbers columns from 0, the handler from 1.
        if (ColumnClick)
            ColumnClick(change->iSubItem + 1);
        return true;
    case NM_DBLCLK:
        if (DblClick)
            DblClick();
        return true;
    default:
        return false;
    }
}

}
