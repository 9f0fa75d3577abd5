// Hands the input, as a wide text, to the readers of the texts the property
// window's editors take from the property sets and the add-in: the list
// value, the colour text, the new handler's answer, the user property's type
// code and the list editor's jump. None may fail, and each answer must keep
// to its bounds.
#include "PropertyEditorChoice.h"
#include "PropertyGridKeys.h"
#include "PropertyValueTexts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace velkast::documents;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Two bytes a character, so that texts beyond ASCII come too.
std::wstring WideText(const std::uint8_t* data, std::size_t size)
{
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    return text;
}

std::vector<std::wstring> Lines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(L'\n'); end != std::wstring::npos; end = text.find(L'\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = WideText(data, size);

    const std::wstring value = ListValueToWrite(text, false);
    Check(value.size() <= text.size());
    Check(value.empty() || (value.front() != L' ' && value.back() != L' '));
    Check(ListValueToWrite(text, true) == text);

    const long colour = GetColorValue(text);
    Check(colour >= 0 && colour <= 0xFFFFFF);

    const NewHandlerAnswer answer = ReadNewHandlerAnswer(text);
    Check(answer.handler.find(L'(') == std::wstring::npos);
    Check(!answer.builderFailed || answer.handler.empty());

    const long typeCode = UserPropertyTypeCode(text);
    ChooseEditor(typeCode, true);

    const std::vector<std::wstring> entries = Lines(text);
    const long count = static_cast<long>(entries.size());
    for (wchar_t key : {L'0', L'1', L'A', L'v', L'(', L'-', static_cast<wchar_t>(size ? data[0] : 0)}) {
        for (long listIndex : {-1L, 0L, count - 1, count}) {
            const long chosen = ChooseLBFromTheKey(entries, listIndex, key);
            Check(chosen == listIndex || (chosen >= 0 && chosen < count));
        }
    }
    return 0;
}
