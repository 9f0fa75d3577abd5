// The parameter tip's text work: which argument the caret is in, the text
// shown, its wrapping onto at most ten lines and the bold parameter.
#pragma once

#include "TipState.h"

#include <functional>
#include <string>
#include <vector>

namespace velkast::workspace {

// The number of the argument being typed less one in the call of sFunc in
// szLine, or -1 (no call of it, or the text ends inside a literal).
long CountParams(const std::wstring& szLine, const std::wstring& sFunc);

// The tip text as displayed: TABs as blanks, the part before the first "::"
// removed.
std::wstring DisplayedTip(const std::wstring& sTip);

// Splits tip lines wider than maxWidth after a comma in their last two
// thirds, until no line splits or ten lines are used.
void WrapTip(TipState& tip, const std::function<long(const std::wstring&)>& widthOf, long maxWidth);

// A display line cut around its bold part (empty bold for a plain line).
struct TipLineParts {
    std::wstring before, bold, after;
};
// The trimmed display lines 1..nLines with the nParam-th parameter bold.
std::vector<TipLineParts> TipLinesWithBold(const TipState& tip);

}
