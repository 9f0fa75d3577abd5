// List-view, tab-strip and toolbar helpers.
#include "MListView.h"

#include "ErrorHandler.h"

#include <map>

namespace velkast::shell {

namespace {

// Drives list views, tab strips and toolbars through window messages, and sorts a list view by the
// dates, numbers or texts of one column. The sort functions first record column, type and window
// in one shared SortState, because the comparison callbacks receive just two item parameters and
// the order. Callbacks that read texts find the row by its item parameter, while LVSortC reads the
// values beforehand and looks them up by that parameter. Item parameters must therefore be unique
// within a list.
constexpr UINT kStateImageMask = 0xF000;
// The state image number sits in bits 12 to 15 of the item state: image 1, the empty box, is
// 0x1000 and image 2, the ticked box, is 0x2000.
constexpr UINT kUncheckedImage = 0x1000;
constexpr UINT kCheckedImage = 0x2000;

// One sort at a time runs inside the sort message, so one set of state serves.
struct SortState {
    int column = 0;
    long itemType = lvtText;
    HWND list = nullptr;
    SortScratch scratch;
    std::map<LPARAM, double> prepared;
};

SortState& Sorting()
{
    static SortState state;
    return state;
}

void StartSort(forms::ListView& lv, int Index, long ItemType, long SortOrder)
{
    lv.Sorted = false;
    lv.SortKey = Index;
    lv.SortOrder = SortOrder;
    SortState& state = Sorting();
    // Index is used as a subitem number, so 0 means the item's own text and 1 the first column
    // after it. This state must be set before the sort message goes out, since the callbacks read
    // it.
    state.column = Index;
    state.itemType = ItemType;
    state.list = lv.hWnd();
}

void SortWith(const forms::ListView& lv, long SortOrder, PFNLVCOMPARE compare)
{
    SendMessageW(lv.hWnd(), LVM_SORTITEMS, static_cast<WPARAM>(SortOrder), reinterpret_cast<LPARAM>(compare));
}

// The text of column `column` of the item with parameter lParam, read into
// a buffer of `length` characters.
std::wstring ItemText(HWND list, LPARAM lParam, int column, int length)
{
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = lParam;
    // The start value -1 makes the search begin at the first row.
    const auto row = SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find));
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = length;
    const auto copied = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    // The message answers the number of characters without the terminator, so the resize drops the
    // terminator and the unused rest. A buffer of 32 gives at most 31 characters.
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

// A comparison failing inside the list view's sort cannot unwind through it:
// the failure goes to the shared handler and the pair counts as equal.
template <typename Compare>
int Guarded(const wchar_t* name, Compare compare)
{
    try {
        return compare();
    } catch (...) {
        errors::HandleError(errors::DescribeException(std::current_exception()), {L"MListView", name, L""});
        return 0;
    }
}

}

bool LVSetStyleEx(const forms::Control& lv, long NewStyle, bool NewVal)
{
    const HWND list = lv.hWnd();
    if (!list)
        return false;
    DWORD styles = static_cast<DWORD>(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // The set message below has a zero mask and so replaces the whole set of extended styles,
    // which is why the current ones are read first. With styles 33 (32 and 1), clearing 1 sends 32
    // and setting 4 sends 37.
    styles = NewVal ? (styles | static_cast<DWORD>(NewStyle)) : (styles & ~static_cast<DWORD>(NewStyle));
    return SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(styles)) != 0;
}

long LVGetFirstVisible(const forms::Control& lv)
{
    return static_cast<long>(SendMessageW(lv.hWnd(), LVM_GETTOPINDEX, 0, 0));
}

bool LVEnsureVisible(const forms::Control& lv, long Index)
{
    return SendMessageW(lv.hWnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(Index), FALSE) != 0;
}

