// The property grid's table, drawing pass, scroll bar rule, hit test and
// navigation.
#include "GridModel.h"

#include "RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

namespace velkast::documents {

namespace {

// The text whose height sets the row height: tall capitals and descenders.
constexpr const wchar_t* kMeasureText = L"jJ8WgG";

// Runs one scroll bar step; a bar that refuses a value is left as it is.
template <typename Step>
void IgnoringErrors(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

}

long RoundHalfToEven(double value)
{
    // The default floating point rounding mode rounds halves to even.
    return static_cast<long>(std::nearbyint(value));
}

void GridModel::Attach(GridCanvas& canvas, GridPictureBox& pBox, GridScrollBar& scrollBar, long StartPos)
{
    // The canvas must be set before TextHeight, which measures through it. The grid keeps bare
    // pointers and Detach only clears them, so the three objects must outlive the attachment.
    canvas_ = &canvas;
    pBox_ = &pBox;
    scrollBar_ = &scrollBar;
    startPos_ = StartPos;
    rowHeight_ = TextHeight(kMeasureText) + 2;
    nameWidth_ = 0;
}

void GridModel::Detach()
{
    rows_.clear();
    canvas_ = nullptr;
    pBox_ = nullptr;
    scrollBar_ = nullptr;
}

void GridModel::Refresh()
{
    ClearForm();
    When_Resize();
}

const GridRow& GridModel::Row(long number) const
{
    if (!IsRowNumber(number))
        throw errors::RuntimeError(9, "Subscript out of range");
    return rows_[static_cast<size_t>(number - 1)];
}

GridRow& GridModel::RowAt(long number)
{
    // The cast is sound because this method runs only on a non-const grid; it shares Row's bounds
    // check and its error 9.
    return const_cast<GridRow&>(Row(number));
}

std::wstring GridModel::GetName(short Row) const
{
    return this->Row(Row).name;
}

std::wstring GridModel::GetValue(short Row) const
{
    return this->Row(Row).value;
}

bool GridModel::SelectedValueRect(long& Left, long& Top, long& right, long& bottom) const
{
    if (!IsRowNumber(selectedRow_))
        return false;
    // The out values are filled even when the answer is false because the row's place is negative.
    const GridRow& row = Row(selectedRow_);
    Left = row.valueX;
    right = CopyWidth();
    Top = row.rowY;
    bottom = Top + RowPitch();
    return Top >= 0;
}

void GridModel::SetRow(long RowNumber, const std::wstring& name, const std::wstring& value)
{
    if (!IsRowNumber(RowNumber))
        throw errors::RuntimeError(kInvalidRowNumber, "Invalid row number (" + std::to_string(RowNumber) + ")");
    GridRow& row = RowAt(RowNumber);
    row.name = name;
    row.value = value;
    // The row has no place until PaintForm draws it, so the hit test and the value editor cannot
    // use an old one.
    MarkOffScreen(row);
    // The name column only grows here; NewTable sets it back to 0, so a shorter name does not
    // narrow it.
    nameWidth_ = std::max(nameWidth_, RoundHalfToEven(canvas_->TextWidth(name)));
}

void GridModel::NewTable(long RowNumber)
{
    rows_.assign(static_cast<size_t>(std::max(RowNumber, 0L)), GridRow{});
    nameWidth_ = 0;
}

void GridModel::SetRows(long RowNumber)
{
    NewTable(RowNumber);
    // SetRows also hides the bar and drops the selection, while SetRows_Gently leaves both as they
    // were for a refill.
    scrollBar_->SetVisible(false);
    selectedRow_ = 0;
}

void GridModel::SetRows_Gently(long RowNumber)
{
    NewTable(RowNumber);
}

long GridModel::FirstDrawnRow() const
{
    // A hidden bar may still hold an old value, so it counts only while visible.
    return scrollBar_->Visible() ? scrollBar_->Value() : 1;
}

long GridModel::CopyWidth() const
{
    return pBox_->Width() - (scrollBar_->Visible() ? scrollBar_->Width() : 0);
}

void GridModel::When_MouseDown(long X, long Y)
{
    if (rows_.empty())
        return;
    long point = Y;
    // A press beyond either edge moves the list by one row and is then treated as a press on that
    // edge. Once the bar is at its end, the point stays outside.
    if (Y > pBox_->Height() && scrollBar_->Value() < scrollBar_->Max()) {
        scrollBar_->SetValue(scrollBar_->Value() + 1);
        point = pBox_->Height();
    } else if (Y < startPos_ && scrollBar_->Value() > 1) {
        scrollBar_->SetValue(scrollBar_->Value() - 1);
        point = startPos_;
    }
    // With a name width of 60, X 70 is still column 1 and 71 is column 2. The column is set even
    // if no row is hit.
    selectedCol_ = X < nameWidth_ + 11 ? 1 : 2;
    for (long number = FirstDrawnRow(); IsRowNumber(number); ++number) {
        const GridRow& row = Row(number);
        // Reaching a row placed above the drawing area ends the search with the selection
        // unchanged.
        if (row.rowY < startPos_)
            return;
        // Both edges count, so a point on the line shared by two rows selects the upper one, which
        // is tested first.
        if (row.rowY <= point && point <= row.rowY + RowPitch()) {
            SelectRow(number);
            return;
        }
    }
}

void GridModel::SelectRow(long newRow)
{
    // PaintForm does not clear the canvas, so the old row's highlight must be erased before the
    // selection moves. A row outside the drawing area needs no erasing.
    if (IsRowNumber(selectedRow_) && newRow != selectedRow_) {
        const GridRow& row = Row(selectedRow_);
        if (row.rowY >= startPos_)
            canvas_->EraseBox(0, row.rowY, pBox_->Width(), row.rowY + RowPitch());
    }
    selectedRow_ = newRow;
    PaintForm();
}

void GridModel::When_Paint()
{
    PaintForm();
}

void GridModel::When_Resize()
{
    // Height 300, start 20 and a row pitch of 20 give 14 rows. The bar shows once the count plus 3
    // exceeds that, so from 12 rows on.
    pageRows_ = RoundHalfToEven(static_cast<double>(pBox_->Height() - startPos_) / RowPitch());
    if (pageRows_ < TotalCount() + 3)
        ShowScrollBar();
    else
        HideScrollBar();
    ClearForm();
    PaintForm();
}

void GridModel::ShowScrollBar()
{
    GridScrollBar& bar = *scrollBar_;
    // The large change is only set as the bar appears.
    if (!bar.Visible()) {
        // Each step has its own guard, so a value the bar refuses does not stop the steps after
        // it.
        IgnoringErrors([&] { bar.SetMin(1); });
        IgnoringErrors([&] { bar.SetLargeChange(pageRows_); });
    }
    // With 30 rows and a page of 14 the maximum is 19: the last position draws rows 19 to 30 and
    // leaves room for two more.
    const long max = TotalCount() - pageRows_ + 3;
    IgnoringErrors([&] {
        if (bar.Max() != max)
            bar.SetMax(max);
    });
    IgnoringErrors([&] { bar.Move(pBox_->Width() - bar.Width(), startPos_, bar.Width(), pBox_->Height() - startPos_); });
    IgnoringErrors([&] {
        if (!bar.Visible())
            bar.SetVisible(true);
    });
}

void GridModel::HideScrollBar()
{
    IgnoringErrors([&] {
        if (scrollBar_->Visible()) {
            scrollBar_->SetVisible(false);
            pBox_->Clear();
        }
    });
}

void GridModel::When_ScrollChange()
{
    ClearForm();
    PaintForm();
}

void GridModel::When_FastPaint()
{
    // Only copies the canvas as last drawn; no row is drawn again.
    CopyImage(CopyWidth());
}

std::wstring GridModel::GetCurrentName() const
{
    return IsRowNumber(selectedRow_) ? Row(selectedRow_).name : std::wstring();
}

std::wstring GridModel::GetCurrentValue() const
{
    return IsRowNumber(selectedRow_) ? Row(selectedRow_).value : std::wstring();
}

void GridModel::SetValue(short nRow, const std::wstring& newValue)
{
    // Changes the table alone; the new text shows at the next PaintForm.
    RowAt(nRow).value = newValue;
}

void GridModel::SetSelectedCol(const std::wstring& newCol)
{
    wchar_t* end = nullptr;
    const long column = std::wcstol(newCol.c_str(), &end, 10);
    // An end pointer still at the start means that no number was read. Leading digits are enough,
    // so "2x" gives 2.
    if (newCol.empty() || end == newCol.c_str())
        throw errors::RuntimeError(13, "Type mismatch");
    selectedCol_ = column;
}

void GridModel::ClearForm()
{
    canvas_->Clear();
}

long GridModel::TextHeight(const std::wstring& text) const
{
    return RoundHalfToEven(canvas_->TextHeight(text));
}

void GridModel::MarkOffScreen(GridRow& row)
{
    row.valueX = kOffScreen;
    row.rowY = kOffScreen;
}

void GridModel::PaintForm()
{
    if (rows_.empty()) {
        CopyImage(pBox_->Width() - scrollBar_->Width());
        return;
    }
    const long first = FirstDrawnRow();
    // Rows scrolled out above are off screen too, so that no editor is laid
    // over the place they had before the scroll.
    for (long number = 1; number < first && IsRowNumber(number); ++number)
        MarkOffScreen(RowAt(number));
    long y = startPos_;
    for (long number = std::max(first, 1L); IsRowNumber(number); ++number) {
        GridRow& row = RowAt(number);
        // Only the row's top must lie above the bottom edge, so the last drawn row may be cut off.
        // Places are recorded here for the hit test, the editor and SelectDownTo.
        if (y < pBox_->Height()) {
            DrawRow(number, y);
            row.valueX = nameWidth_ + 10;
            row.rowY = y;
            y += RowPitch();
        } else {
            MarkOffScreen(row);
        }
    }
    if (y < pBox_->Height())
        canvas_->DrawLine(0, y, pBox_->Width(), y, kGridLineColour);
    canvas_->DrawLine(nameWidth_ + 5, startPos_, nameWidth_ + 5, y, kGridLineColour);
    CopyImage(CopyWidth());
}

void GridModel::DrawRow(long number, long y)
{
    const GridRow& row = Row(number);
    const bool selected = number == selectedRow_;
    // The fill must come before the name, or it would cover it. The highlight spans the name cell
    // only, so the text colour is restored before the value is printed.
    if (selected) {
        canvas_->FillBox(0, y, nameWidth_ + 4, y + RowPitch(), kHighlightColour);
        canvas_->SetTextColour(kHighlightTextColour);
    }
    canvas_->PrintText(0, y + 3, row.name);
    if (selected)
        canvas_->SetTextColour(kTextColour);
    canvas_->PrintText(nameWidth_ + 10, y + 3, row.value);
    canvas_->DrawLine(0, y, pBox_->Width(), y, kGridLineColour);
}

void GridModel::CopyImage(long width)
{
    // The strip above startPos_ is left out of the copy, so whatever the picture box shows there
    // stays.
    canvas_->CopyToPictureBox(0, startPos_, width, pBox_->Height() - startPos_);
}

void GridModel::SelectDownTo(long target)
{
    // A target above the first drawn row (the selected row was scrolled out
    // above) brings the list back to it first.
    if (scrollBar_->Visible() && target < scrollBar_->Value())
        scrollBar_->SetValue(target);
    for (;;) {
        // A valueX of 0 or more means the row was drawn by the last PaintForm. The loop relies on
        // each new bar value leading to a repaint through When_ScrollChange. If the target never
        // appears, it ends at the bar's maximum with the selection unchanged.
        if (Row(target).valueX >= 0) {
            SelectRow(target);
            return;
        }
        if (!scrollBar_->Visible() || scrollBar_->Value() >= scrollBar_->Max())
            return;
        scrollBar_->SetValue(scrollBar_->Value() + 1);
    }
}

void GridModel::SelectUpTo(long target)
{
    // Scrolls until the target is the first drawn row; a target already at or below that row needs
    // no scrolling.
    while (scrollBar_->Visible() && scrollBar_->Value() > 1 && scrollBar_->Value() > target)
        scrollBar_->SetValue(scrollBar_->Value() - 1);
    SelectRow(target);
}

void GridModel::GoDown()
{
    if (rows_.empty())
        return;
    // With no selection (0) this goes to row 1; on the last row it stays there.
    SelectDownTo(std::min(selectedRow_ + 1, TotalCount()));
}

void GridModel::GoUp()
{
    if (rows_.empty())
        return;
    SelectUpTo(std::max(selectedRow_ - 1, 1L));
}

void GridModel::GoStart()
{
    // The bar moves before the selection, so the PaintForm inside SelectRow already starts from
    // the new first row.
    if (scrollBar_->Visible())
        scrollBar_->SetValue(1);
    SelectRow(1);
}

void GridModel::GoEnd()
{
    if (scrollBar_->Visible())
        scrollBar_->SetValue(scrollBar_->Max());
    SelectRow(TotalCount());
}

void GridModel::PageDown()
{
    // Without a bar there is nothing to page through, so the selection jumps to the last row.
    if (!scrollBar_->Visible()) {
        GoEnd();
        return;
    }
    if (rows_.empty())
        return;
    // The step is two rows less than the large change: 14 takes row 5 to row 17. The empty check
    // above must stay, because clamp needs its upper bound to be at least 1.
    SelectDownTo(std::clamp(selectedRow_ + scrollBar_->LargeChange() - 2, 1L, TotalCount()));
}

void GridModel::PageUp()
{
    if (!scrollBar_->Visible()) {
        GoStart();
        return;
    }
    // Mirrors PageDown: a large change of 14 takes row 17 back to row 5, and row 1 is the floor.
    SelectUpTo(std::max(selectedRow_ - scrollBar_->LargeChange() + 2, 1L));
}

}
