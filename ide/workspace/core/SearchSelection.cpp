// What the editor's selection proposes to the find and replace dialog.
#include "SearchSelection.h"

namespace velkast::workspace {

// Copies the selection without line breaks and tabs, and picks the replace range from whether the
// selection is empty or spans lines.
std::wstring SearchTextOfSelection(std::wstring_view selected)
{
    std::wstring text;
    text.reserve(selected.size());
    for (wchar_t c : selected) {
        if (c != L'\r' && c != L'\n' && c != L'\t')
            text += c;
    }
    return text;
}

ReplaceInChoice ChooseReplaceIn(bool selectionEmpty, long startLine, long endLine)
{
    if (selectionEmpty)
        return {false, ReplaceIn::WholeFile};
    if (startLine == endLine)
        return {true, ReplaceIn::WholeFile};
    return {true, ReplaceIn::Selection};
}

}
