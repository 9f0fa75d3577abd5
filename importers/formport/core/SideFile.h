// The binary side file of a Visual Basic form (.frx): where the form's
// properties that are not plain text are stored, each at an offset. Its
// records are read only inside the file, and only from a plain file name in
// the form's own folder, so a form cannot point the import at any other file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace formport {

// Where the side files come from: the disk, or memory for a fuzzer.
class SideFileSource {
public:
    virtual ~SideFileSource() = default;
    // The whole contents of the file at path, read as bytes; nothing when it
    // cannot be opened.
    virtual std::optional<std::string_view> Open(const std::string& path) = 0;
};

// Side files read from the disk once each.
class SideFilesOnDisk : public SideFileSource {
public:
    std::optional<std::string_view> Open(const std::string& path) override;

private:
    std::map<std::string, std::optional<std::string>> files_;
};

// The whole file at path, read as bytes; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// A file name without a folder, a drive or a stream ("\", "/", ":"), that is
// neither "." nor "..", nor a device name (CON, NUL, COM1, ...).
bool IsPlainFileName(std::string_view name);

// The record at offset: a 32-bit little-endian length and that many bytes.
// Nothing unless the length field and the bytes all lie inside the file.
std::optional<std::string_view> LengthPrefixedRecord(std::string_view file, std::uint64_t offset);

} // namespace formport
