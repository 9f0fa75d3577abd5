// EditorEngine: scroll bars, hit testing and the mouse. The vertical bar runs
// over top lines, the horizontal one over the first 1024 columns.
#include "EditorEngine.h"

#include "EditorKeys.h"

#include <algorithm>
#include <cstdlib>

namespace velkast::hilitor {

namespace {

constexpr int kHorizontalLimit = 1024;
constexpr int kHorizontalPage = 10;

int ScrolledPosition(int command, int current, int page, int thumb, int last)
{
    // The result may lie outside the valid range; both callers clamp it. The thumb value counts
    // only for the two thumb commands.
    switch (command) {
    case kScrollLineUp:
        return current - 1;
    case kScrollLineDown:
        return current + 1;
    case kScrollPageUp:
        return current - page;
    case kScrollPageDown:
        return current + page;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        return thumb;
    case kScrollTop:
        return 1;
    case kScrollBottom:
        return last;
    default:
        return current;
    }
}

}  // namespace

ScrollBarState EditorEngine::VerticalScrollBar() const
{
    // The highest top line that still fills the view: 100 lines with 20 visible give 81. A text
    // shorter than the view gives 1.
    const int maximum = std::max(1, store_->Count() - visibleLines_ + 1);
    // VerticalScroll lets topLine_ pass this maximum, so the reported position is capped.
    return ScrollBarState{1, maximum, 1, std::min(topLine_, maximum)};
}

ScrollBarState EditorEngine::HorizontalScrollBar() const
{
    return ScrollBarState{1, kHorizontalLimit, 1, std::min(leftColumn_, kHorizontalLimit)};
}

void EditorEngine::VerticalScroll(int command, int position)
{
    const int target = ScrolledPosition(command, topLine_, visibleLines_, position,
                                        VerticalScrollBar().maximum);
    // The limit is the last line, not the bar's maximum, so line and page steps can bring the last
    // line to the top of the view. The bottom command stops at the maximum.
    topLine_ = std::clamp(target, 1, std::max(1, store_->Count()));
    caretSuppressed_ = false;
    observer_.RepaintAll();
}

void EditorEngine::HorizontalScroll(int command, int position)
{
    const int target = ScrolledPosition(command, leftColumn_, kHorizontalPage, position,
                                        kHorizontalLimit);
    leftColumn_ = std::clamp(target, 1, kHorizontalLimit);
    caretSuppressed_ = false;
    observer_.RepaintAll();
}

HitResult EditorEngine::HitTest(int x, int y)
{
    // The line found counts from 1 but the column from 0, so callers add 1 to the column. They
    // take a line below 1 as a miss, and a negative column as a line hit without a column.
    HitResult hit;
    if (y < 0 || y > clientHeight_)
        return hit;
    // With a line height of 16, y from 0 to 16 is row 0 and 17 starts row 1.
    const int row = y <= 0 ? 0 : (y - 1) / lineHeight_;
    const int line = topLine_ + row;
    if (row >= visibleLines_ || line > store_->Count())
        return hit;
    hit.line = line;
    if (x < 0 || x > clientWidth_)
        return hit;
    const int length = store_->Length(line);
    if (length < leftColumn_) {
        hit.column = std::max(length - 1, 0);
        return hit;
    }
    if (x <= view_.leftMargin) {
        hit.column = leftColumn_ - 1;
        return hit;
    }
    // The character boundary nearest to the point.
    const int offset = x - view_.leftMargin;
    // Boundaries are tried from the left until the distance stops shrinking. With characters 8
    // wide and an offset of 13, the distances are 13, 5, 3 and 11, so best is 2. A tie keeps the
    // left boundary.
    int best = 0;
    int bestDistance = offset;
    for (int k = 1; leftColumn_ - 1 + k <= length; ++k) {
        const int distance = std::abs(WidthBetween(line, leftColumn_, leftColumn_ + k) - offset);
        if (distance >= bestDistance)
            break;
        best = k;
        bestDistance = distance;
    }
    hit.column = leftColumn_ - 1 + best;
    return hit;
}

void EditorEngine::LeftButtonDown(int x, int y)
{
    // Set before the hit test, so a press that misses the text still starts a drag.
    dragging_ = true;
    caretSuppressed_ = true;
    const HitResult hit = HitTest(x, y);
    if (hit.line < 1)
        return;
    MoveCaret(TextPosition{hit.line, std::max(hit.column, 0) + 1}, false);
    // A press in the margin selects from the column just set to the end of the line.
    if (x <= view_.leftMargin)
        MoveCaret(TextPosition{hit.line, store_->Length(hit.line) + 1}, true);
}

void EditorEngine::MouseMoveWithButton(int x, int y)
{
    if (!dragging_ || y < 0 || y > clientHeight_)
        return;
    const HitResult hit = HitTest(x, y);
    if (hit.line < 1)
        return;
    // Left or right of the window there is no column, and the caret keeps its own while the line
    // follows the mouse.
    const int column = hit.column >= 0 ? hit.column + 1 : caret_.column;
    MoveCaret(TextPosition{hit.line, column}, true);
}

void EditorEngine::LeftButtonUp()
{
    dragging_ = false;
    // Cleared first, so the caret is reported with suppression already off.
    caretSuppressed_ = false;
    RaiseCaretMoved();
}

void EditorEngine::DoubleClick(int x, int y)
{
    if (x <= view_.leftMargin)
        return;
    const HitResult hit = HitTest(x, y);
    if (hit.line >= 1)
        SelectWordAt(TextPosition{hit.line, std::max(hit.column, 0) + 1});
}

// While the button is held outside the window the text scrolls one line per
// tick towards the mouse, extending the selection.
void EditorEngine::DragTimerTick(int mouseY)
{
    if (!dragging_)
        return;
    int line = caret_.line;
    bool down = true;
    // These heights are exactly those MouseMoveWithButton ignores, so the two never act on the
    // same mouse position. At the first or last line the tick does nothing.
    if (mouseY > clientHeight_ && caret_.line < store_->Count()) {
        ++line;
    } else if (mouseY < 0 && caret_.line > 1) {
        --line;
        down = false;
    } else {
        return;
    }
    MoveCaret(TextPosition{line, PulledBackColumn(line, caret_.column)}, true);
    KeepCaretVisible(down, false);
}

}  // namespace velkast::hilitor
