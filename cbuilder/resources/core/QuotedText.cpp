// Quotes between the script's texts and what the user types.
#include "QuotedText.h"

namespace cbuilder::resources {

namespace {

// Whether the quote at `at` is escaped: an odd number of backslashes stands
// right before it.
bool EscapedByBackslash(std::string_view text, std::size_t at)
{
    std::size_t backslashes = 0;
    while (backslashes < at && text[at - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

} // namespace

std::string DoubledQuotes(std::string_view typed)
{
    std::string script;
    for (std::size_t at = 0; at < typed.size(); ++at) {
        script += typed[at];
        if (typed[at] == '"' && !EscapedByBackslash(typed, at))
            script += '"';
    }
    return script;
}

std::string SingleQuotes(std::string_view scriptText)
{
    std::string shown;
    for (std::size_t at = 0; at < scriptText.size(); ++at) {
        shown += scriptText[at];
        if (scriptText[at] == '"' && at + 1 < scriptText.size() && scriptText[at + 1] == '"' &&
            !EscapedByBackslash(scriptText, at))
            ++at;
    }
    return shown;
}

} // namespace cbuilder::resources
