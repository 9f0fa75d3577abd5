// EditorEngine: the edits every other operation is built from (deleting the
// selection, inserting a text at the caret), undo, the clipboard and the
// host's programmatic edits.
#include "EditorEngine.h"

#include "PackedPosition.h"
#include "RecordingSuspension.h"
#include "TextFile.h"

#include <algorithm>
#include <vector>

namespace velkast::hilitor {

namespace {

constexpr std::size_t kMaxPieceLength = 8192;

// A text to insert, cut into lines: every piece but the last was followed by
// an LF; CR characters are dropped and TABs become spaces.
struct InsertPieces {
    std::vector<std::string> lines;  // pieces ended by an LF
    std::optional<std::string> tail; // the rest, when the text does not end with an LF
    bool tailIsWholeLine = false;    // the text ends with a CR: the tail is a line of its own
};

InsertPieces CutIntoPieces(std::string_view text)
{
    InsertPieces pieces;
    std::string piece;
    for (char c : text) {
        if (c == '\n') {
            pieces.lines.push_back(ExpandTabs(piece));
            piece.clear();
        } else if (c != '\r' && piece.size() < kMaxPieceLength) {
            piece.push_back(c);
        }
    }
    if (!text.empty() && text.back() != '\n') {
        pieces.tail = ExpandTabs(piece);
        pieces.tailIsWholeLine = text.back() == '\r';
    }
    return pieces;
}

int NewLineCount(const InsertPieces& pieces)
{
    return static_cast<int>(pieces.lines.size()) + (pieces.tailIsWholeLine ? 1 : 0);
}

}  // namespace

void EditorEngine::ReportModified()
{
    observer_.ModifiedReported(true);
}

void EditorEngine::RescanLine(int line)
{
    if (Frozen())
        return;
    if (store_->MarkAndScan(line) == kRepaintAll)
        observer_.RepaintAll();
    else
        observer_.RepaintLines(line, line);
}

void EditorEngine::RescanAll()
{
    if (Frozen())
        return;
    store_->MarkAll();
    store_->ScanAll();
}

void EditorEngine::ReplaceLineText(int line, std::string text)
{
    if (LineRecord* record = store_->Get(line))
        record->SetText(std::move(text));
}

// Removes the selected text, recording it for undo while recording is on;
// the caret ends at the selection's start.
bool EditorEngine::DeleteSelectionText()
{
    if (selection_.Empty())
        return false;
    const SelectionRange s{Clamped(selection_.start), Clamped(selection_.end)};
    if (store_->Recording())
        store_->Push(kUndoDeletion, s.start.line, s.start.column, SelectedText());
    const std::string& first = store_->Text(s.start.line);
    const std::string& last = store_->Text(s.end.line);
    std::string joined = first.substr(0, s.start.column - 1) + last.substr(s.end.column - 1);
    const bool bookmark = store_->Get(s.end.line)->bookmark;
    ReplaceLineText(s.start.line, std::move(joined));
    store_->Get(s.start.line)->bookmark = bookmark;
    if (s.end.line > s.start.line)
        store_->RemoveLinesAfter(s.start.line, s.end.line - s.start.line);
    caret_ = Clamped(s.start);
    CollapseSelection();
    RescanLine(caret_.line);
    return true;
}

// Inserts a text at the caret, replacing the selection. Refused, with
// nothing changed, when its lines would not fit in the store.
bool EditorEngine::InsertText(std::string_view text)
{
    const InsertPieces pieces = CutIntoPieces(text);
    const int removedLines = selection_.Empty() ? 0 : selection_.end.line - selection_.start.line;
    if (!store_->HasRoomFor(NewLineCount(pieces) - removedLines))
        return false;
    if (DeleteSelectionText()) {
        ReportModified();
        ClampTopLine();
    }
    if (text.empty()) {
        if (!Frozen())
            observer_.RepaintAll();
        RaiseCaretMoved();
        return true;
    }

    const TextPosition at = Clamped(caret_);
    const std::string& lineText = store_->Text(at.line);
    const std::string before = lineText.substr(0, at.column - 1);
    const std::string rest = lineText.substr(at.column - 1);
    const int newLines = NewLineCount(pieces);
    if (newLines > 0)
        store_->InsertLines(at.line + 1, newLines);

    int line = at.line;
    TextPosition end;
    if (pieces.lines.empty() && !pieces.tailIsWholeLine) {
        ReplaceLineText(line, before + *pieces.tail + rest);
        end = TextPosition{line, at.column + static_cast<int>(pieces.tail->size())};
    } else if (pieces.lines.empty()) {
        // A lone piece ended by a CR becomes a line of its own above the caret line.
        ReplaceLineText(line, *pieces.tail);
        end = TextPosition{line, static_cast<int>(pieces.tail->size()) + 1};
        ReplaceLineText(++line, before + rest);
    } else {
        // The caret line keeps what stood before the caret; what stood after
        // it ends up behind the last piece.
        std::string head = before;
        for (const std::string& piece : pieces.lines) {
            ReplaceLineText(line++, head + piece);
            head.clear();
        }
        if (pieces.tailIsWholeLine) {
            ReplaceLineText(line++, head + *pieces.tail);
            end = TextPosition{line - 1, static_cast<int>((head + *pieces.tail).size()) + 1};
            ReplaceLineText(line, rest);
        } else if (pieces.tail) {
            ReplaceLineText(line, *pieces.tail + rest);
            end = TextPosition{line, static_cast<int>(pieces.tail->size()) + 1};
        } else {
            ReplaceLineText(line, rest);
            end = TextPosition{line, 1};
        }
    }
    for (int changed = at.line; changed <= line; ++changed) {
        store_->Get(changed)->bookmark = false;
        if (!Frozen())
            store_->MarkAndScan(changed);
    }
    caret_ = end;
    CollapseSelection();
    KeepCaretVisibleVertically(true);
    KeepCaretVisibleVertically(false);
    KeepCaretVisibleHorizontally(true);
    if (!Frozen())
        observer_.RepaintAll();
    RaiseCaretMoved();
    ReportModified();
    return true;
}

bool EditorEngine::Undo()
{
    std::optional<UndoEntry> entry = store_->Pop();
    if (!entry)
        return false;
    const bool recording = store_->Recording();
    store_->SetRecording(false);
    if (entry->kind == kUndoInsertion) {
        const TextPosition from = Clamped({PackedLine(entry->a), PackedColumn(entry->a)});
        const TextPosition to = Clamped({PackedLine(entry->b), PackedColumn(entry->b)});
        caret_ = std::max(from, to);
        selection_ = SelectionRange{std::min(from, to), std::max(from, to)};
        DeleteSelectionText();
        if (!Frozen())
            observer_.RepaintAll();
        RaiseCaretMoved();
        ReportModified();
    } else if (entry->kind == kUndoDeletion) {
        caret_ = Clamped({entry->a, entry->b});
        CollapseSelection();
        InsertText(entry->text);
    }
    store_->SetRecording(recording);
    return true;
}

void EditorEngine::Copy()
{
    clipboard_.SetText(SelectedText());
}

void EditorEngine::Cut()
{
    Copy();
    if (selection_.Empty())
        return;
    ReportModified();
    DeleteSelectionText();
    ClampTopLine();
    if (!Frozen())
        observer_.RepaintAll();
    RaiseCaretMoved();
}

// The insertion is recorded from where it really begins: after the selection
// it replaces has gone.
void EditorEngine::Paste()
{
    const std::optional<std::string> text = clipboard_.GetText();
    if (!text)
        return;
    caret_ = Clamped(caret_);
    if (!selection_.Empty()) {
        const int removedLines = selection_.end.line - selection_.start.line;
        if (!store_->HasRoomFor(NewLineCount(CutIntoPieces(*text)) - removedLines))
            return;
        DeleteSelectionText();
    }
    const std::int32_t from = PackPosition(caret_.line, caret_.column);
    if (InsertText(*text) && !text->empty())
        store_->Push(kUndoInsertion, from, PackPosition(caret_.line, caret_.column), *text);
    ReportModified();
}

void EditorEngine::ClearSelection()
{
    InsertText({});
}

void EditorEngine::SetSelText(std::string_view text)
{
    RecordingSuspension suspension(*store_);
    InsertText(text);
}

void EditorEngine::SetLine(int line, std::string_view text)
{
    RecordingSuspension suspension(*store_);
    const std::string_view kept = text.substr(0, text.find_first_of("\r\n"));
    if (kept.empty()) {
        DeleteLine(line);
        return;
    }
    if (!store_->Get(line))
        return;
    ReplaceLineText(line, ExpandTabs(kept));
    if (!Frozen())
        store_->MarkAndScan(line);
    ReportModified();
}

void EditorEngine::DeleteLine(int line)
{
    RecordingSuspension suspension(*store_);
    if (store_->Get(line)) {
        store_->RemoveLine(line);
        caret_ = TextPosition{std::min(caret_.line, store_->Count()), 1};
        CollapseSelection();
        ClampTopLine();
        RaiseCaretMoved();
    }
    ReportModified();
    if (!Frozen())
        observer_.RepaintAll();
}

}  // namespace velkast::hilitor
