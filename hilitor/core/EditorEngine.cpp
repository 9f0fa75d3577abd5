// EditorEngine: the caret, the selection and the view. Every move goes
// through MoveCaret, which keeps the selection, asks for the repaint of the
// lines whose selection changed and reports the new caret position.
#include "EditorEngine.h"

#include <algorithm>

namespace velkast::hilitor {

EditorEngine::EditorEngine(TextMeasurer& measurer, EngineObserver& observer, Clipboard& clipboard)
    : measurer_(measurer), observer_(observer), clipboard_(clipboard)
{
    ownStore_->Append();
    // At least 1, because SetClientSize divides by it.
    lineHeight_ = std::max(1, measurer_.LineHeight());
}

void EditorEngine::UseStore(std::shared_ptr<LineStore> other)
{
    store_ = other ? std::move(other) : ownStore_;
    // Must follow the switch of store_, since Clamped measures against the current store.
    // Selection and anchor then collapse onto the caret, as the old range refers to another text.
    caret_ = Clamped(caret_);
    selection_ = SelectionRange{caret_, caret_};
    anchor_ = caret_;
    ClampTopLine();
    observer_.RepaintAll();
}

void EditorEngine::SetClientSize(int width, int height)
{
    clientWidth_ = std::max(0, width);
    clientHeight_ = std::max(0, height);
    textAreaWidth_ = std::max(0, clientWidth_ + 1 - view_.leftMargin);
    textAreaHeight_ = clientHeight_ + 1;
    // Rounds down, so a partly visible bottom row is not counted: a height of 100 with 16-pixel
    // lines gives 6.
    visibleLines_ = clientHeight_ / lineHeight_;
}

void EditorEngine::FocusGained()
{
    // Measures the line height again; the stored client size is then reapplied so that the visible
    // line count follows it.
    lineHeight_ = std::max(1, measurer_.LineHeight());
    SetClientSize(clientWidth_, clientHeight_);
    RaiseCaretMoved();
}

void EditorEngine::SetLeftMargin(int pixels)
{
    view_.leftMargin = std::max(0, pixels);
    SetClientSize(clientWidth_, clientHeight_);
    observer_.RepaintAll();
}

int EditorEngine::CaretX()
{
    return view_.leftMargin + WidthBetween(caret_.line, leftColumn_, caret_.column);
}

int EditorEngine::CaretY() const
{
    return (caret_.line - topLine_) * lineHeight_;
}

std::string EditorEngine::LineText(int line) const
{
    return store_->Text(line);
}

// Lines are joined with CR LF and the end column is exclusive: columns 2 to 4 of "Hello" give
// "el".
std::string EditorEngine::SelectedText() const
{
    const SelectionRange& s = selection_;
    if (s.Empty())
        return {};
    const std::string& first = store_->Text(s.start.line);
    const auto from = std::min<std::size_t>(s.start.column - 1, first.size());
    if (s.start.line == s.end.line) {
        // Using from as the lower bound keeps the unsigned subtraction below from wrapping around.
        const auto to = std::clamp<std::size_t>(s.end.column - 1, from, first.size());
        return first.substr(from, to - from);
    }
    std::string text = first.substr(from) + "\r\n";
    text += store_->JoinedText(s.start.line + 1, s.end.line - 1, false);
    const std::string& last = store_->Text(s.end.line);
    text += last.substr(0, std::min<std::size_t>(s.end.column - 1, last.size()));
    return text;
}

void EditorEngine::SetFrozen(bool frozen)
{
    if (frozen) {
        // A repeated freeze keeps the first snapshot, so the thaw returns to the view from before
        // all the changes.
        if (!frozenView_)
            frozenView_ = FrozenView{caret_, topLine_, selection_};
        return;
    }
    if (!frozenView_)
        return;
    const FrozenView saved = *frozenView_;
    // Cleared before the restoring steps, because SetSelectionRange and RescanAll hold back their
    // work while Frozen() is true. The saved positions are clamped since the text may have shrunk
    // meanwhile.
    frozenView_.reset();
    caret_ = Clamped(saved.caret);
    topLine_ = saved.topLine;
    ClampTopLine();
    SetSelectionRange(SelectionRange{Clamped(saved.selection.start), Clamped(saved.selection.end)});
    RescanAll();
}

// Unlike RescanAll, this scans and repaints even while the view is frozen.
void EditorEngine::RefreshComplete()
{
    store_->MarkAll();
    store_->ScanAll();
    observer_.RepaintAll();
}

// The anchor is the fixed end of a growing selection. Extending from 2:5 to 1:3 selects 1:3 to
// 2:5; extending on to 3:1 selects 2:5 to 3:1. The target is stored unclamped, so callers pass a
// valid position.
void EditorEngine::MoveCaret(TextPosition to, bool extend)
{
    const TextPosition before = caret_;
    caret_ = to;
    if (extend) {
        if (selection_.Empty())
            anchor_ = before;
        SetSelectionRange(SelectionRange{std::min(anchor_, caret_), std::max(anchor_, caret_)});
    } else {
        anchor_ = caret_;
        SetSelectionRange(SelectionRange{caret_, caret_});
    }
    RaiseCaretMoved();
}

void EditorEngine::CollapseSelection()
{
    anchor_ = caret_;
    SetSelectionRange(SelectionRange{caret_, caret_});
}

// Repaints only the lines whose selection state changed.
void EditorEngine::SetSelectionRange(SelectionRange range)
{
    const SelectionRange old = selection_;
    selection_ = range;
    if (old.Empty() && range.Empty())
        return;
    if (!Frozen()) {
        observer_.RepaintLines(std::min(old.start.line, range.start.line),
                               std::max(old.end.line, range.end.line));
    }
}

void EditorEngine::KeepCaretVisible(bool down, bool right)
{
    // Both results are taken before the test, so that a vertical scroll cannot short-circuit the
    // horizontal one.
    const bool vertical = KeepCaretVisibleVertically(down);
    const bool horizontal = KeepCaretVisibleHorizontally(right);
    if ((vertical || horizontal) && !Frozen())
        observer_.RepaintAll();
}

bool EditorEngine::KeepCaretVisibleVertically(bool down)
{
    const int oldTop = topLine_;
    // The caret line is kept one row above the bottom; a window too small
    // for that still shows the caret line itself.
    if (down) {
        if (caret_.line >= topLine_ + visibleLines_ - 1)
            topLine_ = std::min(caret_.line, std::max(1, caret_.line - visibleLines_ + 2));
    } else if (caret_.line < topLine_) {
        topLine_ = caret_.line;
    }
    ClampTopLine();
    return topLine_ != oldTop;
}

bool EditorEngine::KeepCaretVisibleHorizontally(bool right)
{
    const int oldLeft = leftColumn_;
    if (caret_.column < leftColumn_)
        leftColumn_ = std::max(1, caret_.column);
    if (right) {
        // Scrolls one column at a time until the caret fits within 98% of the text area. With
        // 10-pixel characters, a 200-pixel area and the caret in column 50, the left column stops
        // at 31.
        while (leftColumn_ < caret_.column
               && WidthBetween(caret_.line, leftColumn_, caret_.column) > 0.98 * textAreaWidth_)
            ++leftColumn_;
    } else {
        while (leftColumn_ > 1) {
            const int width = WidthBetween(caret_.line, leftColumn_, caret_.column);
            // Scrolling back stops once half the area lies before the caret. The zero test keeps a
            // text area of width 0 from ending the loop at once.
            if (width >= 0.5 * textAreaWidth_ && width != 0)
                break;
            --leftColumn_;
        }
    }
    return leftColumn_ != oldLeft;
}

// Width of the line's characters from one column up to another; columns past
// the line's end add nothing.
int EditorEngine::WidthBetween(int line, int fromColumn, int toColumn)
{
    const std::string& text = store_->Text(line);
    const int from = std::clamp(fromColumn - 1, 0, static_cast<int>(text.size()));
    // The lower bound from makes a reversed range measure an empty text instead of a negative
    // length.
    const int to = std::clamp(toColumn - 1, from, static_cast<int>(text.size()));
    return measurer_.TextWidth(std::string_view(text).substr(from, to - from));
}

void EditorEngine::ClampTopLine()
{
    // The inner max keeps the upper bound at 1 or more for an empty store; std::clamp is undefined
    // when its bounds cross.
    topLine_ = std::clamp(topLine_, 1, std::max(1, store_->Count()));
}

int EditorEngine::LastScreenfulTop() const
{
    return std::max(1, store_->Count() - visibleLines_ + 1);
}

// Brings a line that lies outside the visible rows to the top, or shows the
// last screenful when the line lies within it.
void EditorEngine::ShowLineNearTop(int line)
{
    if (line >= topLine_ && line < topLine_ + visibleLines_)
        return;
    topLine_ = std::min(line, LastScreenfulTop());
    ClampTopLine();
}

void EditorEngine::ResetView()
{
    caret_ = TextPosition{};
    topLine_ = 1;
    leftColumn_ = 1;
    caretSuppressed_ = false;
    CollapseSelection();
    if (!Frozen())
        observer_.RepaintAll();
    RaiseCaretMoved();
}

void EditorEngine::RaiseCaretMoved()
{
    observer_.CaretMoved(caret_.column, caret_.line);
}

TextPosition EditorEngine::Clamped(TextPosition position) const
{
    const int line = std::clamp(position.line, 1, std::max(1, store_->Count()));
    // The column may stand one past the last character, where text is appended. The length is read
    // from the already clamped line.
    const int column = std::clamp(position.column, 1, store_->Length(line) + 1);
    return TextPosition{line, column};
}

// Limits only the upper end; a column below 1 passes through, unlike in Clamped.
int EditorEngine::PulledBackColumn(int line, int column) const
{
    return std::min(column, store_->Length(line) + 1);
}

}  // namespace velkast::hilitor
