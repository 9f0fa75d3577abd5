// Feeds any text to the shell's readers of outside text: the tip file, a
// folder browser's start folder and a registry "file, number" bitmap
// reference. Each answer must stay consistent with its input.
#include "FolderChoice.h"
#include "IconFileName.h"
#include "TipList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace velkast::shell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t tipCharacters = 0;
    for (const std::string& tip : ReadTips(bytes)) {
        if (tip.empty() || tip.find('\n') != std::string::npos || tip.back() == '\r')
            std::abort();
        tipCharacters += tip.size();
    }
    if (tipCharacters > size)
        std::abort();

    // Two bytes to a character, so that characters beyond one byte come too.
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));

    const InitDirParts parts = SplitInitDir(text);
    if (parts.drive.size() + parts.path.size() != text.size())
        std::abort();
    if (!parts.drive.empty() && (parts.drive.back() != L':' || parts.drive.find(L':') + 1 != parts.drive.size()))
        std::abort();
    const int entry = FindDriveEntry({L"a:", L"c: [system]", text}, parts.drive);
    if (entry < -1 || entry > 2 || (!parts.drive.empty() && entry == -1 && parts.drive.size() <= text.size() &&
                                    text.compare(0, parts.drive.size(), parts.drive) == 0))
        std::abort();

    const IconFileName name = ParseIconFileName(text);
    if (name.file.size() > text.size() || (!name.file.empty() && (name.file.front() == L' ' || name.file.back() == L' ')))
        std::abort();
    if (name.resource != 0 && text.find(L',') == std::wstring::npos)
        std::abort();
    return 0;
}
