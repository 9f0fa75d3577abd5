#include "OutputLines.h"

#include "DebugEvents.h"

namespace tracewin {

std::size_t PaneCut(std::size_t textLength)
{
    return textLength > kPaneLimit ? textLength - kPaneKeep : 0;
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
