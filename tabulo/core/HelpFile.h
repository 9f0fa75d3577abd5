// Where the wizard's help file lies: in "Help" of the installation root,
// the program folder cut after its last "VELKAST".
#pragma once

#include <string>

namespace tabulo {

// For a program in C:\Tools\Velkast\Bin: C:\Tools\Velkast\Help\Tabulo.chm.
std::wstring HelpFilePath(const std::wstring& programFolder);

} // namespace tabulo
