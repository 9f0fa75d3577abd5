// Placeholders of wizard descriptions: a variable path between "{" and "}",
// replaced by the text of that variable (nothing when it is missing).
// Defaults use only their first placeholder; targets and loop bounds have
// every placeholder expanded, replacements included, so a value that holds
// its own placeholder is stopped after a fixed number of replacements.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velkast::codegen {

// The text of the variable at a path below the variables root; empty when
// no variable is there.
using VariableLookup = std::function<std::wstring(std::wstring_view path)>;

// The limit of replacements in one text.
constexpr int kMaxPlaceholderReplacements = 1000;

// A text whose placeholders keep producing placeholders.
class PlaceholderLoop : public std::runtime_error {
public:
    explicit PlaceholderLoop(std::wstring text);
    // "Placeholder loop in " followed by the text as it was given.
    std::wstring Message() const;
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

// A DEFAULT: the first "{" and the first "}" after it, when both exist, are
// replaced with the variable between them; everything else stays.
std::wstring ExpandDefaultPlaceholder(std::wstring_view text, const VariableLookup& lookup);

// A TARGET, LBOUND or UBOUND: every placeholder replaced, searching again
// from the start after each; a "{" without a later "}" ends the expansion
// and stays with the rest of the text. Throws PlaceholderLoop after
// kMaxPlaceholderReplacements replacements.
std::wstring ExpandPlaceholders(std::wstring_view text, const VariableLookup& lookup);

} // namespace velkast::codegen
