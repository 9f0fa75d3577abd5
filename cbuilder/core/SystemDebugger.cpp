// The system's just-in-time debugger.
#include "SystemDebugger.h"

#include "OperatingSystem.h"

#include <algorithm>

namespace cbuilder {

std::string GetSystemDebugger(OperatingSystem& os)
{
    std::optional<std::string> value = os.ReadSystemDebuggerValue(255);
    return value ? DebuggerProgramOf(*value) : std::string();
}

std::string DebuggerProgramOf(std::string_view value)
{
    std::string text(value);
    // The fifth character kept is normally the closing quote, which the next step erases:
    // "C:\D\dbg.exe" -p gives C:\D\dbg.exe. The min covers a value that ends right after ".exe".
    if (std::size_t at = text.find(".exe"); at != std::string::npos)
        text.erase(std::min(text.size(), at + 5));
    std::erase(text, '"');
    return text;
}

} // namespace cbuilder
