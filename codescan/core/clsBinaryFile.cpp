// The record file under the project file.
#include "clsBinaryFile.h"

#include "FileAccess.h"

namespace codescan {

// Turns numbers and texts into one byte buffer and back. OpenFile or OpenBytes must come first, as
// both replace the buffer and set the position to its start; loads move that position forward,
// while saves append to the buffer and leave the position alone. Written bytes reach the disk only
// in CloseFile, which then resets the state, so a second call writes nothing and returns true.
bool clsBinaryFile::OpenFile(const std::string& fileName, bool openForWrite)
{
    bytes_.clear();
    position_ = 0;
    writing_ = openForWrite;
    writeName_ = openForWrite ? fileName : std::string();
    if (openForWrite)
        return !fileName.empty();
    return ReadWholeFile(fileName, bytes_);
}

void clsBinaryFile::OpenBytes(std::string bytes)
{
    bytes_ = std::move(bytes);
    position_ = 0;
    writing_ = false;
    writeName_.clear();
}

bool clsBinaryFile::CloseFile()
{
    bool written = true;
    if (writing_)
        written = ReplaceFileContent(writeName_, bytes_);
    writing_ = false;
    bytes_.clear();
    position_ = 0;
    return written;
}

std::int32_t clsBinaryFile::LoadNumeric()
{
    if (Remaining() < NumericSize)
        throw DamagedFileError("A number runs past the end of the file");
    std::uint32_t value = 0;
    // The lowest byte comes first: the bytes 01 02 00 00 give 1 + 2 * 256 = 513. Going through
    // unsigned types keeps a byte above 127 from spreading its sign over the higher bits.
    for (size_t shift = 0; shift < 8 * NumericSize; shift += 8)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[position_++])) << shift;
    return static_cast<std::int32_t>(value);
}

std::string clsBinaryFile::LoadString()
{
    const std::int32_t length = LoadNumeric();
    if (length < 1 || length > MaxTextLength)
        return {};
    if (static_cast<size_t>(length) > Remaining())
        throw DamagedFileError("A text runs past the end of the file");
    std::string text = bytes_.substr(position_, static_cast<size_t>(length));
    position_ += static_cast<size_t>(length);
    return text;
}

void clsBinaryFile::SaveNumeric(std::int32_t number)
{
    const auto value = static_cast<std::uint32_t>(number);
    for (size_t shift = 0; shift < 8 * NumericSize; shift += 8)
        bytes_ += static_cast<char>((value >> shift) & 0xFF);
}

void clsBinaryFile::SaveString(const std::string& text)
{
    const size_t length = text.size() < static_cast<size_t>(MaxTextLength) ? text.size() : MaxTextLength;
    SaveNumeric(static_cast<std::int32_t>(length));
    bytes_.append(text, 0, length);
}

} // namespace codescan
