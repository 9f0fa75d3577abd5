// The quick test find in files makes before it loads a file into its editor:
// a file whose bytes do not hold the text anywhere can have no hit, so the
// editor need not load it. Only a file that may hold it is searched by the
// editor, which finds the hits.
#pragma once

#include <string_view>

namespace velkast::workspace {

// Whether the text may occur in the file's bytes: exactly when matchCase,
// else with ASCII letters compared without case. A text with characters
// beyond ASCII and no case match always may (the editor folds those by its
// own rules); so do an empty text and a text with a blank, which the editor
// may find where the file has a TAB.
bool TextMayOccur(std::string_view fileBytes, std::string_view text, bool matchCase);

}
