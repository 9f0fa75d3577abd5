/*
 * Calls automation objects through IDispatch and turns their results into plain C++ values. A
 * driver holds one dispatch pointer, got by attaching, querying or creating, and its flags decide
 * whether it counts references on it. InvokeHelper collects the arguments, InvokeWith makes the
 * call, and StoreResult converts what comes back. Most outcomes are left in m_hrStatus, which the
 * next call overwrites, so it has to be read at once; an exception raised by the called object is
 * thrown as a VelkCOMException pointer.
 */
#include "VelkDispatchDriver.h"

#include "VelkConversion.h"
#include "VelkInvokeArguments.h"

#include <string.h>

namespace {

// A marker for vtRet that asks for a VelkString. It is not passed to OLE: StoreResult asks for
// VT_BSTR in its place.
const VARTYPE ResultCString = 0x7F;

// The text of an exception's BSTR, freed on the way.
void TakeText(VelkString& target, BSTR& text)
{
    target = text;
    SysFreeString(text);
    // Set to null so that the string cannot be freed a second time through the caller's variable.
    text = 0;
}

// The empty value, with nothing left of an earlier one in its fields.
void ClearToEmpty(VARIANT& value)
{
    // VariantClear frees the content but need not wipe the value fields. Zeroing them lets
    // StoreResult read any field afterwards and get 0 or null.
    VariantClear(&value);
    memset(&value, 0, sizeof(value));
}

// A BSTR of the member or class name, for the calls that take OLE text.
class OLEName
{
public:
    explicit OLEName(const char* name) : m_bstr(VelkBSTRFromAnsi(name, name ? lstrlenA(name) : 0)) {}
    ~OLEName() { SysFreeString(m_bstr); }
    LPOLESTR Get() const { return m_bstr; }

private:
    // Declared but not defined, to forbid copying: two copies would free the same BSTR.
    OLEName(const OLEName&);
    OLEName& operator=(const OLEName&);
    BSTR m_bstr;
};

} // namespace

VelkDispatchDriver::VelkDispatchDriver() : m_hrStatus(S_OK), m_nFlags(AddRefOnAttach | ReleaseOnDetach), m_pDispatch(0)
{
}

VelkDispatchDriver::VelkDispatchDriver(IDispatch* pDispatch)
    : m_hrStatus(S_OK), m_nFlags(AddRefOnAttach | ReleaseOnDetach), m_pDispatch(0)
{
    AttachDispatch(pDispatch);
}

// With ReleaseOnDetach alone the driver takes over a reference the caller already has; with
// neither flag it only borrows the pointer, which must then outlive it.
VelkDispatchDriver::VelkDispatchDriver(IDispatch* pDispatch, int nFlags)
    : m_hrStatus(S_OK), m_nFlags(nFlags), m_pDispatch(0)
{
    AttachDispatch(pDispatch);
}

VelkDispatchDriver::VelkDispatchDriver(const VelkDispatchDriver& other)
    : m_hrStatus(S_OK), m_nFlags(AddRefOnAttach | ReleaseOnDetach), m_pDispatch(0)
{
    // The flags are not copied: the new driver counts its own reference even if the other only
    // borrows its pointer. Assignment likewise keeps the flags of its target.
    AttachDispatch(other.m_pDispatch);
}

VelkDispatchDriver::~VelkDispatchDriver()
{
    ReleaseDispatch();
}

VelkDispatchDriver& VelkDispatchDriver::operator=(const VelkDispatchDriver& other)
{
    if (this != &other)
        AttachDispatch(other.m_pDispatch);
    return *this;
}

BOOL VelkDispatchDriver::AttachDispatch(IDispatch* pDispatch)
{
    // AddRef comes before the release in case the same pointer is attached again. With a count of
    // 1 it goes to 2 and back to 1; the other way round it would reach 0 and the object would be
    // gone.
    if (pDispatch && (m_nFlags & AddRefOnAttach))
        pDispatch->AddRef();
    ReleaseDispatch();
    m_pDispatch = pDispatch;
    m_hrStatus = S_OK;
    return TRUE;
}

