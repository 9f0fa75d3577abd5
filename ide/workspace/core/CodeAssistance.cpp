// The member list and the parameter tip.
#include "CodeAssistance.h"

#include "BasicText.h"
#include "TipLayout.h"

namespace velkast::workspace {

using namespace text;

// Turns the text before the caret into a list of matching names or a tip for the call being typed.
// For the list, GetCurrentWordInfo splits that text and may set m_ImplClass or m_DefClass,
// FillList picks its source from them, and an insertion then takes the selected row of the rebuilt
// list. For the tip, the result of FindFunction decides whether m_Tip is updated, closed or looked
// up anew. Both paths share the two class handles, so a new lookup has to reset them first.
void CodeAssistance::GetFunctionHelp(CaretWindow& f, bool fReplace)
{
    MemberList& list = f.List();
    const long oldIndex = list.ListIndex();
    const std::wstring oldText = oldIndex >= 0 ? list.List(oldIndex) : std::wstring();
    list.Clear();

    std::wstring sMember, sClass, sSearch;
    // Without a class at least two typed characters are needed; with one, even an empty sSearch is
    // enough, so the members can be listed right after "p->".
    if (!GetCurrentWordInfo(f, sMember, sClass, sSearch) || (sSearch.size() < 2 && sClass.empty())) {
        f.HideList();
        return;
    }
    FillList(f, sMember, sClass, sSearch);

    if (list.ListCount() > 0 && list.ListIndex() < 0) {
        // The old row is kept only if the rebuilt list has the same text at the same index;
        // otherwise the first row is selected, so an insertion has an entry to take.
        if (oldIndex >= 0 && oldIndex < list.ListCount() && list.List(oldIndex) == oldText)
            list.SetListIndex(oldIndex);
        else
            list.SetListIndex(0);
    }
    if (fReplace && !ReplaceCurrentWord(f, sSearch)) {
        f.HideList();
        return;
    }
    if (list.ListCount() == 0)
        f.HideList();
    else
        f.PositionListBox();
}

void CodeAssistance::FillList(CaretWindow& f, const std::wstring& sMember, const std::wstring& sClass,
                              const std::wstring& sSearch)
{
    // A set handle means ManageClass found the class in the model rather than in the index, so its
    // members are read from there. An empty sMember lists them all.
    if (m_ImplClass) {
        FillHelp_WithClass(f, *m_ImplClass, UCase(sMember), true);
    } else if (m_DefClass) {
        FillHelp_WithClass(f, *m_DefClass, UCase(sMember), true);
    } else if (sClass.empty()) {
        if (!sSearch.empty()) {
            FillHelp_WithLocal(f, UCase(sSearch));
            sources_.index->FillLBWithProxy(sSearch, f.List());
        }
    } else {
        sources_.index->FillLBWithProxy(sClass + L"::" + sSearch, f.List());
    }
}

// The entry is cut down to its bare name before it replaces sSearch. With s "x = getF", Col 9,
// sSearch "getF" and entry "CFoo::getFile (int a)", b is 5 and e becomes "getFile", giving "x =
// getFile" and Col 9 + 7 - 4 = 12, just behind the name.
std::optional<ReplacedLine> CodeAssistance::ReplacedCaretLine(const std::wstring& s, long Col,
                                                              const std::wstring& sSearch,
                                                              const std::wstring& entry) const
{
    const long b = sSearch.empty() ? static_cast<long>(s.size()) + 1 : FindLastOccurence(s, sSearch, Col);
    if (b == 0)
        return std::nullopt;
    std::wstring e = entry;
    if (const size_t open = e.find(L'('); open != std::wstring::npos)
        e = Trim(e.substr(0, open));
    if (const long p = InStr(e, L"::"); p > 0) {
        const long start = sSearch.empty() ? p + 2 : InStrRev(UCase(e), UCase(sSearch));
        // A match behind the "::" means a member was being typed, so the member name is kept; a
        // match before it means the class name was, so the part before "::" is kept.
        e = start > p ? Trim(Mid(e, start)) : Trim(Left(e, p - 1));
    }
    // Drops a leading type, as in "int size", which leaves "size".
    if (const size_t blank = e.find(L' '); blank != std::wstring::npos)
        e = Trim(e.substr(blank + 1));
    const auto searched = static_cast<long>(sSearch.size());
    return ReplacedLine{Left(s, b - 1) + e + Mid(s, b + searched),
                        Col + static_cast<long>(e.size()) - searched};
}

bool CodeAssistance::ReplaceCurrentWord(CaretWindow& f, const std::wstring& sSearch)
{
    MemberList& list = f.List();
    if (list.ListCount() == 0)
        return true;
    const long selected = list.ListIndex();
    const std::optional<ReplacedLine> replaced =
        ReplacedCaretLine(f.Line(f.LineNum()), f.Col(), sSearch, selected >= 0 ? list.List(selected) : L"");
    if (!replaced)
        return false;
    f.ReplaceCaretLine(replaced->text, replaced->Col);
    return true;
}

void CodeAssistance::GoLineUp(CaretWindow& f)
{
    MemberList& list = f.List();
    if (list.ListCount() > 0 && list.ListIndex() > 0)
        list.SetListIndex(list.ListIndex() - 1);
}

void CodeAssistance::GoLineDown(CaretWindow& f)
{
    MemberList& list = f.List();
    if (list.ListCount() > 0 && list.ListIndex() < list.ListCount() - 1)
        list.SetListIndex(list.ListIndex() + 1);
}

void CodeAssistance::GetParameterHelp(CaretWindow& f)
{
    if (!sources_.index || !sources_.index->LoadIndexFile())
        return;
    if (!f.TipVisible())
        m_Tip.sFunc.clear();
    m_Tip.sLine = f.Line(f.LineNum());
    m_Tip.nLen = static_cast<long>(m_Tip.sLine.size());
    m_Tip.nCol = std::min(f.Col(), m_Tip.nLen + 1);
    if (m_Tip.nCol > 1) {
        const std::wstring h0 = Trim(Left(m_Tip.sLine, m_Tip.nCol - 1));
        long fnEnd = 0;
        const std::wstring name = FindFunction(h0, fnEnd);
        // An empty name means that no open call could be named, "__" that no parenthesis is open
        // before the caret, and "_s" that the caret is inside a literal, which leaves the tip as
        // it is.
        if (name.empty()) {
            KeepTipAfterClose(f);
        } else if (name == L"__") {
            f.HideTip();
            m_Tip.sFunc.clear();
        } else if (name == m_Tip.sLastTip) {
            const long k = CountParams(Left(m_Tip.sLine, m_Tip.nCol - 1), m_Tip.sFunc);
            if (k >= 0) {
                m_Tip.nParam = static_cast<int>(k + 1);
                f.PrintTipOnScreen(0);
            }
        } else if (name != L"_s") {
            TipForName(f, h0, fnEnd);
        }
    }
    if (f.TipVisible())
        f.HideList();
}

void CodeAssistance::KeepTipAfterClose(CaretWindow& f)
{
    if (!f.TipVisible() || m_Tip.sFunc.empty())
        return;
    // Counts over the whole line, not just the part before the caret; the tip closes once the
    // function's name is gone from the line.
    if (InStr(m_Tip.sLine, m_Tip.sFunc) > 0) {
        const long k = CountParams(m_Tip.sLine, m_Tip.sFunc);
        if (k >= 0) {
            m_Tip.nParam = static_cast<int>(k + 1);
            f.PrintTipOnScreen(0);
        }
    } else {
        f.HideTip();
        m_Tip.sFunc.clear();
    }
}

void CodeAssistance::TipForName(CaretWindow& f, const std::wstring& h0, long fnEnd)
{
    // ManageClass sets these handles but never clears them, so one left from an earlier lookup
    // would supply the wrong parameters below.
    m_ImplClass.reset();
    m_DefClass.reset();
    std::wstring w = h0;
    // FindFunction counted fnEnd on the text without literals, so they must be removed here too.
    // For "x = obj.Add(1," fnEnd is 10 and w becomes "x = obj.Add", which splits into "obj" and
    // "Add".
    RemoveString(w);
    w = Left(w, fnEnd + 1);
    std::wstring sClass, sMember;
    const int kind = FunctionType(w, sClass, sMember);
    if (kind == 1) {
        sClass.clear();
    } else if (kind == 2) {
        sClass = ManageClass(f, sClass);
        if (sClass.empty())
            return;
    } else {
        return;
    }
    std::wstring sTip;
    if (m_ImplClass)
        sTip = ExtractParametersForItem(*m_ImplClass, sMember);
    else if (m_DefClass)
        sTip = ExtractParametersForItem(*m_DefClass, sMember);
    else
        sTip = sources_.index->FindExact(sClass.empty() ? sMember : sClass + L"::" + sMember);
    while (!sTip.empty() && static_cast<unsigned>(sTip.back()) <= 32)
        sTip.pop_back();
    // m_Tip is not touched before this point, so a failed lookup leaves the tip's state unchanged.
    if (sTip.empty())
        return;
    m_Tip.sTip = sTip;
    m_Tip.sFunc = sMember;
    const long k = CountParams(Left(m_Tip.sLine, m_Tip.nCol - 1), m_Tip.sFunc);
    // A negative count also selects the first parameter here, whereas an update of an open tip
    // ignores it.
    m_Tip.nParam = k < 1 ? 1 : static_cast<int>(k + 1);
    f.PrintTipOnScreen(f.LineNum());
}

}
