/*
 * Drives an XML document object through IDispatch, calling its members by dispatch id. The
 * constructor creates the object and looks up the ids, which Load and Transform then use from a
 * table shared by the process. Load passes either a URL or a byte array to LoadFrom, and Transform
 * hands over another driver's document as the style sheet and repairs the returned text. Both turn
 * COM exceptions into FALSE.
 */
#include "XMLDocumentDriver.h"

#include <string>

const XMLDriverSetting ImportToolXMLSetting = {velkast::xml::UnescapePasses::EntitiesAndLineEnds, FALSE, FALSE};
const XMLDriverSetting TypeLibImporterXMLSetting = {velkast::xml::UnescapePasses::EntitiesOnly, TRUE, TRUE};

namespace {

// These values index g_members, so the two must keep the same order.
enum XMLMember { MemberAsync, MemberTransformNode, MemberLoad, MemberCount };

// The members' dispatch ids, shared by every driver of the process: each
// document created fills them again.
struct XMLMemberEntry
{
    const char* pszName;
    DISPID dispID;
};
XMLMemberEntry g_members[MemberCount] = {{"async", 0}, {"transformNode", 0}, {"load", 0}};

void LookUpMembers(IDispatch* pDocument)
{
    for (int member = 0; member < MemberCount; ++member) {
        BSTR name = VelkBSTRFromAnsi(g_members[member].pszName, lstrlenA(g_members[member].pszName));
        DISPID dispID = 0;
        // A failed lookup leaves the entry as it was.
        if (SUCCEEDED(pDocument->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_SYSTEM_DEFAULT, &dispID)))
            g_members[member].dispID = dispID;
        SysFreeString(name);
    }
}

// Each list holds the type of the single argument, then a 0 that ends it.
const BYTE BoolParameter[] = {VT_BOOL, 0};
const BYTE TextParameter[] = {0x7F, 0};
const BYTE DispatchParameter[] = {VT_DISPATCH, 0};
const BYTE ArrayParameter[] = {VT_SAFEARRAY, 0};

// The whole file as a byte array, or null when it cannot be read.
SAFEARRAY* ReadFileBytes(const char* pszPath)
{
    const HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ, 0, OPEN_EXISTING, 0, 0);
    if (hFile == INVALID_HANDLE_VALUE)
        return 0;
    SAFEARRAY* pBytes = 0;
    LARGE_INTEGER size;
    // The limit keeps the size within a DWORD, so the cast below loses nothing.
    if (GetFileSizeEx(hFile, &size) && size.QuadPart < 0x7FFFFFFF) {
        const DWORD length = static_cast<DWORD>(size.QuadPart);
        pBytes = SafeArrayCreateVector(VT_UI1, 0, length);
        void* pData = 0;
        DWORD read = 0;
        if (pBytes && SUCCEEDED(SafeArrayAccessData(pBytes, &pData))) {
            const BOOL bRead = ReadFile(hFile, pData, length, &read, 0) && read == length;
            // The array must be unlocked before SafeArrayDestroy, which refuses a locked one.
            SafeArrayUnaccessData(pBytes);
            // A short read counts as a failure, so a truncated document is never handed on.
            if (!bRead) {
                SafeArrayDestroy(pBytes);
                pBytes = 0;
            }
        }
    }
    CloseHandle(hFile);
    return pBytes;
}

// The error's own description, or the system's text for its code.
VelkString DescriptionOf(const VelkCOMException& error)
{
    if (error.m_strDescription.length() > 0)
        return error.m_strDescription;
    char text[512] = "";
    // No arguments are supplied, so inserts in the system's text must be ignored. A code without a
    // text is shown as a number, such as "Error 0x80004005".
    if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0, error.m_scError, 0, text,
                        sizeof(text), 0))
        wsprintfA(text, "Error 0x%08X", static_cast<unsigned>(error.m_scError));
    return text;
}

} // namespace

XMLDocumentDriver::XMLDocumentDriver(const XMLDriverSetting& setting) : m_setting(setting)
{
    // If creation fails there is no object to ask, and IsCreated then answers FALSE.
    if (CreateDispatch("Microsoft.XMLDOM.1.0"))
        LookUpMembers(GetIDispatch());
}

BOOL XMLDocumentDriver::IsCreated() const
{
    return GetIDispatch() != 0;
}

// A document loaded asynchronously may come back before it is complete, so
// the load is made synchronous first.
BOOL XMLDocumentDriver::Load(const char* pszPath)
{
    if (!m_setting.bLoadFileBytes) {
        const VelkString url("file://", pszPath);
        return LoadFrom(TextParameter, static_cast<const char*>(url));
    }
    SAFEARRAY* pBytes = ReadFileBytes(pszPath);
    if (!pBytes)
        return FALSE;
    const BOOL bLoaded = LoadFrom(ArrayParameter, pBytes);
    // The array still belongs to this method after the call, whether or not the load succeeded.
    SafeArrayDestroy(pBytes);
    return bLoaded;
}

// Takes one value after the type list. The compiler cannot check it, so it must match the list: a
// char pointer for TextParameter, a SAFEARRAY pointer for ArrayParameter.
BOOL XMLDocumentDriver::LoadFrom(const BYTE* parameterTypes, ...)
{
    va_list source;
    va_start(source, parameterTypes);
    BOOL bLoaded = FALSE;
    try {
        InvokeHelper(g_members[MemberAsync].dispID, DISPATCH_PROPERTYPUT, VT_EMPTY, 0, BoolParameter, FALSE);
        // If the document cannot be made synchronous, the load is not tried and the answer stays
        // FALSE.
        if (SUCCEEDED(GetStatus())) {
            InvokeHelperV(g_members[MemberLoad].dispID, DISPATCH_METHOD, VT_BOOL, &bLoaded, parameterTypes, source);
            bLoaded = SUCCEEDED(GetStatus()) && bLoaded;
        }
    } catch (VelkCOMException* pError) {
        // The exception arrives as a pointer, so the handler has to delete it. It does not return
        // here, so va_end below runs on this path too.
        delete pError;
        bLoaded = FALSE;
    }
    va_end(source);
    return bLoaded;
}

BOOL XMLDocumentDriver::Transform(VelkString& result, XMLDocumentDriver& styleSheet)
{
    // Cleared first, so a failure cannot leave the caller's old text in place.
    result = "";
    try {
        BSTR text = 0;
        InvokeHelper(g_members[MemberTransformNode].dispID, DISPATCH_METHOD, VT_BSTR, &text, DispatchParameter,
                     styleSheet.GetIDispatch());
        // Raising the failed status as an exception lets one handler deal with both kinds of
        // failure.
        if (FAILED(GetStatus()))
            ThrowCOMError(GetStatus());
        const VelkString transformed(text);
        std::string repaired(static_cast<const char*>(transformed), transformed.length());
        velkast::xml::UnescapeTransformText(repaired, m_setting.passes);
        result = VelkString(repaired.data(), static_cast<int>(repaired.size()));
        return TRUE;
    } catch (VelkCOMException* pError) {
        // The box comes before the delete because its text is read from the error.
        if (m_setting.bShowTransformError)
            MessageBoxA(0, DescriptionOf(*pError), "Transform", MB_ICONERROR);
        delete pError;
        return FALSE;
    }
}
