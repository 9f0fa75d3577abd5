// The tool's messages: texts of its string table in a box owned by the main
// window, captioned "Project import", with the stop icon.
#include "ResImport_Window.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

const char* const MessageCaption = "Project import";

std::string TableText(UINT nStringID)
{
    char szText[512] = "";
    LoadStringA(VelkApplication::GetApp()->m_hInstance, nStringID, szText, sizeof(szText));
    return szText;
}

// The text formatted with its argument into a buffer sized for both, so
// that a long path or error text fits whole.
template <class Argument> std::string Formatted(const std::string& strFormat, Argument argument)
{
    const int nLength = snprintf(0, 0, strFormat.c_str(), argument);
    if (nLength < 0)
        return strFormat;
    std::vector<char> buffer(static_cast<size_t>(nLength) + 1);
    snprintf(buffer.data(), buffer.size(), strFormat.c_str(), argument);
    return buffer.data();
}

} // namespace

void ResImport_Window::ShowTableMessage(UINT nStringID, const char* pszArgument)
{
    const std::string strText = TableText(nStringID);
    const std::string strShown = pszArgument ? Formatted(strText, pszArgument) : strText;
    MessageBoxA(m_hWnd, strShown.c_str(), MessageCaption, MB_ICONHAND);
}

void ResImport_Window::ShowTableMessage(UINT nStringID, int nArgument)
{
    const std::string strText = TableText(nStringID);
    const std::string strShown = nArgument ? Formatted(strText, nArgument) : strText;
    MessageBoxA(m_hWnd, strShown.c_str(), MessageCaption, MB_ICONHAND);
}

void ResImport_Window::ShowMessage(UINT messageId, const char* pszArgument)
{
    ShowTableMessage(messageId, pszArgument);
}
