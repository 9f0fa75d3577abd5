// How the tool bridge writes a Linux command for /bin/sh: every word quoted
// so that the shell takes it as it stands, and the parts of Windows
// arguments and folder lists that name Windows paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkast::toolbridge {

// The word in single quotes for /bin/sh; a quote inside becomes '\''.
std::string QuoteForShell(std::string_view word);

// Where an argument holds an absolute Windows path ("C:\x", "-IC:\x",
// "--out=C:\x", "NAME=C:\x"): the length of the text before the path, or
// npos when it holds none.
std::size_t WindowsPathStart(std::string_view argument);

// The folders of a ";"-separated list, empty ones left out.
std::vector<std::string> SplitFolderList(std::string_view list);

} // namespace velkast::toolbridge
