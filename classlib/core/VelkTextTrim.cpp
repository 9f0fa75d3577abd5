#include "VelkTextTrim.h"

namespace {

bool IsBlank(unsigned char c)
{
    return c >= 1 && c <= 32;
}

} // namespace

int VelkTrimText(char* text)
{
    if (!text)
        return 0;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(text);

    // One pass: control characters read as spaces, a space after a space is
    // dropped, and so are the spaces before the first other character.
    int length = 0;
    for (const unsigned char* from = bytes; *from; ++from) {
        const unsigned char c = *from < 32 ? ' ' : *from;
        if (c == ' ' && (length == 0 || bytes[length - 1] == ' '))
            continue;
        bytes[length++] = c;
    }
    while (length > 0 && IsBlank(bytes[length - 1]))
        --length;
    bytes[length] = '\0';
    return length;
}
