// mdlINIFile: the builder's options, numbered keys of section "General" of
// CBUILDER.INI in the builder's folder, with their defaults.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace cbuilder {

struct LibraryState;

// The builder options by number.
enum BuilderOption : std::int16_t {
    OPTION_AUTOAX = 1,
    OPTION_COMPILER = 3,
    OPTION_EVENTWIZARD = 4,
    OPTION_IHELP32 = 5,
    OPTION_CLOSEONSUCCESS = 6,
    OPTION_INCLUDEPATH = 7,
    OPTION_LIBPATH = 8,
    OPTION_EXEPATH = 9,
    OPTION_DEBUGGER = 11,
    OPTION_DEBUGGERARGS = 12,
};

// An option's value: Null (only when saving), a number or a text.
using OptionValue = std::variant<std::monostate, std::int16_t, std::string>;

// The full name of CBUILDER.INI.
std::string BuilderOptionsFile(const LibraryState& library);
// A number option as a 16-bit integer, a text option as a text; the option's
// default while it has never been saved. Throws for a number outside the table.
OptionValue GetOption(const LibraryState& library, std::int16_t optionNum);
// The text of a text option (GetOption for options 3, 7, 8, 9, 11, 12).
std::string GetTextOption(const LibraryState& library, std::int16_t optionNum);
// Writes the option: a number in decimal, a text as it is, Null as "".
void SaveOption(const LibraryState& library, std::int16_t optionNum, const OptionValue& value);

} // namespace cbuilder
