// ScriptLine: one line of an axhost script: a command word and its
// arguments, each a number, a boolean, or a text ("quoted" or a bare word).
#pragma once

#include "Variant.h"

#include <string>
#include <vector>

namespace velkast::activex::axhost {

struct ScriptLine {
    std::wstring command;
    std::vector<std::wstring> words;        // the arguments as written (quotes removed)
    std::vector<com::Variant> arguments;    // the same, typed
};

// Splits a line; false for a blank line or a comment (' or #). A quoted
// text may hold \" and \\.
bool ParseScriptLine(const std::wstring& line, ScriptLine& parsed);

} // namespace velkast::activex::axhost
