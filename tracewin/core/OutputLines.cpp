/*
 * Works out the panes' texts and cuts on strings and lengths alone.
 */
#include "OutputLines.h"

#include "DebugEvents.h"

#include <algorithm>

namespace tracewin {

std::size_t PaneCut(std::size_t textLength)
{
    return textLength > kPaneLimit ? textLength - kPaneKeep : 0;
}

void PaneUpdate::Add(const std::wstring& text)
{
    const std::size_t kept = paneLength_ - deleted_;
    // With 100 characters kept and 30000 appended the cut is 30100 - 255 = 29845: all 100 go from
    // the pane, the other 29745 from the appended text.
    const std::size_t cut = PaneCut(kept + appended_.size());
    const std::size_t fromPane = std::min(cut, kept);
    deleted_ += fromPane;
    appended_.erase(0, cut - fromPane);
    appended_ += text;
}

std::wstring EventLine(long code, const std::wstring& text)
{
    return L"Event (" + std::to_wstring(code) + L") " + text + L"\r\n";
}

std::wstring ShownText(const std::wstring& text, long code, bool appendCRLF)
{
    return code == kDebugStringEvent && appendCRLF ? text + L"\r\n" : text;
}

} // namespace tracewin
