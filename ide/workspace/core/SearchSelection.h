// What the editor's selection proposes to the find and replace dialog: the
// search text it offers and where "Replace in" starts.
#pragma once

#include <string>
#include <string_view>

namespace velkast::workspace {

// The selected text as a search text: line breaks and tabs are dropped, so a
// selection over lines joins them into one line of text.
std::wstring SearchTextOfSelection(std::wstring_view selected);

enum class ReplaceIn { Selection, WholeFile };

struct ReplaceInChoice {
    bool selectionEnabled = false;
    ReplaceIn chosen = ReplaceIn::WholeFile;
};

// No selection offers only the whole file; a selection within one line offers
// both with the whole file chosen; a selection over lines chooses itself.
ReplaceInChoice ChooseReplaceIn(bool selectionEmpty, long startLine, long endLine);

}
