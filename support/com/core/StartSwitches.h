// How a program that serves COM classes was started, told by its command
// line: normally, by COM, or to register or unregister its classes. Every
// server of the system reads its command line by this one table.
#pragma once

#include <string_view>

namespace velkast::com {

enum class StartMode {
    Normal = 0,
    Automation = 1,  // started by COM to serve a client
    Register = 2,
    Unregister = 3,
};

// The start mode of a command line (the arguments after the program's name).
// The whole line, blanks around it aside, must be one of the table's words in
// any letter case: "/RegServer", "-register", "unregserver", "-Embedding",
// "automation", ...; a line that holds anything else is a normal start.
StartMode StartModeOf(std::wstring_view commandLine);

} // namespace velkast::com
