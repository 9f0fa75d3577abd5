// The text the registry gives for a control's toolbox bitmap: a file name, a
// comma and a resource number.
#pragma once

#include <string>

namespace velkast::shell {

struct IconFileName {
    std::wstring file;   // the part before the first comma, blanks around removed
    long resource;       // the number after it; 0 when there is none
};

// Splits the text at its first comma. The number is read like the language's
// Val: leading blanks skipped, reading stops at the first character that
// cannot continue a number, a fraction rounded to the even neighbour; a
// number beyond 32 bits counts as none (0). Without a comma the whole text,
// trimmed, is the file and the number is 0.
IconFileName ParseIconFileName(const std::wstring& text);

}
