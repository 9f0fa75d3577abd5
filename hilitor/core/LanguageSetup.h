// Language set-up: the comment tokens, switches and keyword list of each
// language number the editor colours (0 C/C++, 1 Java, 2 Basic, 5 VBScript).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velkast::hilitor {

class LineStore;

struct LanguageSettings {
    std::string lineComment;
    std::string blockStart;
    std::string blockEnd;
    bool matchCase = false;
    bool retype = false;
    int listResource = 0;
};

// None for a number without a colouring list.
std::optional<LanguageSettings> LanguageSettingsFor(int language);

// Finds a keyword list's text by its resource number.
using KeywordListSource = std::function<std::optional<std::string>(int resourceNumber)>;

KeywordListSource BuiltInKeywordListSource();

// Sets the store's scheme up for a language and loads its list. The tokens
// and switches stay set even when the list cannot be found.
bool InitLanguage(LineStore& store, int language, const KeywordListSource& source);

}  // namespace velkast::hilitor
