// Wide number texts, read through the shell's reader of narrow ones.
#include "NumberText.h"

#include "VbNumbers.h"

namespace velkast::documents {

std::optional<double> ReadNumberText(const std::wstring& text)
{
    for (wchar_t c : text)
        if (c > 127)
            return std::nullopt;
    return shell::ReadVbNumber(std::string(text.begin(), text.end()));
}

}
