// The member list and the parameter tip of code windows: what is listed for
// the word at the caret, which row stays selected, what an insertion puts
// on the line, and when the tip opens, moves its bold parameter or closes.
// Drawing and placing them is the code window's (CaretWindow).
#pragma once

#include "IHelpResolution.h"
#include "TipState.h"

#include <optional>
#include <string>

namespace velkast::workspace {

// A caret line after an insertion from the member list.
struct ReplacedLine {
    std::wstring text;
    long Col = 0;
};

class CodeAssistance : public IHelpResolution {
public:
    using IHelpResolution::IHelpResolution;

    // Rebuilds the list for the caret, keeps its selected row, inserts the
    // selected entry with fReplace, then shows the list or hides it.
    void GetFunctionHelp(CaretWindow& f, bool fReplace);
    void ReplaceFunctionWithHelp(CaretWindow& f) { GetFunctionHelp(f, true); }
    void GoLineUp(CaretWindow& f);
    void GoLineDown(CaretWindow& f);
    // Opens, updates or hides the tip for the caret; a visible tip hides
    // the list.
    void GetParameterHelp(CaretWindow& f);

    // The caret line with the typed text sSearch replaced by the name of
    // the entry; nothing when the typed text is not on the line.
    std::optional<ReplacedLine> ReplacedCaretLine(const std::wstring& s, long Col, const std::wstring& sSearch,
                                                  const std::wstring& entry) const;

    TipState m_Tip;

private:
    // False when the typed text is not on the caret line (nothing inserted).
    bool ReplaceCurrentWord(CaretWindow& f, const std::wstring& sSearch);
    void FillList(CaretWindow& f, const std::wstring& sMember, const std::wstring& sClass,
                  const std::wstring& sSearch);
    void TipForName(CaretWindow& f, const std::wstring& h0, long fnEnd);
    void KeepTipAfterClose(CaretWindow& f);
};

}
