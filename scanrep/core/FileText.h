// FileText: the state of one File object (its text buffer, token copy and
// folded-search table) and every edit, search and cut made on that text.
#pragma once

#include "TextSearch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scanrep {

// What a member answers at the COM boundary: S_OK or E_FAIL.
enum class Status { ok, failed };

// Text arguments are ANSI bytes; a null string is passed as an empty view, and
// all bytes of a converted argument count, in double-byte code pages too.
// Results that may be a null string are std::nullopt then. A "result" passed
// by reference is the caller's out parameter: members that do nothing at all
// leave it as the caller set it.
class FileText {
public:
    // The text becomes a copy of bytes (what Load does once the file is read).
    // Fails, leaving no buffer, for 2^31 bytes or more, which no length fits.
    Status Assign(std::string_view bytes);
    // Set: as Assign, but an empty text fails (the text is then empty).
    Status Set(std::string_view text);
    // ReleaseResources: no buffer, no token copy.
    void Release();

    bool hasBuffer() const { return text_.has_value(); }
    // The textLength bytes of the buffer (the zero byte after them excluded);
    // empty without a buffer. What Save writes.
    std::string_view bytes() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    std::int32_t length() const { return static_cast<std::int32_t>(bytes().size()); }

    // Offset of the first match at or after start, or -1; -1 as well for a
    // negative start. Find is FindEx from 0, case-sensitive.
    std::int32_t Find(std::string_view pattern) const;
    std::int32_t FindEx(std::string_view pattern, std::int32_t start, bool matchCase);

    // Replaces count bytes at start by replacement; result 1 when the bytes
    // changed, 0 when they were already equal. Does nothing at all (result
    // untouched) without a buffer, with count 0, with an empty replacement,
    // and with a range that does not lie inside the text (start or count
    // negative, start + count beyond the length) or a result that would not
    // fit a 32-bit length.
    void SetAt(std::int32_t start, std::int32_t count, std::string_view replacement,
               std::int32_t& result);
    // Replaces the first case-sensitive match of find. Without a buffer: ok,
    // result 0. An empty find or replacement, or no match: failed, result 0.
    Status Replace(std::string_view find, std::string_view replacement, std::int32_t& result);
    // Replaces the area from areaStart's first match through the first match
    // of areaEnd after it, markers included; result 0 when nothing matched or
    // the replacement is empty.
    void ReplaceArea(std::string_view areaStart, std::string_view areaEnd,
                     std::string_view replacement, std::int32_t& result);
    // Drops TABs and LFs and folds the first " =" after each CR (and after the
    // start) into "="; 1 when the text changed, else 0.
    std::int32_t ReplaceTABs();

    // From the first match of find up to the next CR (or, when the text has
    // none after it, the next LF); null when either is missing.
    std::optional<std::string> GetLineContaining(std::string_view find) const;
    // From the last lineStart at or before the first match of search up to the
    // first lineEnd from that match (excluded); null when either is missing.
    std::optional<std::string> GetStringAround(std::string_view search, std::string_view lineStart,
                                               std::string_view lineEnd) const;
    // Offset just after the separator (CR, or LF when the text has no CR) that
    // ends line lineNum - 1, counting from 1; 0 for lineNum <= 1; -1 when the
    // text has fewer separators.
    std::int32_t FromLineToOffset(std::int32_t lineNum) const;

    // The byte at index as a signed value; failed outside the text.
    Status GetAt(std::int32_t index, std::int16_t& value) const;
    // The bytes from startOffset up to endOffset (excluded), null when
    // endOffset <= startOffset; failed unless both offsets lie inside the text.
    Status Mid(std::int32_t startOffset, std::int32_t endOffset,
               std::optional<std::string>& out) const;
    // Offset of the first byte from start on that is one of scanString's bytes,
    // or of the first zero byte (normally the end of the text); failed unless
    // start lies inside the text.
    Status Scan(std::string_view scanString, std::int32_t start, std::int32_t& out) const;

    // Control bytes become blanks, runs of blanks one blank, and blanks are cut
    // at both ends. Bytes from 0x80 up are text and stay.
    static std::string Trim(std::string_view in);

    // Tokens of a private copy of in: runs of bytes not in delims. Null when
    // there is none left, and from NextToken before any FirstToken.
    std::optional<std::string> FirstToken(std::string_view in, std::string_view delims);
    std::optional<std::string> NextToken(std::string_view delims);

private:
    // Bytes [begin, end) of the text, cut at the first zero byte.
    std::string CutAtZero(std::int64_t begin, std::int64_t end) const;

    // fileText; std::string keeps the zero byte after the text.
    std::optional<std::string> text_;
    std::optional<std::string> tokenCopy_;
    std::size_t tokenPos_ = 0;
    // Skip table of the last case-insensitive search.
    SkipTable foldTable_{};
};

} // namespace scanrep
