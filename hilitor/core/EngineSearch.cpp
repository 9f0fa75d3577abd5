// EditorEngine: find, replace, jumps, selection setting and bookmarks. The
// host's replace and jump operations run with undo recording suspended.
#include "EditorEngine.h"

#include "LineFind.h"
#include "RecordingSuspension.h"
#include "TextFile.h"

#include <algorithm>
#include <vector>

namespace velkast::hilitor {

namespace {

constexpr auto npos = std::string::npos;

// The lines of a replacement text: one per LF, without CR characters at
// either end, TABs expanded.
std::vector<std::string> ReplacementLines(std::string_view replace)
{
    std::vector<std::string> lines;
    // "a\r\nb\n" gives "a" and "b", with no empty line after the final LF, while "a\n\nb" keeps
    // its empty middle line. An empty text gives no lines.
    while (!replace.empty()) {
        const std::size_t lf = replace.find('\n');
        std::string_view piece = replace.substr(0, lf);
        // Without the npos test the loop would never end: npos + 1 wraps to 0, and substr(0)
        // returns the whole rest again.
        replace = lf == npos ? std::string_view{} : replace.substr(lf + 1);
        while (!piece.empty() && piece.front() == '\r')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        lines.push_back(ExpandTabs(piece));
    }
    return lines;
}

}  // namespace

std::optional<int> EditorEngine::FindInLinePart(int line, std::size_t from, std::size_t count,
                                                std::string_view findString, bool matchWhole,
                                                bool matchCase) const
{
    // The index returned counts from 0 within the whole line; FindNext and ReplaceAll use it that
    // way.
    return FindInLineText(store_->Text(line), from, count, findString, matchWhole, matchCase);
}

bool EditorEngine::FindNext(const FindRequest& request)
{
    caretSuppressed_ = false;
    const auto& wanted = request.text;
    const int length = static_cast<int>(wanted.size());
    caret_ = Clamped(caret_);
    auto search = [&](int line, std::size_t from, std::size_t count) {
        return FindInLinePart(line, from, count, wanted, request.matchWhole, request.matchCase);
    };
    int foundLine = caret_.line;
    std::optional<int> index;
    if (request.goDown) {
        index = search(foundLine, caret_.column - 1, npos);
        // The line number is stepped before each search, so on success foundLine names the line of
        // the match. The search stops at the end of the text and does not wrap round.
        while (!index && foundLine < store_->Count())
            index = search(++foundLine, 0, npos);
    } else {
        const int count = caret_.column < length ? caret_.column : caret_.column - length;
        index = search(foundLine, 0, count);
        while (!index && foundLine > 1)
            index = search(--foundLine, 0, npos);
    }
    // A failed search keeps the selection and the view; the caret has only been clamped.
    if (!index)
        return false;
    if (!selection_.Empty())
        CollapseSelection();
    // The caret goes behind the match and the anchor to its start: index 4 with length 3 gives
    // columns 8 and 5. The next search downwards then begins at index 7, past this match.
    caret_ = TextPosition{foundLine, *index + 1 + length};
    anchor_ = TextPosition{foundLine, *index + 1};
    SetSelectionRange(SelectionRange{anchor_, caret_});
    ShowLineNearTop(foundLine);
    KeepCaretVisibleHorizontally(true);
    observer_.RepaintAll();
    RaiseCaretMoved();
    return true;
}

void EditorEngine::ReplaceAll(std::string_view findString, std::string_view replaceString,
                              bool matchWhole, bool matchCase, bool goDown, bool selectionOnly)
{
    // Held until the method returns, on the early return as well.
    RecordingSuspension suspension(*store_);
    if (selectionOnly && selection_.Empty())
        return;
    int first = 1;
    int last = 1;
    // The range is made of whole lines. Replacement in a selection also touches matches outside
    // its columns on the first and last line, and the other two modes include the full caret line.
    if (selectionOnly) {
        first = selection_.start.line;
        last = selection_.end.column == 1 ? selection_.end.line - 1 : selection_.end.line;
    } else if (goDown) {
        first = caret_.line;
        last = store_->Count();
    } else {
        last = caret_.line;
    }
    for (int line = first; line <= std::min(last, store_->Count()); ++line) {
        std::size_t from = 0;
        // The search resumes after each inserted replacement, so a
        // replacement that contains the word cannot be found again.
        while (const auto found = FindInLinePart(line, from, npos, findString, matchWhole, matchCase)) {
            std::string text = store_->Text(line);
            text.replace(*found, findString.size(), replaceString);
            ReplaceLineText(line, std::move(text));
            // Replacing "a" by "aa" in "a-a" finds index 0 and goes on from 2, then finds index 3
            // and goes on from 5, where the line ends.
            from = *found + replaceString.size();
        }
    }
    // A replacement shorter than the word may have left the caret beyond the end of its line.
    caret_ = Clamped(caret_);
    if (!selection_.Empty())
        CollapseSelection();
    KeepCaretVisible(true, true);
    // The loop changes lines without rescanning them, so one pass over the text follows.
    RescanAll();
    observer_.RepaintAll();
    RaiseCaretMoved();
    ReportModified();
}

void EditorEngine::ReplaceTextArea(std::string_view areaStart, std::string_view areaEnd,
                                   std::string_view replace)
{
    RecordingSuspension suspension(*store_);
    int startLine = 0;
    // The area lies between the first line that contains areaStart and the next later line that
    // contains areaEnd. Both marker lines stay as they are, and if either is absent nothing
    // changes.
    for (int line = 1; line <= store_->Count() && startLine == 0; ++line) {
        if (store_->Text(line).find(areaStart) != npos)
            startLine = line;
    }
    int endLine = 0;
    for (int line = startLine + 1; startLine > 0 && line <= store_->Count() && endLine == 0; ++line) {
        if (store_->Text(line).find(areaEnd) != npos)
            endLine = line;
    }
    if (startLine == 0 || endLine == 0)
        return;
    const std::vector<std::string> pieces = ReplacementLines(replace);
    const int between = endLine - startLine - 1;
    if (!store_->HasRoomFor(static_cast<int>(pieces.size()) - between))
        return;

    std::size_t next = 0;
    int line = startLine + 1;
    while (line < endLine) {
        if (next < pieces.size()) {
            // Lines that already match are skipped, so putting in the same text again does not
            // report a change.
            if (store_->Text(line) != pieces[next]) {
                ReplaceLineText(line, pieces[next]);
                ReportModified();
            }
            ++next;
            ++line;
        } else {
            // With no new text left, the surplus line goes. The next one moves up into its place,
            // so line stays and endLine drops instead.
            store_->RemoveLine(line);
            --endLine;
            ReportModified();
        }
    }
    const int leftOver = static_cast<int>(pieces.size() - next);
    // The remaining lines go in ahead of the end marker. With markers on 3 and 8 and six new
    // lines, 4 to 7 are overwritten, two are inserted at 8, and the marker ends on 10.
    if (leftOver > 0 && store_->InsertLines(endLine, leftOver)) {
        for (; next < pieces.size(); ++next) {
            ReplaceLineText(endLine++, pieces[next]);
            ReportModified();
        }
    }
    caret_ = Clamped(caret_);
    CollapseSelection();
    KeepCaretVisible(true, true);
    RescanAll();
    observer_.RepaintAll();
    RaiseCaretMoved();
}

void EditorEngine::GotoLine(int line)
{
    RecordingSuspension suspension(*store_);
    if (line >= 1 && line <= store_->Count() && line != caret_.line) {
        // While frozen only the caret is set; nothing is scrolled, repainted or reported.
        if (Frozen()) {
            caret_ = TextPosition{line, 1};
            return;
        }
        topLine_ = std::max(1, line - visibleLines_ / 2);
        ClampTopLine();
        caret_ = TextPosition{line, 1};
        observer_.RepaintAll();
    }
    ApplySelection(line, 1, line, 1, true);
}

void EditorEngine::SetSelection(int startLine, int startChar, int endLine, int endChar, bool update)
{
    RecordingSuspension suspension(*store_);
    ApplySelection(startLine, startChar, endLine, endChar, update);
}

void EditorEngine::ApplySelection(int startLine, int startChar, int endLine, int endChar,
                                  bool update)
{
    const int count = store_->Count();
    // Reversed ranges are refused, lines first and columns after clamping, and a start beyond the
    // text is refused too. An end beyond the text means the last line, and columns are limited to
    // one past the line's length.
    if (endLine < startLine)
        return;
    startLine = std::max(startLine, 1);
    if (startLine > count)
        return;
    startChar = startChar > 1 ? std::min(startChar, store_->Length(startLine) + 1) : 1;
    if (endLine <= 0 || endLine > count)
        endLine = count;
    endChar = endChar > 1 ? std::min(endChar, store_->Length(endLine) + 1) : 1;
    if (startLine == endLine && endChar < startChar)
        return;
    const TextPosition start{startLine, startChar};
    // Kept because the scroll direction is judged by where the caret came from.
    const TextPosition oldCaret = caret_;
    caret_ = TextPosition{endLine, endChar};
    // Both results are stored first. Called inside the condition below, the sideways scroll would
    // be skipped whenever an earlier operand was true.
    const bool scrolledVertically = KeepCaretVisibleVertically(caret_ >= oldCaret);
    const bool scrolledSideways = KeepCaretVisibleHorizontally(caret_.column >= oldCaret.column);
    anchor_ = start;
    SetSelectionRange(SelectionRange{start, std::max(start, caret_)});
    if (update || scrolledVertically || scrolledSideways)
        observer_.RepaintAll();
    RaiseCaretMoved();
}

void EditorEngine::SetColumn(int column)
{
    // One past the last character is allowed, as the caret position at the end of the line. Other
    // columns out of range are ignored.
    if (column < 1 || column > store_->Length(caret_.line) + 1)
        return;
    const bool right = column >= caret_.column;
    MoveCaret(TextPosition{caret_.line, column}, false);
    if (KeepCaretVisibleHorizontally(right) && !Frozen())
        observer_.RepaintAll();
}

void EditorEngine::SelectCurrentWord()
{
    SelectWordAt(caret_);
}

// The word around the character at index column (the caret column taken as
// a 0-based index); the caret stays where it is.
void EditorEngine::SelectWordAt(TextPosition at)
{
    const std::string& text = store_->Text(at.line);
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return;
    // A column past the end falls back to the last character, so the index is valid for any line
    // that is not empty.
    const int n = std::clamp(at.column, 0, length - 1);
    auto separator = [&](int k) {
        return separators_.IsWordStepSeparator(static_cast<unsigned char>(text[k]));
    };
    // If index n is a separator, end stays there and only the word before it is taken: with blanks
    // as separators, column 3 of "foo bar" selects "foo" and column 5 selects "bar". Two
    // separators in a row select nothing.
    int end = n;
    while (end < length && !separator(end))
        ++end;
    int start = n;
    while (start > 0 && !separator(start - 1))
        --start;
    if (end <= start)
        return;
    anchor_ = TextPosition{at.line, start + 1};
    SetSelectionRange(SelectionRange{anchor_, TextPosition{at.line, end + 1}});
}

void EditorEngine::SetBookmark(int line, int flags)
{
    LineRecord* record = store_->Get(line);
    if (!record)
        return;
    // A positive flag sets the mark, a negative one clears it and 0 toggles it.
    record->bookmark = flags > 0 ? true : flags < 0 ? false : !record->bookmark;
    observer_.RepaintLines(line, line);
}

void EditorEngine::GotoBookmark(int flags)
{
    // Only a negative flag searches backwards; 0 and positive flags go to the next mark. Getting
    // the caret's own line back counts as nowhere to go.
    const int target = flags < 0 ? store_->PreviousBookmark(caret_.line)
                                 : store_->NextBookmark(caret_.line);
    if (target == caret_.line)
        return;
    GotoBookmarkLine(target);
}

void EditorEngine::GotoBookmarkLine(int line)
{
    // The column is left as it was, even if this line is shorter; KeyDown, Character and FindNext
    // clamp the caret before they use it.
    caret_.line = line;
    const int oldTop = topLine_;
    ShowLineNearTop(line);
    // The full repaint is needed only when the view has scrolled.
    if (topLine_ != oldTop)
        observer_.RepaintAll();
    CollapseSelection();
    RaiseCaretMoved();
}

void EditorEngine::ClearBookmarks()
{
    for (int line = 1; line <= store_->Count(); ++line)
        store_->Get(line)->bookmark = false;
    observer_.RepaintAll();
}

int EditorEngine::CountBookmarks() const
{
    int count = 0;
    for (int line = 1; line <= store_->Count(); ++line)
        count += store_->Get(line)->bookmark ? 1 : 0;
    return count;
}

}  // namespace velkast::hilitor
