// Conversions between the library's ANSI texts and COM's wide texts, and
// the macros that generated method and event bodies convert with.
#ifndef VELKCONVERSION_H
#define VELKCONVERSION_H

#include <windows.h>
#include <oleauto.h>

#include "VelkString.h"

// A new BSTR of count ANSI bytes of text in the system's code page; 0 gives
// an empty BSTR. The caller owns it.
BSTR VelkBSTRFromAnsi(const char* text, int count);

// ANSI text seen as OLE text, for the statement it stands in.
class VelkString2OLE
{
public:
    explicit VelkString2OLE(const char* text);
    ~VelkString2OLE();
    operator LPOLESTR() const { return m_bstrText; }

private:
    VelkString2OLE(const VelkString2OLE&);
    VelkString2OLE& operator=(const VelkString2OLE&);
    BSTR m_bstrText;
};

// OLE text seen as ANSI text, for the statement it stands in.
class VelkOLE2String
{
public:
    explicit VelkOLE2String(const OLECHAR* text);
    explicit VelkOLE2String(BSTR text);
    operator char*() { return m_strText.GetBuffer(); }

private:
    VelkString m_strText;
};

// Each conversion stands alone for its statement, so USES_CONVERSION has
// nothing to prepare; generated bodies still write it.
#define USES_CONVERSION ((void)0)
#define STRING2OLE(text) ((LPOLESTR)VelkString2OLE(text))
#define OLE2STRING(text) ((char*)VelkOLE2String(text))

#endif
