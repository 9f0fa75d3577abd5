// The Importer object's identity, its properties, its two slot lists and
// the library name; the import itself is in ImporterImport.cpp.
#include "Importer.h"

#include "TypeLibFile.h"
#include "Utf8Text.h"

#include <string>
#include <vector>

namespace {

// The text of one element of a VARIANT array: a string as it stands, any
// other value converted, empty when it cannot be.
std::string ElementText(const VARIANT& element)
{
    if (element.vt == VT_BSTR)
        return std::string(VelkString(SysAllocStringLen(element.bstrVal, SysStringLen(element.bstrVal))));
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&element), 0, VT_BSTR)))
        return std::string();
    return std::string(VelkString(text.bstrVal));
}

// The paths of an array from the lower bound of its first dimension, at
// most one for each slot. Anything but an array by value gives none. An
// array of variants gives each element's text, an array of strings its
// strings; the elements of any other array cannot be read as strings and
// give empty paths.
std::vector<std::string> ArrayPaths(const VARIANT& files)
{
    std::vector<std::string> paths;
    if (!(files.vt & VT_ARRAY) || (files.vt & VT_BYREF) || !files.parray)
        return paths;
    LONG lower = 0, upper = -1;
    VARTYPE elementType = VT_EMPTY;
    if (FAILED(SafeArrayGetLBound(files.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(files.parray, 1, &upper)) ||
        FAILED(SafeArrayGetVartype(files.parray, &elementType)))
        return paths;
    const bool variants = files.vt == (VT_ARRAY | VT_VARIANT) && elementType == VT_VARIANT;
    for (LONG index = lower; index <= upper && paths.size() < velkast::libsift::FileSlots::Count; ++index) {
        if (variants) {
            VARIANT element;
            VariantInit(&element);
            SafeArrayGetElement(files.parray, &index, &element);
            paths.push_back(ElementText(element));
            VariantClear(&element);
        } else if (elementType == VT_BSTR) {
            BSTR element = 0;
            SafeArrayGetElement(files.parray, &index, &element);
            paths.push_back(std::string(VelkString(element)));
        } else {
            paths.push_back(std::string());
        }
    }
    return paths;
}

} // namespace

CImporter::CImporter() : m_bImportDualInterfaces(1), m_bLateBinding(0)
{
}

long CImporter::SetTransformFiles(const VARIANT& files)
{
    return static_cast<long>(m_transforms.Fill(ArrayPaths(files)));
}

long CImporter::SetOutputFiles(const VARIANT& files)
{
    return static_cast<long>(m_outputs.Fill(ArrayPaths(files)));
}

VARIANT_BOOL CImporter::ImportCompleteServer(const char* pszServerFile, const char* pszClassPrefix)
{
    return Import(pszServerFile, pszClassPrefix, 0);
}

// Only braced GUID text names the class: CLSIDFromString would also take a
// ProgID, and look it up in the registry.
VARIANT_BOOL CImporter::ImportOnlyOneServer(const char* pszServerFile, const char* pszClassPrefix,
                                            const char* pszClassGUID)
{
    CLSID clsid;
    const BSTR text = VelkBSTRFromAnsi(pszClassGUID, lstrlenA(pszClassGUID));
    const bool braced = pszClassGUID[0] == '{' && lstrlenA(pszClassGUID) == 38;
    const bool converted = braced && SUCCEEDED(IIDFromString(text, &clsid));
    SysFreeString(text);
    if (!converted)
        return Fail("Can't transform this CLSID");
    return Import(pszServerFile, pszClassPrefix, &clsid);
}

VelkString CImporter::GetLibraryName(const char* pszServerFile)
{
    std::string name, error;
    if (!velkast::libsift::ReadTypeLibName(pszServerFile, name, error)) {
        m_strLastError = error.c_str();
        return VelkString();
    }
    return velkast::libsift::AnsiFromUtf8(name).c_str();
}

VARIANT_BOOL CImporter::Fail(const char* pszError)
{
    m_strLastError = pszError;
    return 0;
}

IMPLEMENT_DUAL_INTERFACE
HRESULT __stdcall CImporter::XImporter::get_LastError(BSTR* pVal)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pVal = pThis->m_strLastError.ToOLE();
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::get_LibName(BSTR* pVal)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pVal = pThis->m_strLibName.ToOLE();
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::SetTransformFiles(VARIANT FileArray, long* pCount)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pCount = pThis->SetTransformFiles(FileArray);
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::SetOutputFiles(VARIANT OutputFiles, long* pCount)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pCount = pThis->SetOutputFiles(OutputFiles);
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::ImportCompleteServer(BSTR ServerFile, BSTR ClassPrefix, VARIANT_BOOL* pResult)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pResult = pThis->ImportCompleteServer(OLE2STRING(ServerFile), OLE2STRING(ClassPrefix));
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::ImportOnlyOneServer(BSTR ServerFile, BSTR ClassPrefix, BSTR ClassGUID,
                                                            VARIANT_BOOL* pResult)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pResult = pThis->ImportOnlyOneServer(OLE2STRING(ServerFile), OLE2STRING(ClassPrefix), OLE2STRING(ClassGUID));
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::GetLibraryName(BSTR ServerFile, BSTR* pName)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pName = pThis->GetLibraryName(OLE2STRING(ServerFile)).ToOLE();
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::get_ImportDualInterfaces(VARIANT_BOOL* pVal)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pVal = pThis->m_bImportDualInterfaces;
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::put_ImportDualInterfaces(VARIANT_BOOL newVal)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    pThis->m_bImportDualInterfaces = newVal;
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::get_LateBinding(VARIANT_BOOL* pVal)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    *pVal = pThis->m_bLateBinding;
    return S_OK;
}
HRESULT __stdcall CImporter::XImporter::put_LateBinding(VARIANT_BOOL newVal)
{
    MAKE_THIS_POINTER(CImporter, Importer)
    pThis->m_bLateBinding = newVal;
    return S_OK;
}
CLSID const& CImporter::GetCLSID()
{
static CLSID const clsid = {0x02a97a32, 0x52ab, 0x11d3, {0xaa, 0xa6, 0xe6, 0xfe, 0xd8, 0x00, 0x00, 0x00}};
    return clsid;
}
CLSID const& CImporter::GetCoCLSID()
{
static CLSID const clsid = {0x02a97a34, 0x52ab, 0x11d3, {0xaa, 0xa6, 0xe6, 0xfe, 0xd8, 0x00, 0x00, 0x00}};
    return clsid;
}
CLSID const& CImporter::GetSinkCLSID()
{
static CLSID const clsid = {0x02a97a33, 0x52ab, 0x11d3, {0xaa, 0xa6, 0xe6, 0xfe, 0xd8, 0x00, 0x00, 0x00}};
    return clsid;
}
END_IMPLEMENT_DUAL_INTERFACE
