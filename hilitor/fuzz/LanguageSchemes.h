// The colouring set-up of each language the editor knows, made once per
// process: a fuzzer hands a fresh store its language per input by copying
// the ready scheme instead of parsing the keyword list again.
#pragma once

namespace velkast::hilitor {

class LineStore;

// As InitLanguage with the built-in lists: the scheme and the match-case
// switch of language 0, 1, 2 or 5.
void SetUpLanguage(LineStore& store, int language);

}  // namespace velkast::hilitor
