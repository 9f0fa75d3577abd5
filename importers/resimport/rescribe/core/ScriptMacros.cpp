/*
 * Follows a chain of #defines by looking up the whole text each time: IDD_A defined as IDD_B, and
 * that as 101, gives "101".
 */
#include "ScriptMacros.h"

namespace velkast::rescribe {

namespace {

// Deeper chains are taken to loop.
constexpr int MaximumExpansions = 32;

} // namespace

std::string ExpandedWord(const ScriptMacros& macros, const std::string& word)
{
    std::string text = word;
    for (int i = 0; i < MaximumExpansions; ++i) {
        const auto found = macros.find(text);
        if (found == macros.end() || found->second.functionLike || found->second.value.empty())
            return text;
        text = found->second.value;
    }
    // A loop never settles, so the word comes back as it was given.
    return word;
}

} // namespace velkast::rescribe
