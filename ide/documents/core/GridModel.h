// The property grid's rows and rules: a name column and a value column, one
// selected row and column, the rows' places from the last drawing pass, the
// scroll bar's range, the hit test and keyboard navigation. It draws through
// the canvas it is given and owns no window; clsGrid attaches it to the
// property window's picture box, scroll bar and the hidden drawing form.
#pragma once

#include "GridSurfaces.h"

#include <string>
#include <vector>

namespace velkast::documents {

struct GridRow {
    std::wstring name;
    std::wstring value;
    long valueX = 0;  // where the value was last drawn; kOffScreen when not on screen
    long rowY = 0;    // the top of the row when last drawn; kOffScreen when not on screen
};

class GridModel {
public:
    // The place a row has while it is not on screen.
    static constexpr long kOffScreen = -1000;
    // The error SetRow raises for a row number outside the table.
    static constexpr long kInvalidRowNumber = 8001;

    static constexpr GridColour kGridLineColour = GridRgb(128, 128, 128);
    static constexpr GridColour kHighlightColour = GridRgb(0, 0, 128);
    static constexpr GridColour kHighlightTextColour = GridRgb(255, 255, 255);
    static constexpr GridColour kTextColour = GridRgb(0, 0, 0);

    GridModel() = default;
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;
    ~GridModel() = default;

    // Keeps the three surfaces and the start, measures the row height.
    void Attach(GridCanvas& canvas, GridPictureBox& pBox, GridScrollBar& scrollBar, long StartPos);
    // Empties the table and forgets the surfaces.
    void Detach();

    void Refresh();
    long TotalCount() const { return static_cast<long>(rows_.size()); }
    std::wstring GetName(short Row) const;
    std::wstring GetValue(short Row) const;
    long GetSelectedRow() const { return selectedRow_; }
    long GetSelectedCol() const { return selectedCol_; }
    // The selected value's cell in the picture box; false (the arguments
    // untouched) with no selected row or with its row off screen.
    bool SelectedValueRect(long& Left, long& Top, long& right, long& bottom) const;
    void SetRow(long RowNumber, const std::wstring& name, const std::wstring& value);
    void SetRows(long RowNumber);
    void SetRows_Gently(long RowNumber);
    void When_MouseDown(long X, long Y);
    void SelectRow(long newRow);
    void When_Paint();
    void When_Resize();
    void When_ScrollChange();
    void When_FastPaint();
    std::wstring GetCurrentName() const;
    std::wstring GetCurrentValue() const;
    void SetValue(short nRow, const std::wstring& newValue);
    void SetSelectedCol(const std::wstring& newCol);
    void GoDown();
    void GoUp();
    void GoStart();
    void GoEnd();
    void PageDown();
    void PageUp();

    long RowHeight() const { return rowHeight_; }
    long RowPitch() const { return rowHeight_ + 4; }
    long PageRows() const { return pageRows_; }
    long NameWidth() const { return nameWidth_; }
    long StartPos() const { return startPos_; }
    // A row's places from the last drawing pass, 1-based.
    const GridRow& Row(long number) const;

private:
    bool IsRowNumber(long number) const { return number >= 1 && number <= TotalCount(); }
    GridRow& RowAt(long number);
    long FirstDrawnRow() const;
    long CopyWidth() const;
    void ClearForm();
    long TextHeight(const std::wstring& text) const;
    void PaintForm();
    void DrawRow(long number, long y);
    void MarkOffScreen(GridRow& row);
    void CopyImage(long width);
    void NewTable(long RowNumber);
    void ShowScrollBar();
    void HideScrollBar();
    // Selects the first row at or after target that is on screen, scrolling
    // down as far as the bar goes.
    void SelectDownTo(long target);
    // Selects target, scrolling up until the first drawn row is not past it.
    void SelectUpTo(long target);

    GridCanvas* canvas_ = nullptr;
    GridPictureBox* pBox_ = nullptr;
    GridScrollBar* scrollBar_ = nullptr;
    long startPos_ = 0;
    std::vector<GridRow> rows_;
    long pageRows_ = 0;
    long rowHeight_ = 0;
    long nameWidth_ = 0;
    long selectedRow_ = 0;
    long selectedCol_ = 1;
};

// A size from the platform's single precision as a whole number, halves to even.
long RoundHalfToEven(double value);

}
