// Byte sinks and sources for the record tests: over memory, and over real
// files through std::fstream.
#pragma once

#include "scanrep/core/BinaryRecords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace scanrep::test {

// Supplies in-memory and file-backed versions of ByteSink and ByteSource, so the same record code
// can run over either. Sinks append what they are given, and sources hand out bytes from a
// position that moves forward with each read. A source reports its end by returning fewer bytes
// than asked for, down to 0.
class StringSink : public ByteSink {
public:
    void Write(std::string_view bytes) override { written.append(bytes); }
    std::string written;
};

class StringSource : public ByteSource {
public:
    explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t Read(std::span<char> buffer) override
    {
        // position_ stays at or below the size, so the subtraction cannot wrap. With 3 bytes left
        // and a buffer of 4, got is 3, and the next call returns 0.
        const std::size_t got = std::min(buffer.size(), bytes_.size() - position_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), got, buffer.begin());
        position_ += got;
        return got;
    }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

// Replaces an existing file. Bytes may wait in the stream's buffer until the sink is destroyed, so
// destroy it before reading the file.
class FileSink : public ByteSink {
public:
    explicit FileSink(const std::filesystem::path& path)
        : stream_(path, std::ios::binary | std::ios::trunc) {}
    void Write(std::string_view bytes) override
    {
        stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::ofstream stream_;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(const std::filesystem::path& path) : stream_(path, std::ios::binary) {}
    bool IsOpen() const { return stream_.is_open(); }
    std::size_t Read(std::span<char> buffer) override
    {
        stream_.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A read that meets the end sets the stream's fail state but still stores what it got, so
        // gcount gives the true count. Later reads then give 0.
        return static_cast<std::size_t>(stream_.gcount());
    }

private:
    std::ifstream stream_;
};

} // namespace scanrep::test
