// The command dispatch block of a form class, in the body of its OnCommand
// handler:
//     PROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)
//         WHEN_COMMAND(ID_FILE_OPEN,OnFileOpenClick)
//     END_PROCESS_MENU_CMD()
// A command's line is found by its whole identifier, so ID_FILE never takes
// ID_FILE_OPEN's line.
#pragma once

#include <string>

namespace cbuilder::codegen {

constexpr const char* ProcessMenuCommandLine = "PROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)";
constexpr const char* EndProcessMenuCommandLine = "END_PROCESS_MENU_CMD()";

// Whether the line holds "WHEN_COMMAND(" with exactly that identifier before
// the next "," (blanks and TABs allowed round the identifier).
bool IsWhenCommandFor(const std::string& line, const std::string& identifier);

// The handler named by a WHEN_COMMAND line: its second part between "," and
// ")" once runs of blanks are collapsed; "" when there is none.
std::string HandlerOfWhenCommand(const std::string& line);

// The block's text (from the PROCESS_MENU_CMD line to the end of the
// END_PROCESS_MENU_CMD line) with the command's line before its end.
std::string WithWhenCommand(const std::string& block, const std::string& identifier, const std::string& handler);

} // namespace cbuilder::codegen
