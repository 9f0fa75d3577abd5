/*
 * Supplies fallback names for wizard inputs and converts small description texts: folder, step
 * count, URL and initial text. The functions are independent and keep no state.
 */
#include "WizardNames.h"

#include <cmath>

namespace velkast::codegen {

std::wstring DefaultInputName(long position)
{
    return L"VAR_" + std::to_wstring(position);
}

std::wstring DefaultInputTitle(long positionOnStep)
{
    return L"INPUT_" + std::to_wstring(positionOnStep);
}

std::wstring WizardFolderOf(std::wstring_view descriptionPath)
{
    std::size_t lastSeparator = descriptionPath.rfind(L'\\');
    if (lastSeparator == std::wstring_view::npos)
        return {};
    return std::wstring(descriptionPath.substr(0, lastSeparator + 1));
}

long StepCountFrom(std::wstring_view countText, const NumericReader& readNumber)
{
    std::optional<double> count = readNumber(countText);
    // The range test must precede lround, whose result is unspecified when the value does not fit
    // a long. It is written as a negated "inside" test so that NaN, which fails both comparisons,
    // also gives 0.
    if (!count || !(*count > -2147483648.0 && *count < 2147483647.0))
        return 0;
    return std::lround(*count);
}

std::wstring FileUrlOf(std::wstring_view path)
{
    return L"file://" + std::wstring(path);
}

std::wstring MultilineInitialText(std::wstring_view value)
{
    std::wstring text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The bound check leaves a backslash at the very end as it is; the extra ++i skips the "n"
        // already consumed.
        if (value[i] == L'\\' && i + 1 < value.size() && value[i + 1] == L'n') {
            text += L"\r\n";
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

} // namespace velkast::codegen
