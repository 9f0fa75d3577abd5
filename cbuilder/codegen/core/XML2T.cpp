#include "XML2T.h"

#include <array>
#include <utility>

namespace velkast::codegen {
namespace {

// One pass: every occurrence of `entity` replaced, as if the search began
// again at the start after each replacement. Only "&amp;" can make a new
// occurrence, and then only at the "&" it leaves, so the scan resumes there.
void ReplaceAll(std::wstring& text, std::wstring_view entity, wchar_t plain)
{
    bool resumesAtReplacement = plain == L'&';
    std::size_t at = 0;
    while ((at = text.find(entity, at)) != std::wstring::npos) {
        text.replace(at, entity.size(), 1, plain);
        if (!resumesAtReplacement)
            ++at;
    }
}

} // namespace

std::wstring XML2T(std::wstring_view text)
{
    static constexpr std::array<std::pair<std::wstring_view, wchar_t>, 5> passes = {{
        {L"&gt;", L'>'},
        {L"&lt;", L'<'},
        {L"&quot;", L'"'},
        {L"&apos;", L'\''},
        {L"&amp;", L'&'},
    }};
    std::wstring result(text);
    for (const auto& [entity, plain] : passes)
        ReplaceAll(result, entity, plain);
    return result;
}

} // namespace velkast::codegen
