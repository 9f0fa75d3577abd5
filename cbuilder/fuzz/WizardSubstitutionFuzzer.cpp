// Fuzzes the expansion of a wizard's TARGET, LBOUND and UBOUND texts and the
// reading of the bounds: the first line is the text, every further line a
// variable "path=value" whose value may hold placeholders of its own. An
// expansion either ends with no placeholder left or stops at the limit; the
// default's single replacement and the un-escaping run on the same text.
#include "WizardBounds.h"
#include "WizardPlaceholders.h"
#include "XML2T.h"

#include <cstdint>
#include <map>
#include <string>

using namespace velkast::codegen;

namespace {

std::map<std::wstring, std::wstring> ReadVariables(const std::wstring& lines)
{
    std::map<std::wstring, std::wstring> variables;
    std::size_t start = 0;
    while (start <= lines.size()) {
        std::size_t end = lines.find(L'\n', start);
        std::wstring line = lines.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        std::size_t equals = line.find(L'=');
        if (equals != std::wstring::npos)
            variables[line.substr(0, equals)] = line.substr(equals + 1);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return variables;
}

bool HoldsPlaceholder(const std::wstring& text)
{
    std::size_t open = text.find(L'{');
    return open != std::wstring::npos && text.find(L'}', open + 1) != std::wstring::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring input(data, data + size);
    std::size_t firstLineEnd = input.find(L'\n');
    std::wstring text = input.substr(0, firstLineEnd);
    auto variables = ReadVariables(firstLineEnd == std::wstring::npos ? std::wstring() : input.substr(firstLineEnd + 1));
    VariableLookup lookup = [&variables](std::wstring_view path) {
        auto found = variables.find(std::wstring(path));
        return found == variables.end() ? std::wstring() : found->second;
    };

    ExpandDefaultPlaceholder(text, lookup);
    XML2T(text);
    try {
        std::wstring expanded = ExpandPlaceholders(text, lookup);
        if (HoldsPlaceholder(expanded))
            __builtin_trap();
        ReadWizardBound(expanded);
    } catch (const PlaceholderLoop& loop) {
        if (loop.Text() != text)
            __builtin_trap();
    }
    return 0;
}
