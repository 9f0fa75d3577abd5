// FileText: the state of one File object (its text buffer, token copy and
// folded-search table) and every edit, search and cut made on that text.
#include "FileText.h"

#include <algorithm>
#include <limits>

namespace scanrep {

namespace {

// Every search here runs over the view that bytes() gives, and offsets travel as signed 32-bit
// numbers with -1 for no match. Replace and ReplaceArea only locate a stretch and leave the edit
// to SetAt, which checks the range and the resulting length; ReplaceTABs builds a new string
// instead. Stretches handed out by GetLineContaining, GetStringAround and Mid pass through
// CutAtZero. The token copy and its position are separate from the text, so edits do not disturb a
// token walk, which FirstToken has to start.
constexpr std::int64_t maxLength = std::numeric_limits<std::int32_t>::max();

// Whether the bytes at offset begin with prefix, compared as C strings are:
// the zero byte after the text ends the comparison, so nothing past it is read.
bool BeginsWithAt(std::string_view text, std::int64_t offset, std::string_view prefix)
{
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(offset) + i;
        const char here = at < text.size() ? text[at] : '\0';
        if (here != prefix[i])
            return false;
        // Both bytes are zero here, so the rest of prefix does not count: text "ab" at offset 1
        // begins with "b\0c".
        if (here == '\0')
            return true;
    }
    // An empty prefix arrives here uncompared and matches at any offset.
    return true;
}

} // namespace

Status FileText::Assign(std::string_view bytes)
{
    // Compared in 64 bits before the copy is made; the narrowing cast in length() relies on this
    // limit.
    if (static_cast<std::int64_t>(bytes.size()) > maxLength) {
        text_.reset();
        return Status::failed;
    }
    // The old string is destroyed before the new one is built, so bytes must not be a view of this
    // object's own text.
    text_.emplace(bytes);
    return Status::ok;
}

Status FileText::Set(std::string_view text)
{
    // Assign runs before the empty test, so an empty text still replaces the old one, and
    // hasBuffer() stays true after that failure.
    if (Assign(text) == Status::failed || text.empty())
        return Status::failed;
    return Status::ok;
}

void FileText::Release()
{
    text_.reset();
    tokenCopy_.reset();
    tokenPos_ = 0;
}

std::int32_t FileText::Find(std::string_view pattern) const
{
    return FindBytes(bytes(), pattern, 0);
}

std::int32_t FileText::FindEx(std::string_view pattern, std::int32_t start, bool matchCase)
{
    if (matchCase)
        return FindBytes(bytes(), pattern, start);
    return FindFolded(bytes(), FoldCase(pattern), start, foldTable_);
}

void FileText::SetAt(std::int32_t start, std::int32_t count, std::string_view replacement,
                     std::int32_t& result)
{
    if (!text_ || count == 0 || replacement.empty())
        return;
    // The sum is taken in 64 bits because start 2147483647 plus count 1 would overflow a 32-bit
    // one.
    if (start < 0 || count < 0 || std::int64_t{start} + count > length())
        return;
    const auto newLength = std::int64_t{length()} - count + static_cast<std::int64_t>(replacement.size());
    if (newLength > maxLength)
        return;

    const auto offset = static_cast<std::size_t>(start);
    const auto replaced = static_cast<std::size_t>(count);
    if (replacement.size() == replaced && text_->compare(offset, replaced, replacement) == 0) {
        result = 0;
        return;
    }
    text_->replace(offset, replaced, replacement);
    result = 1;
}

Status FileText::Replace(std::string_view find, std::string_view replacement, std::int32_t& result)
{
    result = 0;
    // Tested before the arguments, so without a buffer even an empty find answers ok.
    if (!text_)
        return Status::ok;
    if (find.empty() || replacement.empty())
        return Status::failed;
    const std::int32_t match = Find(find);
    if (match < 0)
        return Status::failed;
    // The answer is ok whatever SetAt does; result alone tells whether bytes changed, and stays 0
    // when the replacement equals the match.
    SetAt(match, static_cast<std::int32_t>(find.size()), replacement, result);
    return Status::ok;
}

void FileText::ReplaceArea(std::string_view areaStart, std::string_view areaEnd,
                           std::string_view replacement, std::int32_t& result)
{
    result = 0;
    if (replacement.empty())
        return;
    const std::int32_t areaBegin = Find(areaStart);
    if (areaBegin < 0)
        return;
    // The search resumes one byte after the area's start, not after the whole start marker, so the
    // two markers may overlap.
    const std::int32_t endMarker = FindBytes(bytes(), areaEnd, areaBegin + 1);
    if (endMarker < 0)
        return;
    // In "a[bc]d" with markers "[" and "]", the area begins at 1 and the end marker is at 4, so 4
    // - 1 + 1 = 4 bytes, "[bc]", are replaced.
    const auto areaLength = endMarker - areaBegin + static_cast<std::int32_t>(areaEnd.size());
    SetAt(areaBegin, areaLength, replacement, result);
}

std::int32_t FileText::ReplaceTABs()
{
    if (!text_)
        return 0;
    const std::string& text = *text_;
    std::string compacted;
    compacted.reserve(text.size());
    bool changed = false;
    // Blank-equals pairs seen since the last CR: only the first one is folded.
    int pairsOnLine = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        // A dropped LF does not reset pairsOnLine; only a CR starts a new line for the folding.
        if (byte == '\t' || byte == '\n') {
            changed = true;
            continue;
        }
        // The next byte is taken from the original text, so a TAB between blank and "=" hides the
        // pair: " \t=" comes out as " =".
        if (byte == ' ' && i + 1 < text.size() && text[i + 1] == '=') {
            // "a =b =c" becomes "a=b =c": the first pair loses its blank, a later one keeps it and
            // its "=" is copied on the next pass.
            if (pairsOnLine == 0) {
                compacted += '=';
                ++i;
                changed = true;
            } else {
                compacted += ' ';
            }
            ++pairsOnLine;
            continue;
        }
        if (byte == '\r')
            pairsOnLine = 0;
        compacted += byte;
    }
    if (!changed)
        return 0;
    *text_ = std::move(compacted);
    return 1;
}