void VelkDispatchDriver::ReleaseDispatch()
{
    if (m_pDispatch && (m_nFlags & ReleaseOnDetach))
        m_pDispatch->Release();
    m_pDispatch = 0;
}

BOOL VelkDispatchDriver::QueryDispatch(IUnknown* pUnknown)
{
    // The old object is let go first, so a failed query leaves the driver empty and not attached
    // to it.
    ReleaseDispatch();
    IDispatch* pDispatch = 0;
    m_hrStatus = pUnknown ? pUnknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDispatch)) : E_POINTER;
    if (FAILED(m_hrStatus) || !pDispatch)
        return FALSE;
    // The reference QueryInterface added is the one the driver holds; a
    // driver that holds none gives it back at once.
    if (!(m_nFlags & AddRefOnAttach))
        pDispatch->Release();
    m_pDispatch = pDispatch;
    return TRUE;
}

HRESULT VelkDispatchDriver::CreateInstance(REFCLSID clsid, IUnknown* pOuter, DWORD dwContext, REFIID riid, void** ppv)
{
    if (ppv)
        *ppv = 0;
    IClassFactory* pFactory = 0;
    m_hrStatus = CoGetClassObject(clsid, dwContext, 0, IID_IClassFactory, reinterpret_cast<void**>(&pFactory));
    // A server that reports success but gives no factory is treated as a failure, which keeps the
    // call below from using a null pointer.
    if (SUCCEEDED(m_hrStatus) && !pFactory)
        m_hrStatus = E_FAIL;
    if (FAILED(m_hrStatus))
        return m_hrStatus;
    m_hrStatus = pFactory->CreateInstance(pOuter, riid, ppv);
    pFactory->Release();
    return m_hrStatus;
}

BOOL VelkDispatchDriver::CreateDispatch(REFCLSID clsid)
{
    ReleaseDispatch();
    IDispatch* pDispatch = 0;
    // The returned code can be ignored because CreateInstance also leaves it in m_hrStatus.
    CreateInstance(clsid, 0, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                   reinterpret_cast<void**>(&pDispatch));
    if (FAILED(m_hrStatus) || !pDispatch)
        return FALSE;
    m_hrStatus = OleRun(pDispatch);
    if (FAILED(m_hrStatus)) {
        // m_pDispatch is not set yet, so nothing else would release the object that could not be
        // run.
        pDispatch->Release();
        return FALSE;
    }
    // The creation's reference is the one the driver holds.
    m_pDispatch = pDispatch;
    return TRUE;
}

BOOL VelkDispatchDriver::CreateDispatch(const char* pszProgID)
{
    if (!pszProgID)
        return FALSE;
    OLEName name(pszProgID);
    CLSID clsid;
    // A leading brace marks the text form of a CLSID, as in "{...}"; other text, such as
    // "Library.Class", is looked up as a ProgID.
    m_hrStatus = pszProgID[0] == '{' ? CLSIDFromString(name.Get(), &clsid) : CLSIDFromProgID(name.Get(), &clsid);
    // The object now held is kept when the name cannot be resolved, since only the other overload
    // releases it.
    if (FAILED(m_hrStatus))
        return FALSE;
    return CreateDispatch(clsid);
}

DISPID VelkDispatchDriver::GetDispID(const char* pszName)
{
    if (!m_pDispatch) {
        m_hrStatus = E_FAIL;
        return 0;
    }
    OLEName name(pszName);
    LPOLESTR names[1] = {name.Get()};
    DISPID dispID = 0;
    m_hrStatus = m_pDispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &dispID);
    // 0 is also a valid DISPID, that of the default member, so a caller tells failure from success
    // by m_hrStatus and not by this value.
    return SUCCEEDED(m_hrStatus) ? dispID : 0;
}

