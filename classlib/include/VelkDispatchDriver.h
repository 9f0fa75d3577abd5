// VelkDispatchDriver: the library's late-bound COM client. It holds one
// IDispatch, creates objects by CLSID or ProgID and calls their members
// through InvokeHelper, whose arguments follow a parameter-type string.
//
// The parameter-type string holds one byte per argument, ended by a 0 byte.
// A byte is a VARTYPE; its bit 0x80 (VTS_BYREF) passes the argument by
// reference, as a pointer. The arguments, by code:
//   VT_I2, VT_UI1, VT_BOOL     an int (any non-zero int is VARIANT_TRUE)
//   VT_I4, VT_ERROR            a long
//   VT_R4                      a float (which reaches the server as VT_R8)
//   VT_R8, VT_DATE             a double
//   VT_CY                      a pointer to the CY
//   VT_BSTR                    a BSTR, freed after the call: it passes into
//                              the call's ownership
//   VT_DISPATCH, VT_UNKNOWN    an interface pointer
//   VT_SAFEARRAY               a SAFEARRAY pointer
//   VT_VARIANT                 a VARIANT by value, passed by reference to a copy
//   0x7C                       a VARIANT by value, passed as it is
//   0x7D                       a pointer to VARIANTs, passed by reference
//   0x7F                       a C string, passed as a new BSTR
//   VT_BOOL | VTS_BYREF        a pointer to a BOOL, read and written back
//                              as 1 or 0
//   other | VTS_BYREF          a pointer to a value of that type
// A string that begins with "~" takes its first argument, an int, as a count
// n: its 0x7D then stands for n arguments, the n VARIANTs of the array.
//
// The result type names what pvRet points at: a short (VT_I2), a long (VT_I4,
// VT_ERROR), a float (VT_R4), a double (VT_R8, VT_DATE), a CY, a BSTR, an
// interface pointer, a BOOL set to 1 or 0 (VT_BOOL), a VARIANT, a BYTE (VT_UI1)
// or a VelkString (0x7F). VT_EMPTY and VT_VOID want no result. The caller
// owns returned BSTRs, interfaces and VARIANTs.
//
// An exception that the server raises is thrown as a VelkCOMException
// pointer; any other failure is left in GetStatus.
#ifndef VELKDISPATCHDRIVER_H
#define VELKDISPATCHDRIVER_H

#include <windows.h>
#include <oleauto.h>
#include <stdarg.h>

#include "VelkCOMException.h"

#define VTS_BYREF 0x80

class VelkInvokeArguments;

class VelkDispatchDriver
{
public:
    // Flag bits: add a reference when an IDispatch is attached; release it
    // on detach and destruction.
    enum { AddRefOnAttach = 1, ReleaseOnDetach = 2 };

    VelkDispatchDriver();
    explicit VelkDispatchDriver(IDispatch* pDispatch);
    VelkDispatchDriver(IDispatch* pDispatch, int nFlags);
    VelkDispatchDriver(const VelkDispatchDriver& other);
    virtual ~VelkDispatchDriver();

    VelkDispatchDriver& operator=(const VelkDispatchDriver& other);
    BOOL AttachDispatch(IDispatch* pDispatch);
    void ReleaseDispatch();
    IDispatch* GetIDispatch() const { return m_pDispatch; }
    BOOL QueryDispatch(IUnknown* pUnknown);
    // HRESULT of the last operation.
    HRESULT GetStatus() const { return m_hrStatus; }

    HRESULT CreateInstance(REFCLSID clsid, IUnknown* pOuter, DWORD dwContext, REFIID riid, void** ppv);
    BOOL CreateDispatch(REFCLSID clsid);
    // A text starting with "{" is a CLSID, anything else a ProgID.
    BOOL CreateDispatch(const char* pszProgID);
    // 0 when the member is unknown.
    DISPID GetDispID(const char* pszName);

    void InvokeHelper(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...);
    void InvokeHelperV(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                       va_list argList);
    void GetProperty(DISPID dispID, VARTYPE vtRet, void* pvRet);

    // Throws a new VelkCOMException for the HRESULT, with the description and
    // source of the object's error information when it offers them.
    void ThrowCOMError(HRESULT hr);

private:
    // The call itself, with arguments already read; FireEvent hands the same
    // arguments to every sink.
    void InvokeWith(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet, VelkInvokeArguments& arguments);
    void StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet);

    HRESULT m_hrStatus;
    int m_nFlags;
    IDispatch* m_pDispatch;

    friend class VelkCOMServerItem;
};

#endif
