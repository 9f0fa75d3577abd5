// IndexLookup: building the text index from a file of "key TAB rest" lines,
// and the look-ups that find keys in it and read their lines back.
#include "IndexLookup.h"

#include "IndexLineReader.h"

namespace scanrep {

namespace {

// A prefix look-up starts at the key equal to the search text, else near a
// key made of the search text, a blank and more.
KeyIndex::Position StartEntry(const KeyIndex& index, std::string_view key)
{
    KeyIndex::Position position = index.FindEqual(key);
    // The entry found this way need not begin with the search text, so callers test its key before
    // using it.
    if (!position)
        position = index.FindPrefix(std::string(key) + " ");
    return position;
}

bool ReadLineAt(IndexLineReader& reader, std::int32_t offset, std::string& line)
{
    return reader.SeekTo(offset) && reader.ReadPiece(line);
}

} // namespace

bool BuildIndex(KeyIndex& index, const std::string& path, const std::function<void()>& afterEachLine)
{
    return BuildIndex(index, index.ReserveBuild(), path, afterEachLine);
}

bool BuildIndex(KeyIndex& index, KeyIndex::Ticket ticket, const std::string& path,
                const std::function<void()>& afterEachLine)
{
    // Opened before StartBuild, so that a file that cannot be opened leaves the index untouched.
    IndexLineReader reader(path);
    if (!reader.IsOpen())
        return false;
    const KeyIndex::Build build = index.StartBuild(ticket);
    if (!build)
        return true;
    std::int64_t offset = 0;
    std::string piece;
    while (reader.ReadPiece(piece)) {
        const std::size_t tab = piece.find('\t');
        // A piece without a TAB gets no entry. A later piece of an overlong line that holds a TAB
        // gets one of its own, keyed by that piece's text up to the TAB.
        if (tab != std::string::npos &&
            !index.Insert(build, {piece.substr(0, tab), static_cast<std::int32_t>(offset)}))
            break;
        // Asked of the file rather than summed from piece sizes: "ab\tx\r\n" takes 6 bytes in the
        // file but gives a piece of 5.
        offset = reader.Offset();
        if (afterEachLine)
            afterEachLine();
    }
    return true;
}

std::string CleanLine(std::string line)
{
    for (char& c : line) {
        if (c == '\t')
            c = ' ';
    }
    // The unsigned cast keeps bytes from 0x80 up from counting as blanks.
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= 0x20)
        line.pop_back();
    return line;
}

std::string FindExactLine(const KeyIndex& index, const std::string& path, std::string_view findString)
{
    const KeyIndex::Position found = index.FindEqual(findString.substr(0, searchKeyLimit));
    if (!found)
        return {};
    IndexLineReader reader(path);
    std::string line;
    if (!reader.IsOpen() || !ReadLineAt(reader, found.node->entry.offset, line))
        return {};
    return line;
}

std::string FindFirstLine(const KeyIndex& index, const std::string& path, std::string_view findString)
{
    IndexLineReader reader(path);
    if (!reader.IsOpen())
        return {};
    const std::string_view key = findString.substr(0, searchKeyLimit);
    KeyIndex::Position position = StartEntry(index, key);
    while (position) {
        std::string line;
        // A start entry that fails this test does not end the search, as the first match may come
        // right after it. A matching key whose line cannot be read is passed over as well.
        if (KeyBeginsWith(position.node->entry.key, key) &&
            ReadLineAt(reader, position.node->entry.offset, line))
            return CleanLine(std::move(line));
        position = index.Next(position);
        // From the second entry on, a key that does not match ends the walk, because keys come in
        // order and matches stand together.
        if (position && !KeyBeginsWith(position.node->entry.key, key))
            break;
    }
    return {};
}

void FillMatchingLines(const KeyIndex& index, const std::string& path, std::string_view findString,
                       std::uint32_t maxLoadTime, const TickClock& clock, MatchingLineSink& sink)
{
    IndexLineReader reader(path);
    if (!reader.IsOpen())
        return;
    // Only the start uses the cut text; the tests below compare keys with the whole findString.
    KeyIndex::Position position = StartEntry(index, findString.substr(0, searchKeyLimit));
    // No return lies between here and EndFilling, so the sink gets both calls even when no line
    // matches.
    sink.BeginFilling();
    const std::uint32_t start = clock();
    while (position) {
        std::string line;
        if (KeyBeginsWith(position.node->entry.key, findString) &&
            ReadLineAt(reader, position.node->entry.offset, line))
            sink.AddLine(CleanLine(std::move(line)));
        position = index.Next(position);
        if (position && !KeyBeginsWith(position.node->entry.key, findString))
            break;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 milliseconds.
        if (maxLoadTime != 0 && static_cast<std::uint32_t>(clock() - start) > maxLoadTime)
            break;
    }
    sink.EndFilling();
}

} // namespace scanrep
