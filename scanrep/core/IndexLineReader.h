// IndexLineReader: reads an index file as text, line by line in pieces of at
// most 1023 characters, with a CR-LF pair read as one LF and the byte offset
// of every piece.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace scanrep {

// The longest piece of a line read at once; the rest counts as a further line.
inline constexpr std::size_t indexPieceLimit = 1023;

class IndexLineReader {
public:
    // Opens the file for reading; check IsOpen.
    explicit IndexLineReader(const std::string& path);

    bool IsOpen() const { return file_ != nullptr; }
    // The next piece, its LF included when it ends the line; false at the end.
    bool ReadPiece(std::string& piece);
    // The byte offset of the next piece.
    std::int64_t Offset() const;
    bool SeekTo(std::int64_t offset);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

} // namespace scanrep
