// The four languages' schemes, each loaded from its built-in list once.
#include "LanguageSchemes.h"

#include "LanguageSetup.h"
#include "LineStore.h"

#include <map>

namespace velkast::hilitor {

namespace {

// Parses each built-in keyword list once, on the first call, by setting up a temporary store per
// language and keeping its scheme and match-case switch. SetUpLanguage then copies these into the
// store it is given.
struct ReadyLanguage {
    SyntaxScheme scheme;
    bool matchCase = false;
};

const std::map<int, ReadyLanguage>& ReadyLanguages()
{
    static const std::map<int, ReadyLanguage> languages = [] {
        std::map<int, ReadyLanguage> ready;
        for (int language : {0, 1, 2, 5}) {
            LineStore store;
            InitLanguage(store, language, BuiltInKeywordListSource());
            ready[language] = ReadyLanguage{store.Scheme(), store.matchCase};
        }
        return ready;
    }();
    return languages;
}

}  // namespace

void SetUpLanguage(LineStore& store, int language)
{
    // Throws for a language other than 0, 1, 2 and 5.
    const ReadyLanguage& ready = ReadyLanguages().at(language);
    store.Scheme() = ready.scheme;
    store.matchCase = ready.matchCase;
}

}  // namespace velkast::hilitor
