// Reading HKEY_CLASSES_ROOT from tests that check what a server registered.
#pragma once

#include <string>

namespace velkast::testing {

// The string value, or "<missing>" when the key or value does not exist.
std::wstring ReadClassesRootValue(const std::wstring& key, const wchar_t* valueName = nullptr);
bool ClassesRootKeyExists(const std::wstring& key);
// The command that opens a file of the extension (".vkp"), as the shell's
// association query finds it; "" when the shell finds none.
std::wstring AssociatedCommand(const std::wstring& extension);

} // namespace velkast::testing
