// IndexLookup: building the text index from a file of "key TAB rest" lines,
// and the look-ups that find keys in it and read their lines back.
#pragma once

#include "KeyIndex.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace scanrep {

// The longest search text a look-up starts from.
inline constexpr std::size_t searchKeyLimit = 62;

// Reads the file and makes it the index's content; a file that cannot be
// opened leaves the index as it was. `afterEachLine` runs after every piece
// read (a worker gives up its time slice there). Answers whether the file was
// opened. A build superseded by a later one stops early and answers true.
bool BuildIndex(KeyIndex& index, const std::string& path,
                const std::function<void()>& afterEachLine = {});
// The same with a ticket reserved beforehand, when the load was asked for.
bool BuildIndex(KeyIndex& index, KeyIndex::Ticket ticket, const std::string& path,
                const std::function<void()>& afterEachLine = {});

// The line of the first key met that equals the search text (cut to 62
// bytes), as read, its LF included; empty when none or unreadable.
std::string FindExactLine(const KeyIndex& index, const std::string& path, std::string_view findString);

// The first line whose key begins with the search text (cut to 62 bytes),
// with TABs made blanks and trailing bytes up to 0x20 cut; empty when none.
std::string FindFirstLine(const KeyIndex& index, const std::string& path, std::string_view findString);

// Where the lines that the fill members find go.
class MatchingLineSink {
public:
    virtual ~MatchingLineSink() = default;
    // Called once the file is open, before any line.
    virtual void BeginFilling() = 0;
    virtual void AddLine(const std::string& line) = 0;
    virtual void EndFilling() = 0;
};

// Milliseconds since some start, wrapping around as the system's tick count.
using TickClock = std::function<std::uint32_t()>;

// Hands the sink, in key order, the cleaned lines of all keys that begin with
// the whole search text, until more than maxLoadTime milliseconds have passed
// (0: no limit); the start entry is always handled. Nothing at all when the
// file cannot be opened.
void FillMatchingLines(const KeyIndex& index, const std::string& path, std::string_view findString,
                       std::uint32_t maxLoadTime, const TickClock& clock, MatchingLineSink& sink);

// A line as the look-ups hand it out: TABs made blanks, trailing bytes up to
// 0x20 (the line end included) cut.
std::string CleanLine(std::string line);

} // namespace scanrep
