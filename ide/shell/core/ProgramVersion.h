// The program's one version, as the settings, the splash window and the
// about box show it.
#pragma once

#include <string>

namespace velkast::shell {

constexpr int kMajorVersion = 3, kMinorVersion = 2, kRevision = 0;

// The product's name, the title of the questions that name it.
constexpr wchar_t kProductName[] = L"Velkast";

// Major, minor as two digits and revision as four: "3.02.0000", as the
// settings keep it.
std::wstring VersionText();

// The about box's title, "Velkast for C++ 3.2".
std::wstring AboutTitleText();

// The about box's version line, "Version 3.2.0".
std::wstring AboutVersionText();

}
