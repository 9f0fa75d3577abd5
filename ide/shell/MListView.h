// Helpers for the list-view, tab-strip and toolbar controls the program's
// windows place, reached through the control's window: extended styles,
// column widths and order, check boxes, the first visible item, sorting by
// dates, numbers or texts of a column, tabs at the bottom and the flat
// toolbar; and drawing an image-list icon normally, blended or greyed. The
// builder add-in links the same helpers.
#pragma once

#include "Control.h"
#include "ListSortRules.h"
#include "ListView.h"
#include "TabStrip.h"
#include "Toolbar.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

namespace velkast::shell {

// Extended list-view styles callers set.
enum LVStylesEx : long {
    LVS_EX_GRIDLINES_STYLE = 1,
    LVS_EX_CHECKBOXES_STYLE = 4,
    LVS_EX_FULLROWSELECT_STYLE = 32,
};

// Column widths: pixels, or one of the automatic sizes.
enum LVSCW_Styles : long { LVSCW_AUTOSIZE_STYLE = -1, LVSCW_AUTOSIZE_USEHEADER_STYLE = -2 };

// Sets (NewVal) or clears the bits of NewStyle among the list view's extended
// styles, keeping the others; answers whether the list view took them.
bool LVSetStyleEx(const forms::Control& lv, long NewStyle, bool NewVal);

// The 0-based index of the topmost visible item.
long LVGetFirstVisible(const forms::Control& lv);
// Scrolls item Index (0-based) wholly into view.
bool LVEnsureVisible(const forms::Control& lv, long Index);

// Column ColumnIndex (1-based) width, only in report view and for a column
// that exists.
void LVSetColWidth(const forms::ListView& lv, long ColumnIndex, long style);
void LVSetAllColWidths(const forms::ListView& lv, long style);

// The display order of the columns (0-based column numbers); nothing when
// the list view does not answer.
std::optional<std::vector<int>> LVGetColOrder(const forms::ListView& lv);
// Sets the order when cols names exactly as many columns as there are.
bool LVSetColOrder(const forms::ListView& lv, const std::vector<int>& cols);

// Item Index (1-based) counts as ticked unless its state image is the empty box.
bool LVItemChecked(const forms::Control& lv, long Index);
bool LVSetItemCheck(const forms::Control& lv, long Index, bool Value);

// Sorts by the sort column's texts read from the window at each comparison;
// an item type other than dates and numbers sets the control's sort settings
// and sorts nothing.
void LVSortK(forms::ListView& lv, int Index, long ItemType, long SortOrder);
// Sorts by values prepared once per item (dates or numbers).
void LVSortC(forms::ListView& lv, int Index, long ItemType, long SortOrder);
// Sorts by the texts of the items themselves, as dates, numbers or texts.
void LVSortI(forms::ListView& lv, int Index, long ItemType, long SortOrder);

// Comparisons handed to the list view (item parameters and the sort order).
int CALLBACK LVCompareDates(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder);
int CALLBACK LVCompareNumbers(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder);
int CALLBACK LVCompare(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder);
int CALLBACK LVCompareI(LPARAM lParam1, LPARAM lParam2, LPARAM SortOrder);

// The sort column's text of the item with parameter lParam, its first 31
// characters as a 32-character buffer holds them.
std::wstring LVGetItemText(LPARAM lParam, HWND hWnd);

// The values LVSortC compares, under "k" and the item parameter.
void LVPrepareSortCollection(const forms::ListView& lv, int SubItemIndex, long ItemType);

// Tabs at the bottom of the strip.
void CreateBottomTabs(const forms::TabStrip& tb);
// Leaves the tab strip's look as it is.
void CreateFlatTabs(const forms::TabStrip& tb);
// A flat toolbar, text beside the images when fHorizontal, wrapping when fWrapable.
void CreateFlatToolbar(const forms::Toolbar& tBar, bool fHorizontal, bool fWrapable);

// Image iIconIndex of hIml at (lX, lY), transparent; blended for a selected
// item (bSelected) or at a quarter (bBlend25).
void ImageListDrawIcon(HDC hdc, HIMAGELIST hIml, int iIconIndex, int lX, int lY, bool bSelected = false,
                       bool bBlend25 = false);
// The image greyed, lSize x lSize pixels.
void ImageListDrawIconDisabled(HDC hdc, HIMAGELIST hIml, int iIconIndex, int lX, int lY, int lSize);

}
