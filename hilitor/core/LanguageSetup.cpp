// Language set-up: C and Java colour case-sensitively with block comments;
// Basic and VBScript ignore case, have only "'" comments and retype keywords.
#include "LanguageSetup.h"

#include "KeywordLists.h"
#include "LineStore.h"

namespace velkast::hilitor {

// Turns a language number into comment tokens, switches and a keyword list, and writes them into a
// store's scheme. InitLanguage takes the settings from the table here, asks the given source for
// the list text by its resource number and loads that text. It neither marks nor scans lines, so
// lines already scanned keep their runs until the caller marks and scans them again.
std::optional<LanguageSettings> LanguageSettingsFor(int language)
{
    switch (language) {
    case 0:
        return LanguageSettings{"//", "/*", "*/", true, false, 204};
    case 1:
        return LanguageSettings{"//", "/*", "*/", true, false, 205};
    case 2:
        return LanguageSettings{"'", "", "", false, true, 203};
    case 5:
        return LanguageSettings{"'", "", "", false, true, 207};
    default:
        return std::nullopt;
    }
}

KeywordListSource BuiltInKeywordListSource()
{
    return [](int resourceNumber) -> std::optional<std::string> {
        const auto list = BuiltInKeywordList(resourceNumber);
        if (!list)
            return std::nullopt;
        return std::string(*list);
    };
}

bool InitLanguage(LineStore& store, int language, const KeywordListSource& source)
{
    const auto settings = LanguageSettingsFor(language);
    // An unknown number, 3 for instance, returns before the scheme is touched, so the previous
    // language stays in force.
    if (!settings)
        return false;
    SyntaxScheme& scheme = store.Scheme();
    scheme.lineComment = settings->lineComment;
    scheme.blockStart = settings->blockStart;
    scheme.blockEnd = settings->blockEnd;
    scheme.retype = settings->retype;
    const auto list = source(settings->listResource);
    if (!list)
        return false;
    scheme.LoadListText(*list);
    store.matchCase = settings->matchCase;
    return true;
}

}  // namespace velkast::hilitor
