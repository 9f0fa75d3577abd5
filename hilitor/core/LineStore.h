// LineStore: the lines of one text, its undo ring, its syntax scheme and the
// lock that serialises changes of the line table between controls sharing it.
#pragma once

#include "LineRecord.h"
#include "SyntaxScheme.h"
#include "UndoRing.h"

#include <mutex>
#include <string>
#include <vector>

namespace velkast::hilitor {

// What the view must repaint after a line was scanned.
enum ScanRepaint { kRepaintNothing = 0, kRepaintLine = 1, kRepaintAll = 2 };

class LineStore {
public:
    // Slot 0 of the original line table is never used, so 32766 lines fit.
    static constexpr int kMaxLines = 32766;

    LineStore() = default;
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;

    int Count() const { return static_cast<int>(lines_.size()); }
    LineRecord* Get(int i);
    const LineRecord* Get(int i) const;
    int Length(int i) const;
    const std::string& Text(int i) const;

    void Resize(int n);
    // None when the store is full.
    LineRecord* Append();
    // Inserts n empty lines before line at; refused when they do not fit.
    bool InsertLines(int at, int n);
    void RemoveLine(int i);
    void RemoveLinesAfter(int i, int n);
    // Leaves lineCount empty lines (one at least), the records of the line
    // table kept for them, so that a text loaded again fills the same table.
    void Clear(int lineCount = 1);
    bool HasRoomFor(int extraLines) const { return Count() + extraLines <= kMaxLines; }

    std::string JoinedText(int from, int to, bool lfOnly) const;
    std::string SaveText(bool lfOnly, int tabWidth) const;

    int NextBookmark(int i) const;
    int PreviousBookmark(int i) const;

    ScanRepaint ScanLine(int i);
    void ScanAll();
    ScanRepaint MarkAndScan(int i);
    void MarkAll();
    bool PropagateStatus();

    // Undo ring.
    void Push(std::int32_t kind, std::int32_t a, std::int32_t b, std::string text)
    {
        undo_.Push(kind, a, b, std::move(text));
    }
    std::optional<UndoEntry> Pop() { return undo_.Pop(); }
    void ResetUndo() { undo_.ResetUndo(); }
    void SetRecording(bool flag) { undo_.SetRecording(flag); }
    bool Recording() const { return undo_.Recording(); }

    SyntaxScheme& Scheme() { return scheme_; }
    const SyntaxScheme& Scheme() const { return scheme_; }

    bool matchCase = false;

private:
    void EnsureEndsWithEmptyLine();

    std::vector<LineRecord> lines_;
    UndoRing undo_;
    SyntaxScheme scheme_;
    std::mutex lock_;
};

}  // namespace velkast::hilitor
