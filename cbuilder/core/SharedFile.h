// The file utility object the whole builder library shares: one Scanrep
// `File`, holding one text file in memory between Load and ReleaseResources.
// The Windows build drives the real Scanrep object through its dual interface;
// the native build keeps the same text in Scanrep's portable core.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cbuilder {

class SharedFile {
public:
    virtual ~SharedFile() = default;
    // Reads the whole file; throws velkast::errors::RuntimeError when it
    // cannot be opened or read (the object then holds no text).
    virtual void Load(const std::string& fileName) = 0;
    // Writes the text to the file; throws when it cannot be written.
    virtual void Save(const std::string& fileName) = 0;
    virtual void ReleaseResources() = 0;
    // From the first occurrence of find up to the next line end; nothing when
    // find does not occur.
    virtual std::optional<std::string> GetLineContaining(std::string_view find) = 0;
    // Replaces the first occurrence of find; false when the object reports a
    // failure (an empty text, no occurrence). changed tells whether the text changed.
    virtual bool Replace(std::string_view find, std::string_view replacement, bool& changed) = 0;
    // Replaces from the first areaStart through the first areaEnd after it;
    // true when the text changed.
    virtual bool ReplaceArea(std::string_view areaStart, std::string_view areaEnd,
                             std::string_view replacement) = 0;
    // Drops every TAB and LF and, on each line, the blank of the first
    // blank-equals pair; true when the text changed.
    virtual bool ReplaceTABs() = 0;
    // Sets the file's creation, access and write times to now; throws when
    // the file cannot be opened for reading and writing.
    virtual void Touch(const std::string& fileName) = 0;

    // The reading helpers of the declaration and tag readers.
    // Offset of the first case-sensitive occurrence; -1 when there is none.
    virtual std::int32_t Find(std::string_view findString) = 0;
    // Offset of the start of the 1-based line lineNum (0 for line 1); negative
    // when the text has fewer lines.
    virtual std::int32_t FromLineToOffset(std::int32_t lineNum) = 0;
    virtual std::int32_t FileSize() = 0;
    // The byte at the offset as a signed value; throws outside the text.
    virtual std::int16_t GetAt(std::int32_t index) = 0;
    // The bytes from startOffset up to endOffset (excluded), "" when
    // endOffset <= startOffset; throws unless both lie inside the text.
    virtual std::string Mid(std::int32_t startOffset, std::int32_t endOffset) = 0;
    // Control characters become blanks, runs of blanks one blank, and the
    // blanks at both ends go.
    virtual std::string Trim(std::string_view inString) = 0;
    // The first token of a private copy of inString (runs of delims count as
    // one, none is empty), replacing the copy of any earlier call; "" when
    // there is none. NextToken goes on in that copy with its own delimiters,
    // and with none it gives the whole rest.
    virtual std::string FirstToken(std::string_view inString, std::string_view delims) = 0;
    virtual std::string NextToken(std::string_view delims) = 0;
    // A new GUID in the C initializer form
    // "{ 0x%x, 0x%x, 0x%x, { 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x} }".
    virtual std::string CreateNewIID() = 0;
};

} // namespace cbuilder
