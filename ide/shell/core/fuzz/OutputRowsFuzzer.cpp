// Feeds any text to the output window's row readers: a printed line, a
// "Found in" row and a jump target must come out consistent with the row.
#include "OutputRows.h"
#include "WildcardMatch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace velkast::shell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two bytes to a character, so that characters beyond one byte come too.
    std::wstring row;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        row.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));

    const std::wstring printed = OutputRowText(row);
    if (!printed.empty() && printed[0] < 32)
        std::abort();
    if (printed.size() > row.size() + 4)
        std::abort();

    if (const auto target = FoundInRowTarget(row)) {
        if (row.compare(0, 9, L"Found in ") != 0 || !ReadJumpTarget(*target))
            std::abort();
    }
    if (const auto jump = ReadJumpTarget(row)) {
        if (row.find(L"line ") == std::wstring::npos || jump->file.size() > row.size())
            std::abort();
        if (!jump->file.empty() && (jump->file.front() == L' ' || jump->file.back() == L' '))
            std::abort();
    }
    // The row used as its own pattern always matches itself when it holds no
    // wildcard character.
    if (row.find_first_of(L"*?#[") == std::wstring::npos && !MatchesWildcard(row, row))
        std::abort();
    return 0;
}
