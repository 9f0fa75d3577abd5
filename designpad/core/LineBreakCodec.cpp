// CR/LF to 0xFE/0xFD and back.
#include "LineBreakCodec.h"

namespace designpad {

namespace {

// Cast to char so that the comparisons below hold where char is signed and the byte reads as -2.
constexpr char kStoredCr = static_cast<char>(0xFE);
constexpr char kStoredLf = static_cast<char>(0xFD);

} // namespace

std::string EncodeLineBreaks(std::string_view text)
{
    std::string out(text);
    // One byte replaces one byte, so the length stays the same. A 0xFE or 0xFD already in the text
    // is kept and decodes to a line break.
    for (char& c : out) {
        if (c == '\r')
            c = kStoredCr;
        else if (c == '\n')
            c = kStoredLf;
    }
    return out;
}

std::string DecodeLineBreaks(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c == kStoredCr)
            c = '\r';
        else if (c == kStoredLf)
            c = '\n';
    }
    return out;
}

} // namespace designpad
