#include "XMLDocumentDriver.h"

#include <string>

const XMLDriverSetting ImportToolXMLSetting = {velkast::xml::UnescapePasses::EntitiesAndLineEnds, FALSE};
const XMLDriverSetting TypeLibImporterXMLSetting = {velkast::xml::UnescapePasses::EntitiesOnly, TRUE};

namespace {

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
        if (SUCCEEDED(pDocument->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_SYSTEM_DEFAULT, &dispID)))
            g_members[member].dispID = dispID;
        SysFreeString(name);
    }
}

const BYTE BoolParameter[] = {VT_BOOL, 0};
const BYTE TextParameter[] = {0x7F, 0};
const BYTE DispatchParameter[] = {VT_DISPATCH, 0};

// The error's own description, or the system's text for its code.
VelkString DescriptionOf(const VelkCOMException& error)
{
    if (error.m_strDescription.length() > 0)
        return error.m_strDescription;
    char text[512] = "";
    if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0, error.m_scError, 0, text,
                        sizeof(text), 0))
        wsprintfA(text, "Error 0x%08X", static_cast<unsigned>(error.m_scError));
    return text;
}

} // namespace

XMLDocumentDriver::XMLDocumentDriver(const XMLDriverSetting& setting) : m_setting(setting)
{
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
    try {
        InvokeHelper(g_members[MemberAsync].dispID, DISPATCH_PROPERTYPUT, VT_EMPTY, 0, BoolParameter, FALSE);
        if (FAILED(GetStatus()))
            return FALSE;
        const VelkString url("file://", pszPath);
        BOOL bLoaded = FALSE;
        InvokeHelper(g_members[MemberLoad].dispID, DISPATCH_METHOD, VT_BOOL, &bLoaded, TextParameter,
                     static_cast<const char*>(url));
        return SUCCEEDED(GetStatus()) && bLoaded;
    } catch (VelkCOMException* pError) {
        delete pError;
        return FALSE;
    }
}

BOOL XMLDocumentDriver::Transform(VelkString& result, XMLDocumentDriver& styleSheet)
{
    result = "";
    try {
        BSTR text = 0;
        InvokeHelper(g_members[MemberTransformNode].dispID, DISPATCH_METHOD, VT_BSTR, &text, DispatchParameter,
                     styleSheet.GetIDispatch());
        if (FAILED(GetStatus()))
            ThrowCOMError(GetStatus());
        const VelkString transformed(text);
        std::string repaired(static_cast<const char*>(transformed), transformed.length());
        velkast::xml::UnescapeTransformText(repaired, m_setting.passes);
        result = VelkString(repaired.data(), static_cast<int>(repaired.size()));
        return TRUE;
    } catch (VelkCOMException* pError) {
        if (m_setting.bShowTransformError)
            MessageBoxA(0, DescriptionOf(*pError), "Transform", MB_ICONERROR);
        delete pError;
        return FALSE;
    }
}