void LVSetColWidth(const forms::ListView& lv, long ColumnIndex, long style)
{
    if (lv.View() != forms::lvwReport || ColumnIndex < 1 || ColumnIndex > lv.ColumnCount())
        return;
    // The message counts columns from 0. The width travels in the low word, so -2 is sent as
    // 0xFFFE.
    SendMessageW(lv.hWnd(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(ColumnIndex - 1), MAKELPARAM(style, 0));
}

void LVSetAllColWidths(const forms::ListView& lv, long style)
{
    for (long column = 1; column <= lv.ColumnCount(); ++column)
        LVSetColWidth(lv, column, style);
}

std::optional<std::vector<int>> LVGetColOrder(const forms::ListView& lv)
{
    std::vector<int> cols(static_cast<std::size_t>(lv.ColumnCount()));
    // The count sent must match the array's size, as the control writes that many column numbers
    // into it.
    if (!SendMessageW(lv.hWnd(), LVM_GETCOLUMNORDERARRAY, cols.size(), reinterpret_cast<LPARAM>(cols.data())))
        return std::nullopt;
    return cols;
}

bool LVSetColOrder(const forms::ListView& lv, const std::vector<int>& cols)
{
    if (static_cast<int>(cols.size()) != lv.ColumnCount())
        return false;
    const bool set = SendMessageW(lv.hWnd(), LVM_SETCOLUMNORDERARRAY, cols.size(),
                                  reinterpret_cast<LPARAM>(cols.data())) != 0;
    // The whole list is repainted so that the cells follow the new order; this happens even when
    // the order was refused.
    InvalidateRect(lv.hWnd(), nullptr, TRUE);
    return set;
}

bool LVItemChecked(const forms::Control& lv, long Index)
{
    const auto state = SendMessageW(lv.hWnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(Index - 1), kStateImageMask);
    // An item without a state image, as in a list without check boxes, has 0 here and so counts as
    // ticked.
    return (static_cast<UINT>(state) & kStateImageMask) != kUncheckedImage;
}

bool LVSetItemCheck(const forms::Control& lv, long Index, bool Value)
{
    LVITEMW item{};
    item.mask = LVIF_STATE;
    item.iItem = static_cast<int>(Index - 1);
    item.stateMask = kStateImageMask;
    SendMessageW(lv.hWnd(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // Index 3 addresses row 2. The set message changes just the bits in stateMask, so ticking an
    // item leaves its selection and focus alone.
    item.state = (item.state & ~kStateImageMask) | (Value ? kCheckedImage : kUncheckedImage);
    item.stateMask = kStateImageMask;
    return SendMessageW(lv.hWnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(Index - 1), reinterpret_cast<LPARAM>(&item)) != 0;
}

void LVSortK(forms::ListView& lv, int Index, long ItemType, long SortOrder)
{
    StartSort(lv, Index, ItemType, SortOrder);
    if (ItemType == lvtDate)
        SortWith(lv, SortOrder, LVCompareDates);
    else if (ItemType == lvtNumber)
        SortWith(lv, SortOrder, LVCompareNumbers);
}

void LVSortC(forms::ListView& lv, int Index, long ItemType, long SortOrder)
{
    StartSort(lv, Index, ItemType, SortOrder);
    // Runs after StartSort and before the sort message: LVCompare sends no window messages and
    // relies wholly on these values.
    LVPrepareSortCollection(lv, Index, ItemType);
    SortWith(lv, SortOrder, LVCompare);
    // The values hold for this one sort; a later one prepares them afresh from the current texts.
    Sorting().prepared.clear();
}

void LVSortI(forms::ListView& lv, int Index, long ItemType, long SortOrder)
{
    StartSort(lv, Index, ItemType, SortOrder);
    SortWith(lv, SortOrder, LVCompareI);
}

int CALLBACK LVCompareDates(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder)
{
    // Both texts are read again from the window at each comparison, so a sort costs several
    // messages per pair. LVSortC avoids this by preparing the values.
    SortState& state = Sorting();
    return state.scratch.CompareDates(LVGetItemText(lParam1, state.list), LVGetItemText(lParam2, state.list),
                                      static_cast<long>(SortOrder));
}

int CALLBACK LVCompareNumbers(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder)
{
    SortState& state = Sorting();
    return state.scratch.CompareNumbers(LVGetItemText(lParam1, state.list), LVGetItemText(lParam2, state.list),
                                        static_cast<long>(SortOrder));
}

int CALLBACK LVCompare(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder)
{
    // A value missing from the prepared ones (a type that prepares none)
    // leaves the pair as it is.
    const auto& prepared = Sorting().prepared;
    // A prepared value of 0 is a real value, so absence is told by the lookup and not by the
    // number.
    const auto first = prepared.find(lParam1);
    const auto second = prepared.find(lParam2);
    if (first == prepared.end() || second == prepared.end())
        return 0;
    return CompareValues(first->second, second->second, static_cast<long>(SortOrder));
}

int CALLBACK LVCompareI(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder)
{
    const SortState& state = Sorting();
    return Guarded(L"LVCompareI", [&] {
        // Includes the terminator, so up to 1023 characters take part, against the short texts of
        // LVCompareDates and LVCompareNumbers.
        constexpr int kFullText = 1024;
        return CompareItemTexts(ItemText(state.list, lParam1, state.column, kFullText),
                                ItemText(state.list, lParam2, state.column, kFullText), state.itemType,
                                static_cast<long>(SortOrder));
    });
}

std::wstring LVGetItemText(LPARAM lParam, HWND hWnd)
{
    // The column comes from the most recent sort, not from the caller, so the answer has meaning
    // only once a sort function has set it.
    return ItemText(hWnd, lParam, Sorting().column, static_cast<int>(kSortTextLength + 1));
}

void LVPrepareSortCollection(const forms::ListView& lv, int SubItemIndex, long ItemType)
{
    auto& prepared = Sorting().prepared;
    prepared.clear();
    double previous = 0;
    const auto count = SendMessageW(lv.hWnd(), LVM_GETITEMCOUNT, 0, 0);
    for (int row = 0; row < count; ++row) {
        // Holds 255 characters and the terminator; a longer text is cut before conversion.
        wchar_t text[256] = {};
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.iSubItem = SubItemIndex;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(lv.hWnd(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // The value of the row before goes into each conversion, so rows must be read in order
        // from the top; the first row gets 0.
        const std::optional<double> value = PreparedSortValue(text, ItemType, previous);
        // Preparation ends at the first row without a value. If the third of five rows has none,
        // two values remain, and LVCompare answers 0 for any pair that includes one of the other
        // three.
        if (!value)
            return;
        previous = *value;
        // Keyed by the item parameter itself; of two items with the same parameter, the later
        // value would replace the earlier.
        prepared[item.lParam] = *value;
    }
}

void CreateBottomTabs(const forms::TabStrip& tb)
{
    const LONG_PTR style = GetWindowLongPtrW(tb.hWnd(), GWL_STYLE);
    // The other style bits are kept by or-ing into the current style.
    SetWindowLongPtrW(tb.hWnd(), GWL_STYLE, style | TCS_BOTTOM);
}

void CreateFlatTabs(const forms::TabStrip&)
{
}

void CreateFlatToolbar(const forms::Toolbar& tBar, bool fHorizontal, bool fWrapable)
{
    HWND toolbar = tBar.hWnd();
    wchar_t className[64] = {};
    GetClassNameW(toolbar, className, 64);
    // The control's window may be the toolbar itself or a window around it. In the second case its
    // direct children are searched, and without a toolbar among them nothing changes.
    if (lstrcmpiW(className, TOOLBARCLASSNAMEW) != 0)
        toolbar = FindWindowExW(toolbar, nullptr, TOOLBARCLASSNAMEW, nullptr);
    if (!toolbar)
        return;
    InvalidateRect(tBar.hWnd(), nullptr, TRUE);
    auto style = static_cast<DWORD>(SendMessageW(toolbar, TB_GETSTYLE, 0, 0));
    // Wrapping is turned on in every case, and a second style message at the end takes it off when
    // fWrapable is false. The list style is added but never removed, so fHorizontal false leaves
    // one already set.
    style |= TBSTYLE_FLAT | TBSTYLE_WRAPABLE;
    if (fHorizontal)
        style |= TBSTYLE_LIST;
    SendMessageW(toolbar, TB_SETSTYLE, 0, style);
    InvalidateRect(tBar.hWnd(), nullptr, TRUE);
    if (!fWrapable)
        SendMessageW(toolbar, TB_SETSTYLE, 0, style & ~static_cast<DWORD>(TBSTYLE_WRAPABLE));
}

void ImageListDrawIcon(HDC hdc, HIMAGELIST hIml, int iIconIndex, int lX, int lY, bool bSelected, bool bBlend25)
{
    // The two blend flags are or-ed independently, so a call may set both.
    UINT style = ILD_TRANSPARENT;
    if (bSelected)
        style |= ILD_BLEND50;
    if (bBlend25)
        style |= ILD_BLEND25;
    ImageList_Draw(hIml, iIconIndex, hdc, lX, lY, style);
}

void ImageListDrawIconDisabled(HDC hdc, HIMAGELIST hIml, int iIconIndex, int lX, int lY, int lSize)
{
    // The image list makes a new icon that belongs to this function, so it is destroyed after
    // drawing. Null, as for an index out of range, draws nothing.
    const HICON icon = ImageList_GetIcon(hIml, iIconIndex, ILD_NORMAL);
    if (!icon)
        return;
    DrawStateW(hdc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, lX, lY, lSize, lSize, DST_ICON | DSS_DISABLED);
    DestroyIcon(icon);
}

}
