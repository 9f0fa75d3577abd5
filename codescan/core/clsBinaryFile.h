// The record file under the project file: little-endian 32-bit numbers and
// length-prefixed ANSI texts. Reading works on the whole file in memory and
// never reads a number or a text beyond what is left; writing collects the
// bytes and puts them on disk in one piece when the file is closed.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace codescan {

// A number, a length or a count in the file that the bytes left cannot hold.
class DamagedFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class clsBinaryFile {
public:
    // Texts longer than this cannot be read back, so longer texts are cut.
    static constexpr std::int32_t MaxTextLength = 31999;
    // Bytes of a number in the file.
    static constexpr size_t NumericSize = 4;

    bool OpenFile(const std::string& fileName, bool openForWrite);
    // Reads from bytes already in memory.
    void OpenBytes(std::string bytes);
    // For a file opened for writing: false when its bytes could not be put in place.
    bool CloseFile();

    // A number cut short by the end of the file throws DamagedFileError: a
    // project file ends after its last record, never inside a number.
    std::int32_t LoadNumeric();
    // A length outside 1 to MaxTextLength gives an empty text and reads no
    // more; a length beyond the end of the file throws DamagedFileError.
    std::string LoadString();
    void SaveNumeric(std::int32_t number);
    void SaveString(const std::string& text);
    void Reset() { position_ = 0; }

    size_t Remaining() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    size_t position_ = 0;
    std::string writeName_;
    bool writing_ = false;
};

} // namespace codescan
