// EditorEngine: key and character input. Keys move the caret or edit at it;
// characters are typed, with Enter, Backspace and Tab handled as editing
// commands. Each edit is recorded so that Undo can take it back.
#include "EditorEngine.h"

#include "EditorKeys.h"
#include "PackedPosition.h"
#include "TextFile.h"

#include <algorithm>

namespace velkast::hilitor {

namespace {

// Keys whose character message, if any, must not be typed.
bool SwallowsNextCharacter(int key, bool ctrl)
{
    // The answer goes into swallowNextCharacter_, which makes Character return at once. Tab needs
    // this because KeyDown has already inserted its spaces, and the character that follows would
    // otherwise reach Character and beep.
    switch (key) {
    case kKeyTab:
    case kKeyPageDown:
    case kKeyRight:
    case kKeyInsert:
    case kKeyDelete:
    case kKeyF2:
        return true;
    case kKeyUp:
        return !ctrl;
    case kKeyY:
        return ctrl;
    default:
        return false;
    }
}

std::string TrimRightBlanks(std::string text)
{
    // For a text of spaces only, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased. For "ab  " it gives 1, and the erase starts at 2.
    text.erase(std::min(text.find_last_not_of(' ') + 1, text.size()));
    return text;
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    // The npos case must be caught first, since substr throws when it starts past the end.
    return first == std::string::npos ? std::string{} : TrimRightBlanks(text.substr(first));
}

// 1-based column of the first character that is not a space; the length when
// the line holds only spaces, 0 when it is empty.
int IndentColumn(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(first) + 1;
}

}  // namespace

void EditorEngine::KeyDown(int key, bool shift, bool ctrl)
{
    // The first key after a mouse press ends the caret suppression that LeftButtonDown began.
    if (caretSuppressed_) {
        caretSuppressed_ = false;
        observer_.RepaintAll();
    }
    // The caret can stand past the end of its line here, for example after GotoBookmarkLine, which
    // changes only the line. The code below uses line and column as indexes into the text.
    caret_ = Clamped(caret_);
    // Set anew on each key, so a swallow asked for by one key does not outlast the next key.
    swallowNextCharacter_ = SwallowsNextCharacter(key, ctrl);
    switch (key) {
    case kKeyTab:
        ReportModified();
        // Only a selection that spans lines is shifted. Within one line Tab replaces the selection
        // with spaces, whether or not Shift is held.
        if (selection_.start.line != selection_.end.line) {
            IndentSelectedLines(shift);
        } else {
            DeleteSelectionText();
            InsertTabSpaces();
        }
        return;
    case kKeyDelete:
        DeleteKey(shift);
        return;
    case kKeyY:
        if (ctrl)
            DeleteCaretLine();
        return;
    case kKeyF2:
        // Flag 0 makes SetBookmark toggle the mark. Shift+F2 without Ctrl does nothing.
        if (ctrl)
            SetBookmark(caret_.line, 0);
        else if (!shift)
            GotoBookmark(1);
        return;
    case kKeyInsert:
        // Ctrl+Insert copies and Shift+Insert pastes. With both modifiers or neither the key has
        // no effect.
        if (ctrl && !shift)
            Copy();
        else if (shift && !ctrl)
            Paste();
        return;
    default:
        MoveByKey(key, shift, ctrl);
    }
}

void EditorEngine::MoveByKey(int key, bool shift, bool ctrl)
{
    // Each case only works out the target position. The shared end of the method then moves the
    // caret and scrolls, so a case that returns early leaves caret, selection and view alone.
    const int length = store_->Length(caret_.line);
    TextPosition to = caret_;
    bool extend = shift;
    switch (key) {
    case kKeyPageUp:
        to.line = std::max(1, caret_.line - visibleLines_);
        extend = false;
        break;
    case kKeyPageDown:
        to.line = std::min(store_->Count(), caret_.line + visibleLines_);
        break;
    case kKeyEnd:
        if (ctrl) {
            to = TextPosition{store_->Count(), store_->Length(store_->Count()) + 1};
        } else {
            // End first goes behind the last visible character, and from there to the true end of
            // the line. In "ab  " the scan stops at index 1, so end is 3; a second press gives
            // column 5. On a line of blanks end stays 1.
            const std::string& text = store_->Text(caret_.line);
            int end = 1;
            for (int i = length - 1; i >= 0; --i) {
                const auto c = static_cast<unsigned char>(text[i]);
                if (c >= 33 && c <= 127) {
                    end = i + 2;
                    break;
                }
            }
            to.column = caret_.column == end ? length + 1 : end;
        }
        break;
    case kKeyHome:
        if (ctrl) {
            to = TextPosition{1, 1};
            topLine_ = 1;
            leftColumn_ = 1;
            observer_.RepaintAll();
        } else {
            // Home goes to the first character that is not a space, and to column 1 when the caret
            // is already there or left of it. With four leading spaces, column 8 leads to 5, and 5
            // leads to 1. On a blank line firstColumn is length + 1, so the result is 1.
            const auto first = store_->Text(caret_.line).find_first_not_of(' ');
            const int firstColumn = first == std::string::npos ? length + 1 : static_cast<int>(first) + 1;
            to.column = caret_.column <= firstColumn ? 1 : firstColumn;
        }
        break;
    case kKeyLeft:
        if (ctrl)
            to.column = WordStepLeft(caret_.line, caret_.column);
        else if (caret_.column > 1)
            --to.column;
        else if (caret_.line > 1)
            to = TextPosition{caret_.line - 1, store_->Length(caret_.line - 1) + 1};
        break;
    case kKeyUp:
        if (ctrl)
            return;
        to.line = std::max(1, caret_.line - 1);
        break;
    case kKeyRight:
        if (ctrl)
            to.column = WordStepRight(caret_.line, caret_.column);
        else if (caret_.column <= length)
            ++to.column;
        else if (caret_.line < store_->Count())
            to = TextPosition{caret_.line + 1, 1};
        break;
    case kKeyDown:
        if (ctrl || caret_.line >= store_->Count())
            return;
        ++to.line;
        break;
    default:
        return;
    }
    // Moves between lines carry the old column along, and the target line may be shorter.
    to.column = PulledBackColumn(to.line, to.column);
    // Both directions are measured against the old caret, so they must be taken before MoveCaret.
    // When the line changes, the sideways direction follows the vertical one.
    const bool down = to >= caret_;
    const bool right = to.line != caret_.line ? down : to.column >= caret_.column;
    MoveCaret(to, extend);
    KeepCaretVisible(down, right);
}

// Word steps count characters above 128 as letters.
int EditorEngine::WordStepRight(int line, int column) const
{
    const std::string& text = store_->Text(line);
    // Skips the rest of the current word, then the separators behind it. If blanks are separators,
    // column 1 of "foo  bar" goes to index 3, then 5, and returns column 6. At the end of the text
    // the result is length + 1; the step does not go on to the next line.
    std::size_t i = std::min<std::size_t>(column - 1, text.size());
    auto separator = [&](std::size_t k) {
        return separators_.IsWordStepSeparator(static_cast<unsigned char>(text[k]));
    };
    while (i < text.size() && !separator(i))
        ++i;
    while (i < text.size() && separator(i))
        ++i;
    return static_cast<int>(i) + 1;
}

int EditorEngine::WordStepLeft(int line, int column) const
{
    const std::string& text = store_->Text(line);
    // The mirror of WordStepRight: separators first, then the word before them. In "foo  bar",
    // with blanks as separators, column 9 leads to 6, and 6 leads to 1.
    std::size_t i = std::min<std::size_t>(column - 1, text.size());
    auto separator = [&](std::size_t k) {
        return separators_.IsWordStepSeparator(static_cast<unsigned char>(text[k]));
    };
    while (i > 0 && separator(i - 1))
        --i;
    while (i > 0 && !separator(i - 1))
        --i;
    return static_cast<int>(i) + 1;
}

void EditorEngine::Character(unsigned char code)
{
    // The flag is not cleared here; it holds until the next KeyDown sets it again.
    if (swallowNextCharacter_)
        return;
    caret_ = Clamped(caret_);
    // Only codes from 32 up replace the selection. The deletion may take out whole lines, so the
    // full view is repainted unless the engine is frozen.
    if (code >= 32 && !selection_.Empty()) {
        DeleteSelectionText();
        ReportModified();
        if (!Frozen())
            observer_.RepaintAll();
    }
    switch (code) {
    case kCharBackspace:
        Backspace();
        return;
    case kCharTab:
        observer_.Beep();
        return;
    case kCharEnter:
        SplitLine();
        return;
    default:
        if (code >= 32)
            InsertCharacter(code);
    }
}

// Inserts spaces up to the next tab stop (columns 1, 5, 9, ...).
void EditorEngine::InsertTabSpaces()
{
    // Column 1 gives 4 spaces, 3 gives 2, 4 gives 1 and 5 gives 4 again, so at least one space
    // goes in. Reporting the change is left to the callers, KeyDown and SplitLine.
    const int count = kTabWidth - (caret_.column - 1) % kTabWidth;
    const std::string spaces(count, ' ');
    std::string text = store_->Text(caret_.line);
    text.insert(caret_.column - 1, spaces);
    ReplaceLineText(caret_.line, std::move(text));
    // An insertion is recorded with its packed start and end, whereas deletions pass a plain line
    // and column. The push must come before MoveCaret, because both positions are built from the
    // old caret.
    store_->Push(kUndoInsertion, PackPosition(caret_.line, caret_.column),
                 PackPosition(caret_.line, caret_.column + count), spaces);
    RescanLine(caret_.line);
    MoveCaret(TextPosition{caret_.line, caret_.column + count}, false);
    KeepCaretVisible(true, true);
}

void EditorEngine::InsertCharacter(unsigned char code)
{
    const std::string typed(1, static_cast<char>(code));
    std::string text = store_->Text(caret_.line);
    text.insert(caret_.column - 1, typed);
    ReplaceLineText(caret_.line, std::move(text));
    store_->Push(kUndoInsertion, PackPosition(caret_.line, caret_.column),
                 PackPosition(caret_.line, caret_.column + 1), typed);
    RescanLine(caret_.line);
    MoveCaret(TextPosition{caret_.line, caret_.column + 1}, false);
    KeepCaretVisible(true, true);
    ReportModified();
}

// Enter: splits the line at the caret and indents the new line as the old
// one is indented, one tab stop per four columns.
void EditorEngine::SplitLine()
{
    // Checked before anything is changed, so a full table leaves the text as it was.
    if (!store_->HasRoomFor(1)) {
        observer_.Beep();
        return;
    }
    const int line = caret_.line;
    const int column = caret_.column;
    // A copy, because the first replacement below overwrites this line while its tail is still
    // needed for the new one.
    const std::string text = store_->Text(line);
    store_->InsertLines(line + 1, 1);
    ReplaceLineText(line, text.substr(0, column - 1));
    ReplaceLineText(line + 1, TrimRightBlanks(text.substr(column - 1)));
    // This record covers the line break alone. Each indent step below pushes its own record
    // through InsertTabSpaces.
    store_->Push(kUndoInsertion, PackPosition(line, column), PackPosition(line + 1, 1), "\n");
    leftColumn_ = 1;
    RescanLine(line);
    RescanLine(line + 1);
    MoveCaret(TextPosition{line + 1, 1}, false);
    KeepCaretVisible(true, false);
    if (!Frozen())
        observer_.RepaintAll();
    // The indent is measured on the part left above the break. Eight spaces and a word give column
    // 9, so 9 / 4 makes two steps. Enter at column 1 leaves an empty line above and adds no
    // indent.
    const int steps = IndentColumn(store_->Text(line)) / kTabWidth;
    for (int step = 0; step < steps; ++step)
        InsertTabSpaces();
    ReportModified();
}

void EditorEngine::Backspace()
{
    const int line = caret_.line;
    const int column = caret_.column;
    if (column == 1) {
        if (line == 1)
            return;
        const std::string above = store_->Text(line - 1);
        const std::string current = store_->Text(line);
        // Joining drops the blanks at the start of the lower line and at the end of the result, so
        // the join can fall left of the old end. With "ab  " above and only blanks below, the
        // joined text is "ab" and the column drops from 5 to 3. An empty lower line leaves the one
        // above untouched.
        int joinColumn = static_cast<int>(above.size()) + 1;
        if (!current.empty()) {
            const std::string joined = TrimRightBlanks(above + TrimBlanks(current));
            joinColumn = std::min(joinColumn, static_cast<int>(joined.size()) + 1);
            ReplaceLineText(line - 1, joined);
        }
        store_->RemoveLine(line);
        store_->Push(kUndoDeletion, line - 1, joinColumn, "\n");
        RescanLine(line - 1);
        MoveCaret(TextPosition{line - 1, joinColumn}, false);
        KeepCaretVisible(false, true);
        if (!Frozen())
            observer_.RepaintAll();
    } else {
        std::string text = store_->Text(line);
        // At a tab stop with four spaces before it, one press takes all four: column 9 looks at
        // indexes 4 to 7 and moves to 5. Otherwise a single character goes.
        int count = 1;
        if (column % kTabWidth == 1 && column >= kTabWidth
            && text.compare(column - 1 - kTabWidth, kTabWidth, "    ") == 0)
            count = kTabWidth;
        const int newColumn = column - count;
        const std::string deleted = text.substr(newColumn - 1, count);
        text.erase(newColumn - 1, count);
        ReplaceLineText(line, std::move(text));
        store_->Push(kUndoDeletion, line, newColumn, deleted);
        RescanLine(line);
        MoveCaret(TextPosition{line, newColumn}, false);
        KeepCaretVisible(false, false);
    }
    ReportModified();
}

void EditorEngine::DeleteKey(bool shift)
{
    if (shift) {
        Cut();
        return;
    }
    if (!selection_.Empty()) {
        DeleteSelectionText();
        ReportModified();
        if (!Frozen())
            observer_.RepaintAll();
        RaiseCaretMoved();
        return;
    }
    ReportModified();
    const int line = caret_.line;
    std::string text = store_->Text(line);
    // The caret keeps its place in both branches, so there is no MoveCaret, only a report at the
    // end. At the end of a line the next one is appended as it stands, without the trimming that
    // Backspace does.
    if (caret_.column <= static_cast<int>(text.size())) {
        const std::string deleted = text.substr(caret_.column - 1, 1);
        text.erase(caret_.column - 1, 1);
        ReplaceLineText(line, std::move(text));
        store_->Push(kUndoDeletion, line, caret_.column, deleted);
        RescanLine(line);
    } else if (line < store_->Count()) {
        ReplaceLineText(line, text + store_->Text(line + 1));
        store_->RemoveLine(line + 1);
        store_->Push(kUndoDeletion, line, caret_.column, "\n");
        RescanLine(line);
        if (!Frozen())
            observer_.RepaintAll();
    }
    RaiseCaretMoved();
}

// Ctrl+Y. The deleted line is recorded so that Undo brings it back.
void EditorEngine::DeleteCaretLine()
{
    const int line = caret_.line;
    const std::string text = store_->Text(line);
    if (line < store_->Count())
        store_->Push(kUndoDeletion, line, 1, text + "\n");
    else if (line > 1)
        store_->Push(kUndoDeletion, line - 1, store_->Length(line - 1) + 1, "\n" + text);
    else
        store_->Push(kUndoDeletion, line, 1, text);
    store_->RemoveLine(line);
    // The caret goes to the line that moved up into this place, or to the new last line when the
    // last one was deleted.
    caret_ = TextPosition{std::min(line, store_->Count()), 1};
    CollapseSelection();
    ClampTopLine();
    RaiseCaretMoved();
    ReportModified();
    if (!Frozen())
        observer_.RepaintAll();
}

// Tab over a selection of several lines shifts them by one tab stop; these
// shifts are not recorded for undo.
void EditorEngine::IndentSelectedLines(bool unindent)
{
    const int first = selection_.start.line;
    const int last = selection_.end.column == 1 ? selection_.end.line - 1 : selection_.end.line;
    for (int line = first; line <= last; ++line) {
        std::string text = store_->Text(line);
        if (unindent) {
            int count = 0;
            // At most four spaces go and at least one character stays, so a line of three spaces
            // loses two. The length test comes before the index, which also keeps an empty line
            // from being read.
            while (count < kTabWidth && count + 1 < static_cast<int>(text.size()) && text[count] == ' ')
                ++count;
            text.erase(0, count);
        } else {
            text.insert(0, kTabWidth, ' ');
        }
        ReplaceLineText(line, std::move(text));
        RescanLine(line);
    }
    if (!Frozen())
        observer_.RepaintAll();
}

}  // namespace velkast::hilitor
