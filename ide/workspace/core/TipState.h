// The parameter tip's state, kept by the one code-assistance object between
// keystrokes (and so shared by all code windows).
#pragma once

#include <array>
#include <string>

namespace velkast::workspace {

struct TipState {
    static constexpr int kMaxLines = 10;

    std::wstring sLine;    // the caret line at the last computation
    long nLen = 0;         // its length
    long nCol = 0;         // the caret column then, at most nLen + 1
    std::wstring sFunc;    // the member whose tip is shown; "" for none
    std::wstring sTip;     // the tip text as found
    std::wstring sLastTip; // as displayed: TABs as blanks, no "Class::"
    std::array<std::wstring, kMaxLines + 1> sLines;  // display lines 1..10
    int nLines = 0;
    int nParam = 0;        // the parameter drawn bold, from 1; 0: none
};

}
