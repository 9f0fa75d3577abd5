// BinaryRecords: the records of a BinaryFile, back to back with no header: a
// number is 4 bytes, a 32-bit signed integer little-endian; a string is its
// byte count as a number, then that many ANSI bytes (none for a count of 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace scanrep {

// Where records are written; write failures are not reported.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(std::string_view bytes) = 0;
};

// Where records are read from, sequentially.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills buffer from the current position and returns how many bytes it
    // got: fewer than asked only at the end of the data or on a read error.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

// The members are named Read and Write, not Load and Save as on the COM side:
// <windows.h>, which the COM side includes, defines LoadString as a macro.
class RecordWriter {
public:
    explicit RecordWriter(ByteSink& sink) : sink_(sink) {}

    void WriteNumber(std::int32_t number);
    // The count is the number of bytes, so every byte of a double-byte text
    // is kept. A text past 2^31 - 1 bytes keeps only that many, which the
    // count can still hold, so the file stays readable.
    void WriteString(std::string_view text);

private:
    ByteSink& sink_;
};

class RecordReader {
public:
    explicit RecordReader(ByteSource& source) : source_(source) {}

    // 0 when fewer than 4 bytes could be read.
    std::int32_t ReadNumber();
    // Null when the count is below 1 or cannot be read. Otherwise the bytes
    // that could be read, up to the count, cut at the first zero byte. A count
    // larger than the data left never allocates more than was actually read.
    std::optional<std::string> ReadString();

private:
    ByteSource& source_;
};

} // namespace scanrep
