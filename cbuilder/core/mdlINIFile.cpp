// mdlINIFile: the builder's options.
#include "mdlINIFile.h"

#include "LibraryState.h"
#include "NumericText.h"
#include "SystemDebugger.h"

#include "RuntimeError.h"

#include <array>

namespace cbuilder {

namespace {

// Reads and writes the builder's options in section "General" of CBUILDER.INI. An option number
// leads through EntryOf to its key and kind; GetOption reads the text with the default from
// DefaultOf and converts it by kind, and GetTextOption builds on that. SaveOption takes the same
// way back to the file. Nothing is kept in memory, so a saved value is seen by the next read.
enum class OptionKind { number, text };

struct OptionEntry {
    std::int16_t number;
    const char* key;
    OptionKind kind;
};

// The order of the rows does not matter, since EntryOf searches by number. A new option needs a
// row here and usually a case in DefaultOf.
constexpr std::array<OptionEntry, 10> optionTable = {{
    {OPTION_AUTOAX, "AutoAX", OptionKind::number},
    {OPTION_COMPILER, "Compiler", OptionKind::text},
    {OPTION_EVENTWIZARD, "EventWizard", OptionKind::number},
    {OPTION_IHELP32, "IHelp32", OptionKind::number},
    {OPTION_CLOSEONSUCCESS, "CloseOnSuccess", OptionKind::number},
    {OPTION_INCLUDEPATH, "IncludePath", OptionKind::text},
    {OPTION_LIBPATH, "LibPath", OptionKind::text},
    {OPTION_EXEPATH, "ExePath", OptionKind::text},
    {OPTION_DEBUGGER, "Debugger", OptionKind::text},
    {OPTION_DEBUGGERARGS, "DebuggerArgs", OptionKind::text},
}};

// Environment values and option texts are read into buffers of this size.
constexpr std::uint32_t optionBufferSize = 8191;

// An unknown number throws, so GetOption and SaveOption stop before they touch the file.
const OptionEntry& EntryOf(std::int16_t optionNum)
{
    for (const OptionEntry& entry : optionTable)
        if (entry.number == optionNum)
            return entry;
    throw velkast::errors::RuntimeError(5, "Invalid procedure call or argument");
}

std::string EnvironmentDefault(const LibraryState& library, const char* name)
{
    // 8190 characters leave room for a terminating null in the buffer; an unset variable gives "".
    return library.os->GetEnvironment(name, optionBufferSize - 1).value_or(std::string());
}

// Defaults are texts even for numbers, as they are handed to ProfileString. They are worked out on
// each read, even when the key exists.
std::string DefaultOf(const LibraryState& library, std::int16_t optionNum)
{
    switch (optionNum) {
    case OPTION_AUTOAX:
    case OPTION_EVENTWIZARD:
    case OPTION_IHELP32: return "-1";
    case OPTION_COMPILER: return "CL";
    case OPTION_CLOSEONSUCCESS: return "0";
    case OPTION_INCLUDEPATH: return EnvironmentDefault(library, "Include");
    case OPTION_LIBPATH: return EnvironmentDefault(library, "Lib");
    case OPTION_EXEPATH: return EnvironmentDefault(library, "Path");
    case OPTION_DEBUGGER: return GetSystemDebugger(*library.os);
    // Reached for OPTION_DEBUGGERARGS only: EntryOf has already refused numbers outside the table.
    default: return "%prg%";
    }
}

} // namespace

std::string BuilderOptionsFile(const LibraryState& library)
{
    return library.builderFolder + "\\CBUILDER.INI";
}

OptionValue GetOption(const LibraryState& library, std::int16_t optionNum)
{
    const OptionEntry& entry = EntryOf(optionNum);
    std::string text = library.os->ProfileString(BuilderOptionsFile(library), "General", entry.key,
                                                    DefaultOf(library, optionNum), optionBufferSize);
    if (entry.kind == OptionKind::text)
        return text;
    // Text that gives no 16-bit number counts as 0, not as the option's default.
    return NumericTextToInt16(text).value_or(0);
}

std::string GetTextOption(const LibraryState& library, std::int16_t optionNum)
{
    OptionValue value = GetOption(library, optionNum);
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return std::to_string(std::get<std::int16_t>(value));
}

void SaveOption(const LibraryState& library, std::int16_t optionNum, const OptionValue& value)
{
    const OptionEntry& entry = EntryOf(optionNum);
    // The type held by value decides the conversion; the option's kind is not consulted.
    std::string text;
    if (const std::int16_t* number = std::get_if<std::int16_t>(&value))
        text = std::to_string(*number);
    else if (const std::string* string = std::get_if<std::string>(&value))
        text = *string;
    library.os->WriteProfileValue(BuilderOptionsFile(library), "General", entry.key, text);
}

} // namespace cbuilder
