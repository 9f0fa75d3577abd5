// The symbols a resource script defines with #define, as the parser has
// seen them so far.
#pragma once

#include <map>
#include <string>

namespace velkast::rescribe {

struct Macro {
    std::string value;         // the replacement text, trimmed
    bool functionLike = false; // defined with parameters: never expanded here
};

using ScriptMacros = std::map<std::string, Macro>;

// What a word stands for after following the #defines of object-like
// macros (for a name that is itself defined as a name, and so on); the word
// itself when it is no such macro.
std::string ExpandedWord(const ScriptMacros& macros, const std::string& word);

} // namespace velkast::rescribe
