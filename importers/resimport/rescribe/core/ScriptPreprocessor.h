// A resource script read as the resource compiler's preprocessor reads it:
// continued lines joined, comments removed, quoted #include files read in
// their place, #define and #undef kept, and only the lines of the sections
// whose #if, #ifdef, #ifndef, #elif or #else holds passed on, with
// RC_INVOKED defined.
#pragma once

#include "ScriptMacros.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velkast::rescribe {

// The bytes of a file; nothing when it cannot be read.
using ReadScriptFile = std::function<std::optional<std::string>(const std::string& path)>;
// One line the compiler compiles, with the symbols defined at that point.
using ActiveLineSink = std::function<void(std::string_view line, const ScriptMacros& macros)>;

// A quoted #include is looked for beside the file that includes it, then in
// the script's folder and its Debug and Release subfolders, the include
// folders the import tool gives the compiler; one found in none of them is
// passed over (the compiler, which ran first, found it elsewhere), and so is
// every #include <...>. A script that cannot be read gives no line.
void PreprocessScript(const std::string& scriptPath, const ReadScriptFile& read, const ActiveLineSink& sink);

// The folder part of a path, without its last separator ("\" or "/"); ""
// for a bare name.
std::string FolderOf(const std::string& path);

} // namespace velkast::rescribe
