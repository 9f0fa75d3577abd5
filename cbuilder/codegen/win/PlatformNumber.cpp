/*
 * Reads text as a double by the user's regional settings, giving no value where the conversion
 * fails.
 */
#include "PlatformNumber.h"

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace cbuilder::codegen {

std::optional<double> PlatformNumber(std::wstring_view text)
{
    // A view need not end in a null character, which the conversion relies on.
    std::wstring copy(text);
    double value = 0;
    if (FAILED(VarR8FromStr(copy.data(), LOCALE_USER_DEFAULT, 0, &value)))
        return std::nullopt;
    return value;
}

} // namespace cbuilder::codegen
