// CImporter: Libsift's Importer object. It walks the type library of a
// server file into an XML document in a temporary file, tells its sinks
// (XMLCreated) so that they may edit the file, then runs up to 16 style
// sheets over the document and writes their results. Its texts are ANSI.
#ifndef IMPORTER_H
#define IMPORTER_H

#include <velkast.h>

#include "FileSlots.h"

class CImporter : public VelkCOMServerItem
{
public:
    CImporter();

    enum enumDISPIDs {
        DISPID_XMLCreated = 0x60000000,
    };
    MAKE_DUAL_INTERFACE(CImporter, Importer)
        COM_METHOD(HRESULT, get_LastError)(BSTR* pVal);
        COM_METHOD(HRESULT, get_LibName)(BSTR* pVal);
        COM_METHOD(HRESULT, SetTransformFiles)(VARIANT FileArray, long* pCount);
        COM_METHOD(HRESULT, SetOutputFiles)(VARIANT OutputFiles, long* pCount);
        COM_METHOD(HRESULT, ImportCompleteServer)(BSTR ServerFile, BSTR ClassPrefix, VARIANT_BOOL* pResult);
        COM_METHOD(HRESULT, ImportOnlyOneServer)(BSTR ServerFile, BSTR ClassPrefix, BSTR ClassGUID,
                                                 VARIANT_BOOL* pResult);
        COM_METHOD(HRESULT, GetLibraryName)(BSTR ServerFile, BSTR* pName);
        COM_METHOD(HRESULT, get_ImportDualInterfaces)(VARIANT_BOOL* pVal);
        COM_METHOD(HRESULT, put_ImportDualInterfaces)(VARIANT_BOOL newVal);
        COM_METHOD(HRESULT, get_LateBinding)(VARIANT_BOOL* pVal);
        COM_METHOD(HRESULT, put_LateBinding)(VARIANT_BOOL newVal);
    END_DUAL_INTERFACE(CImporter, Importer)

    COM_EXPORT long SetTransformFiles(const VARIANT& files);
    COM_EXPORT long SetOutputFiles(const VARIANT& files);
    COM_EXPORT VARIANT_BOOL ImportCompleteServer(const char* pszServerFile, const char* pszClassPrefix);
    COM_EXPORT VARIANT_BOOL ImportOnlyOneServer(const char* pszServerFile, const char* pszClassPrefix,
                                                const char* pszClassGUID);
    COM_EXPORT VelkString GetLibraryName(const char* pszServerFile);
    COM_EVENT void XMLCreated(const char* pszXMLFile);

protected:
    // The import of the whole library, or of the one coclass.
    VARIANT_BOOL Import(const char* pszServerFile, const char* pszClassPrefix, const CLSID* pCoclass);
    VARIANT_BOOL Fail(const char* pszError);

    VelkString m_strLastError;
    VelkString m_strLibName;
    velkast::libsift::FileSlots m_transforms;
    velkast::libsift::FileSlots m_outputs;
    VARIANT_BOOL m_bImportDualInterfaces;
    VARIANT_BOOL m_bLateBinding;
};

#endif
