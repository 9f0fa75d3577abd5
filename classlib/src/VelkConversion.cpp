/*
 * Converts between ANSI text in the system code page and OLE's wide strings; a new BSTR belongs to
 * the caller, or to the VelkString2OLE that frees it.
 */
#include "VelkConversion.h"

BSTR VelkBSTRFromAnsi(const char* text, int count)
{
    if (!text || count <= 0)
        return SysAllocStringLen(0, 0);
    // The first call only measures, because the count of wide characters can be smaller than the
    // count of bytes.
    const int wideCount = MultiByteToWideChar(CP_ACP, 0, text, count, 0, 0);
    BSTR result = SysAllocStringLen(0, wideCount);
    if (result)
        MultiByteToWideChar(CP_ACP, 0, text, count, result, wideCount);
    return result;
}

VelkString2OLE::VelkString2OLE(const char* text)
    : m_bstrText(VelkBSTRFromAnsi(text, text ? lstrlenA(text) : 0))
{
}

VelkString2OLE::~VelkString2OLE()
{
    SysFreeString(m_bstrText);
}

VelkOLE2String::VelkOLE2String(const OLECHAR* text)
{
    m_strText = text;
}

VelkOLE2String::VelkOLE2String(BSTR text)
{
    m_strText = text;
}
