// LineStore: line table operations, save text with leading spaces written as
// TABs, bookmark search and the block-comment status of lines after a scan.
#include "LineStore.h"

#include "LineScanner.h"

#include <algorithm>

namespace velkast::hilitor {

namespace {

// Keeps a text as a table of line records numbered from 1, and edits, joins, searches and scans
// it. The operations that add or remove lines hold the lock, while reads and scans do not take it.
// Scanning has two stages: a line's own text first gives its status, then PropagateStatus carries
// open block comments down the table. Both removals finish by making sure that the text ends with
// an empty line.
const std::string kEmptyText;

std::string CompressLeadingSpaces(const std::string& text, int tabWidth)
{
    // In a line of spaces only, find_first_not_of gives npos, and min turns that into the full
    // length.
    const auto spaces = static_cast<int>(std::min(text.find_first_not_of(' '), text.size()));
    if (tabWidth <= 0 || spaces < tabWidth)
        return text;
    // Ten spaces at width 4 become two TABs and two spaces. The test above also keeps a width of 0
    // out of this division.
    std::string line(spaces / tabWidth, '\t');
    line.append(spaces % tabWidth, ' ');
    line.append(text, spaces);
    return line;
}

// New status of a line for a scan result, and whether it changed.
bool ApplyScanResult(LineRecord& line, ScanResult result)
{
    const int old = line.status;
    switch (result) {
    case kScanPlain:
        // A plain result says nothing about the lines above, so an inside status is kept here;
        // only PropagateStatus can tell whether it still holds.
        if (old == kStatusInsideBlock || old == kStatusPlain)
            return false;
        line.status = kStatusPlain;
        return true;
    case kScanOpensBlock:
        line.status = kStatusOpensBlock;
        return old != kStatusOpensBlock;
    case kScanClosesBlock:
        line.status = kStatusClosesBlock;
        return old != kStatusClosesBlock;
    case kScanClosesAndOpens:
        line.status = kStatusClosesAndOpens;
        return old != kStatusClosesAndOpens;
    case kScanNotScanned:
        return false;
    }
    return false;
}

}  // namespace

// Returns null outside 1 to Count(). The pointer leads into the vector, so it must not be kept
// across a call that adds or removes lines.
LineRecord* LineStore::Get(int i)
{
    return i >= 1 && i <= Count() ? &lines_[i - 1] : nullptr;
}

const LineRecord* LineStore::Get(int i) const
{
    return i >= 1 && i <= Count() ? &lines_[i - 1] : nullptr;
}

int LineStore::Length(int i) const
{
    const LineRecord* line = Get(i);
    return line ? line->length : 0;
}

const std::string& LineStore::Text(int i) const
{
    const LineRecord* line = Get(i);
    // The shared empty string lets a reference be returned for a missing line too.
    return line ? line->text : kEmptyText;
}

void LineStore::Resize(int n)
{
    std::lock_guard guard(lock_);
    lines_.resize(std::clamp(n, 0, kMaxLines));
}

LineRecord* LineStore::Append()
{
    std::lock_guard guard(lock_);
    if (Count() >= kMaxLines)
        return nullptr;
    return &lines_.emplace_back();
}

bool LineStore::InsertLines(int at, int n)
{
    std::lock_guard guard(lock_);
    // A position of Count() + 1 is allowed and adds the lines at the end.
    if (n <= 0 || at < 1 || at > Count() + 1 || !HasRoomFor(n))
        return false;
    lines_.insert(lines_.begin() + (at - 1), n, LineRecord{});
    return true;
}

void LineStore::RemoveLine(int i)
{
    if (!Get(i))
        return;
    {
        // The lock is held for this block only: EnsureEndsWithEmptyLine may call Append, which
        // takes the same non-recursive mutex and would otherwise block on it.
        std::lock_guard guard(lock_);
        // The only line is emptied, not erased, so its record stays, bookmark included.
        if (Count() == 1)
            lines_[0].SetText({});
        else
            lines_.erase(lines_.begin() + (i - 1));
    }
    EnsureEndsWithEmptyLine();
}

void LineStore::RemoveLinesAfter(int i, int n)
{
    {
        std::lock_guard guard(lock_);
        const int first = std::clamp(i, 0, Count());
        const int last = std::clamp(i + n, first, Count());
        lines_.erase(lines_.begin() + first, lines_.begin() + last);
    }
    EnsureEndsWithEmptyLine();
}

void LineStore::Clear(int lineCount)
{
    std::lock_guard guard(lock_);
    lines_.resize(std::clamp(lineCount, 1, kMaxLines));
    for (LineRecord& line : lines_)
        line.Reset();
}

// Must be called without the lock held, as Append takes it. In a full store Append adds nothing,
// and the last line keeps its text.
void LineStore::EnsureEndsWithEmptyLine()
{
    if (Count() == 0 || !lines_.back().text.empty())
        Append();
}

std::string LineStore::JoinedText(int from, int to, bool lfOnly) const
{
    std::string joined;
    // Bounds outside the table are cut to it, and each line gets a line end, the last one too.
    for (int i = std::max(from, 1); i <= std::min(to, Count()); ++i) {
        joined += Text(i);
        joined += lfOnly ? "\n" : "\r\n";
    }
    return joined;
}

std::string LineStore::SaveText(bool lfOnly, int tabWidth) const
{
    std::string text;
    for (const LineRecord& line : lines_) {
        text += CompressLeadingSpaces(line.text, tabWidth);
        text += lfOnly ? "\n" : "\r\n";
    }
    return text;
}

// Searches below i first, then wraps round to the lines above it. With bookmarks on 2 and 7, the
// next from 7 is 2. Without another bookmark i comes back, whether or not it has one itself.
int LineStore::NextBookmark(int i) const
{
    for (int line = i + 1; line <= Count(); ++line) {
        if (lines_[line - 1].bookmark)
            return line;
    }
    for (int line = 1; line < i && line <= Count(); ++line) {
        if (lines_[line - 1].bookmark)
            return line;
    }
    return i;
}

int LineStore::PreviousBookmark(int i) const
{
    for (int line = std::min(i - 1, Count()); line >= 1; --line) {
        if (lines_[line - 1].bookmark)
            return line;
    }
    // The wrapped search starts at the last line and stops before i, so from 2 with bookmarks on 2
    // and 7 it finds 7.
    for (int line = Count(); line > i && line >= 1; --line) {
        if (lines_[line - 1].bookmark)
            return line;
    }
    return i;
}

ScanRepaint LineStore::ScanLine(int i)
{
    LineRecord* line = Get(i);
    if (!line)
        return kRepaintNothing;
    const ScanResult result = ScanLineRecord(*line, scheme_, matchCase);
    const bool changed = ApplyScanResult(*line, result);
    if (changed && PropagateStatus())
        return kRepaintAll;
    if (result == kScanClosesBlock || result == kScanClosesAndOpens)
        return kRepaintLine;
    if ((result == kScanPlain || result == kScanOpensBlock) && !changed)
        return kRepaintLine;
    return kRepaintNothing;
}

// Forces a scan of a line whose text is the same but whose colouring may differ, for example after
// a change of the scheme.
ScanRepaint LineStore::MarkAndScan(int i)
{
    if (LineRecord* line = Get(i))
        line->needsScan = true;
    return ScanLine(i);
}

// Only sets the marks; the runs stay as they are until ScanLine or ScanAll is called.
void LineStore::MarkAll()
{
    for (LineRecord& line : lines_)
        line.needsScan = true;
}

// Scans every line that changed, then carries block comments through once:
// the statuses the scans leave do not depend on the carried ones, so one
// pass at the end gives what a pass after every line would.
void LineStore::ScanAll()
{
    for (LineRecord& line : lines_)
        ApplyScanResult(line, ScanLineRecord(line, scheme_, matchCase));
    PropagateStatus();
}

// A line below one that leaves a block comment open lies inside it; a line
// below one that leaves none open does not.
bool LineStore::PropagateStatus()
{
    bool changed = false;
    // Nothing is open above the first line, so an inside status there is taken back.
    int before = kStatusPlain;
    for (LineRecord& line : lines_) {
        const bool openAbove = before == kStatusOpensBlock || before == kStatusInsideBlock
            || before == kStatusClosesAndOpens;
        const bool closedAbove = before == kStatusPlain || before == kStatusClosesBlock;
        // Only plain and inside are exchanged here; the other statuses come from a line's own text
        // and stay. Statuses 1, 0, 0, 2, 0 become 1, 4, 4, 2, 0, and once the first line is plain
        // the two 4s return to 0.
        if (line.status == kStatusInsideBlock && closedAbove) {
            line.status = kStatusPlain;
            changed = true;
        } else if (line.status == kStatusPlain && openAbove) {
            line.status = kStatusInsideBlock;
            changed = true;
        }
        // Takes the status after its correction, which is what lets one pass carry a comment
        // through any number of lines.
        before = line.status;
    }
    return changed;
}

}  // namespace velkast::hilitor