void VelkDispatchDriver::InvokeHelper(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                      const BYTE* pbParamInfo, ...)
{
    va_list argList;
    va_start(argList, pbParamInfo);
    // InvokeWith may throw, and va_end has to run on that way out too, so the exception is caught,
    // the list ended and the exception passed on.
    try {
        InvokeHelperV(dispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}

void VelkDispatchDriver::InvokeHelperV(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                       const BYTE* pbParamInfo, va_list argList)
{
    // The arguments are read first, so that the strings handed over are
    // freed whatever happens to the call.
    VelkInvokeArguments arguments;
    const HRESULT hr = arguments.Build(pbParamInfo, argList);
    if (FAILED(hr)) {
        m_hrStatus = hr;
        return;
    }
    InvokeWith(dispID, wFlags, vtRet, pvRet, arguments);
}

void VelkDispatchDriver::GetProperty(DISPID dispID, VARTYPE vtRet, void* pvRet)
{
    // The null parameter description stands for a call without arguments.
    InvokeHelper(dispID, DISPATCH_PROPERTYGET, vtRet, pvRet, 0);
}

void VelkDispatchDriver::InvokeWith(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                    VelkInvokeArguments& arguments)
{
    if (!m_pDispatch) {
        m_hrStatus = E_FAIL;
        OutputDebugStringA("Warning: attempt to call InvokeObjectV with NULL m_pDispatch!\n");
        return;
    }
    // IDispatch wants the new value of a property put marked as a named argument, so Parameters
    // has to know which kind of call this is.
    const bool bPropertyPut = (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception;
    memset(&exception, 0, sizeof(exception));
    UINT nArgError = 0;
    m_hrStatus = m_pDispatch->Invoke(dispID, IID_NULL, 0, wFlags, arguments.Parameters(bPropertyPut),
                                     vtRet == VT_EMPTY ? 0 : &result, &exception, &nArgError);
    // Done before the status is looked at, because the code below may throw and leave the method.
    arguments.CopyBack();

    // A failure other than DISP_E_EXCEPTION does not throw here. The caller gets an empty value,
    // for example 0 for VT_I4, and finds the reason in m_hrStatus.
    if (FAILED(m_hrStatus))
        ClearToEmpty(result);
    if (m_hrStatus == DISP_E_EXCEPTION) {
        // A server may put off filling in the exception's texts until they are wanted, so this has
        // to run before any field is read.
        if (exception.pfnDeferredFillIn)
            exception.pfnDeferredFillIn(&exception);
        // A server may leave scode at 0 and give only its own error number; the general code is
        // used then. The exception is thrown as a pointer, so a handler has to catch it as one.
        VelkCOMException* pException = new VelkCOMException(exception.scode ? exception.scode : DISP_E_EXCEPTION);
        TakeText(pException->m_strDescription, exception.bstrDescription);
        TakeText(pException->m_strHelpFile, exception.bstrHelpFile);
        TakeText(pException->m_strSource, exception.bstrSource);
        pException->m_dwHelpContext = exception.dwHelpContext;
        throw pException;
    }
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    SysFreeString(exception.bstrSource);
    StoreResult(result, vtRet, pvRet);
}

// Coerces the result to the wanted type and stores it through pvRet; the
// caller then owns what it receives. A failed coercion stores the empty value.
void VelkDispatchDriver::StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet)
{
    // The result is cleared even when nobody wants it, or a returned string or object would leak.
    if (vtRet == VT_EMPTY || vtRet == VT_VOID || !pvRet) {
        VariantClear(&result);
        return;
    }
    if (vtRet != VT_VARIANT) {
        const VARTYPE wanted = vtRet == ResultCString ? static_cast<VARTYPE>(VT_BSTR) : vtRet;
        // Converts in place, and only when the types differ. A VT_I2 of 7 wanted as VT_I4 becomes
        // 7; the text "abc" cannot become a number, so the value is emptied and 0 is stored.
        if (result.vt != wanted && FAILED(VariantChangeType(&result, &result, 0, wanted))) {
            OutputDebugStringA("Warning: automation return value coercion failed.\n");
            ClearToEmpty(result);
        }
    }
    // Strings, objects and whole VARIANTs are handed over without clearing the result, because
    // that would free what the caller has just received.
    switch (vtRet) {
    case VT_I2:
        *static_cast<short*>(pvRet) = result.iVal;
        break;
    case VT_I4:
        *static_cast<LONG*>(pvRet) = result.lVal;
        break;
    case VT_ERROR:
        *static_cast<SCODE*>(pvRet) = result.scode;
        break;
    case VT_R4:
        *static_cast<float*>(pvRet) = result.fltVal;
        break;
    case VT_R8:
        *static_cast<double*>(pvRet) = result.dblVal;
        break;
    case VT_DATE:
        *static_cast<DATE*>(pvRet) = result.date;
        break;
    case VT_CY:
        *static_cast<CY*>(pvRet) = result.cyVal;
        break;
    case VT_BSTR:
        *static_cast<BSTR*>(pvRet) = result.bstrVal;
        break;
    case VT_DISPATCH:
        *static_cast<IDispatch**>(pvRet) = result.pdispVal;
        break;
    case VT_UNKNOWN:
        *static_cast<IUnknown**>(pvRet) = result.punkVal;
        break;
    // VARIANT_TRUE is -1 in 16 bits; it is stored as a BOOL of 1, so that comparing with TRUE
    // works.
    case VT_BOOL:
        *static_cast<BOOL*>(pvRet) = result.boolVal ? 1 : 0;
        break;
    case VT_UI1:
        *static_cast<BYTE*>(pvRet) = result.bVal;
        break;
    case VT_VARIANT:
        *static_cast<VARIANT*>(pvRet) = result;
        break;
    case ResultCString:
        *static_cast<VelkString*>(pvRet) = result.bstrVal;
        // VelkString is assigned from the BSTR and does not take it over, so the BSTR is freed
        // here.
        VariantClear(&result);
        break;
    default:
        // For a type not listed, nothing is written through pvRet and the result is only freed.
        VariantClear(&result);
        break;
    }
}

// Does not return: it throws an exception for hr, with a description and a source added if the
// object offers them. Each step that fails only leaves the texts out.
void VelkDispatchDriver::ThrowCOMError(HRESULT hr)
{
    VelkCOMException* pException = new VelkCOMException(hr);
    ISupportErrorInfo* pSupport = 0;
    ITypeInfo* pTypeInfo = 0;
    if (m_pDispatch &&
        SUCCEEDED(m_pDispatch->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&pSupport))) &&
        SUCCEEDED(m_pDispatch->GetTypeInfo(0, 0, &pTypeInfo)) && pTypeInfo) {
        TYPEATTR* pAttributes = 0;
        if (SUCCEEDED(pTypeInfo->GetTypeAttr(&pAttributes))) {
            IErrorInfo* pErrorInfo = 0;
            // The thread's error object may stem from another call, so it is fetched only if the
            // object says that its dispatch interface supplies error information. GetErrorInfo
            // also takes it off the thread, so it can be read just once.
            if (pSupport->InterfaceSupportsErrorInfo(pAttributes->guid) == S_OK &&
                GetErrorInfo(0, &pErrorInfo) == S_OK && pErrorInfo) {
                BSTR text = 0;
                if (SUCCEEDED(pErrorInfo->GetDescription(&text)))
                    TakeText(pException->m_strDescription, text);
                text = 0;
                if (SUCCEEDED(pErrorInfo->GetSource(&text)))
                    TakeText(pException->m_strSource, text);
                pErrorInfo->Release();
            }
            pTypeInfo->ReleaseTypeAttr(pAttributes);
        }
    }
    // The chain of conditions above may stop halfway, with one pointer set and the other null, so
    // each is tested by itself.
    if (pTypeInfo)
        pTypeInfo->Release();
    if (pSupport)
        pSupport->Release();
    throw pException;
}