std::optional<std::string> FileText::GetLineContaining(std::string_view find) const
{
    const std::int32_t match = Find(find);
    if (match < 0)
        return std::nullopt;
    std::int32_t lineEnd = FindBytes(bytes(), "\r", match + 1);
    // LF is tried only when no CR follows anywhere, so a nearer LF does not end the line: in
    // "ab\ncd\re" a search for "ab" gives "ab\ncd".
    if (lineEnd < 0)
        lineEnd = FindBytes(bytes(), "\n", match + 1);
    if (lineEnd < 0)
        return std::nullopt;
    return CutAtZero(match, lineEnd);
}

std::optional<std::string> FileText::GetStringAround(std::string_view search,
                                                     std::string_view lineStart,
                                                     std::string_view lineEnd) const
{
    const std::int32_t match = Find(search);
    if (match < 0)
        return std::nullopt;
    const std::int32_t end = FindBytes(bytes(), lineEnd, match);
    if (end < 0)
        return std::nullopt;
    std::int64_t begin = match;
    // The walk starts at the match itself and goes back a byte at a time; begin reaches -1 when no
    // lineStart is found.
    while (begin >= 0 && !BeginsWithAt(bytes(), begin, lineStart))
        --begin;
    if (begin < 0)
        return std::nullopt;
    return CutAtZero(begin, end);
}

std::int32_t FileText::FromLineToOffset(std::int32_t lineNum) const
{
    if (lineNum <= 1)
        return 0;
    // One CR anywhere makes CR the separator for the whole text. In a CR-LF text the offset
    // returned is therefore that of the LF.
    const std::string_view separator = FindBytes(bytes(), "\r", 0) >= 0 ? "\r" : "\n";
    std::int32_t offset = 0;
    // The counter is 64 bits wide so that the loop can end when lineNum is the largest 32-bit
    // value.
    for (std::int64_t line = 2; line <= lineNum; ++line) {
        const std::int32_t found = FindBytes(bytes(), separator, offset);
        if (found < 0)
            return -1;
        offset = found + 1;
    }
    return offset;
}

Status FileText::GetAt(std::int32_t index, std::int16_t& value) const
{
    if (index < 0 || index >= length())
        return Status::failed;
    // Going through signed char makes byte 0xE9 come out as -23 on every platform, whether plain
    // char is signed or not.
    value = static_cast<signed char>(bytes()[static_cast<std::size_t>(index)]);
    return Status::ok;
}

Status FileText::Mid(std::int32_t startOffset, std::int32_t endOffset,
                     std::optional<std::string>& out) const
{
    if (startOffset < 0 || startOffset >= length() || endOffset < 0 || endOffset >= length())
        return Status::failed;
    // Handled before the cut because CutAtZero needs begin <= end; its size would wrap around
    // otherwise.
    if (endOffset <= startOffset)
        out.reset();
    else
        out = CutAtZero(startOffset, endOffset);
    return Status::ok;
}

Status FileText::Scan(std::string_view scanString, std::int32_t start, std::int32_t& out) const
{
    if (start < 0 || start >= length())
        return Status::failed;
    const std::string_view text = bytes();
    auto offset = static_cast<std::size_t>(start);
    while (offset < text.size() && text[offset] != '\0' &&
           scanString.find(text[offset]) == std::string_view::npos)
        ++offset;
    out = static_cast<std::int32_t>(offset);
    return Status::ok;
}

std::string FileText::Trim(std::string_view in)
{
    std::string trimmed;
    for (const char byte : in) {
        // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed,
        // and would turn into blanks.
        const char normal = static_cast<unsigned char>(byte) < 0x20 ? ' ' : byte;
        // A blank at the front or after another blank is dropped.
        if (normal == ' ' && (trimmed.empty() || trimmed.back() == ' '))
            continue;
        trimmed += normal;
    }
    // One pop is enough, since the loop never stores two blanks in a row.
    if (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    return trimmed;
}

std::optional<std::string> FileText::FirstToken(std::string_view in, std::string_view delims)
{
    tokenCopy_.emplace(in);
    tokenPos_ = 0;
    return NextToken(delims);
}

std::optional<std::string> FileText::NextToken(std::string_view delims)
{
    if (!tokenCopy_)
        return std::nullopt;
    const std::string& copy = *tokenCopy_;
    // Leading delimiters are skipped, so no token is empty: "a,,b" split at "," gives "a" and "b".
    const std::size_t begin = copy.find_first_not_of(delims, tokenPos_);
    if (begin == std::string::npos) {
        tokenPos_ = copy.size();
        return std::nullopt;
    }
    // npos becomes the copy's size when the token runs to the end. Delimiters may differ between
    // calls: "a=b" read with "=" and then ";" gives "a" and "b", not "=b".
    const std::size_t end = std::min(copy.find_first_of(delims, begin), copy.size());
    // The delimiter that ends a token is consumed with it.
    tokenPos_ = end < copy.size() ? end + 1 : end;
    return copy.substr(begin, end - begin);
}

std::string FileText::CutAtZero(std::int64_t begin, std::int64_t end) const
{
    const std::string_view stretch =
        bytes().substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
    return std::string(stretch.substr(0, stretch.find('\0')));
}

} // namespace scanrep
