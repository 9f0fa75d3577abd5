// IndexLineReader: reads an index file as text, line by line in pieces of at
// most 1023 characters, with a CR-LF pair read as one LF.
#include "IndexLineReader.h"

namespace scanrep {

IndexLineReader::IndexLineReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

bool IndexLineReader::ReadPiece(std::string& piece)
{
    piece.clear();
    std::FILE* file = file_.get();
    while (piece.size() < indexPieceLimit) {
        int c = std::getc(file);
        if (c == EOF)
            break;
        if (c == '\r') {
            const int following = std::getc(file);
            if (following == '\n')
                c = '\n';
            else if (following != EOF)
                std::ungetc(following, file);
        }
        piece.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !piece.empty();
}

std::int64_t IndexLineReader::Offset() const
{
    return std::ftell(file_.get());
}

bool IndexLineReader::SeekTo(std::int64_t offset)
{
    return std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0;
}

} // namespace scanrep
