// Texts of the program's version.
#include "ProgramVersion.h"

#include <cwchar>

namespace velkast::shell {

// Formats the shared version constants into texts: the first pads minor to two digits and revision
// to four in a 32-character buffer, the about box texts print plain numbers.
std::wstring VersionText()
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%d.%02d.%04d", kMajorVersion, kMinorVersion, kRevision);
    return text;
}

std::wstring AboutTitleText()
{
    return L"Velkast for C++ " + std::to_wstring(kMajorVersion) + L"." + std::to_wstring(kMinorVersion);
}

std::wstring AboutVersionText()
{
    return L"Version " + std::to_wstring(kMajorVersion) + L"." + std::to_wstring(kMinorVersion) + L"." +
           std::to_wstring(kRevision);
}

}
