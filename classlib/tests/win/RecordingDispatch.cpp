/*
 * Plays an automation object whose behaviour a test sets beforehand and whose incoming calls it
 * reads afterwards. Invoke first stores a RecordedCall, then runs the onInvoke hook, then answers
 * from the stored state: an exception set by the test wins over a failure, and a failure wins over
 * the result value. That state stays until the test changes it, so one setting also answers later
 * calls. The object owns a copy of the answer and one reference on its type information, and the
 * destructor gives up both.
 */
#include "RecordingDispatch.h"

#include "VariantText.h"

namespace classlib_test {

RecordingDispatch::RecordingDispatch()
{
    VariantInit(&answer_);
}

RecordingDispatch::~RecordingDispatch()
{
    VariantClear(&answer_);
    if (typeInfo_)
        typeInfo_->Release();
}

HRESULT STDMETHODCALLTYPE RecordingDispatch::QueryInterface(REFIID riid, void** ppv)
{
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
        *ppv = static_cast<IDispatch*>(this);
    } else if (IsEqualIID(riid, IID_ISupportErrorInfo)) {
        *ppv = static_cast<ISupportErrorInfo*>(this);
    } else {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE RecordingDispatch::AddRef()
{
    return ++references_;
}

// The tests own their recorders on the stack: the count is only watched.
ULONG STDMETHODCALLTYPE RecordingDispatch::Release()
{
    return --references_;
}

HRESULT STDMETHODCALLTYPE RecordingDispatch::GetTypeInfoCount(UINT* count)
{
    *count = typeInfo_ ? 1 : 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE RecordingDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo)
{
    *typeInfo = typeInfo_;
    if (!typeInfo_)
        return E_NOTIMPL;
    typeInfo_->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE RecordingDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                            DISPID* ids)
{
    // "Known" is member 7; every other name is unknown.
    for (UINT i = 0; i < count; ++i)
        ids[i] = wcscmp(names[i], L"Known") == 0 ? 7 : DISPID_UNKNOWN;
    return ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT STDMETHODCALLTYPE RecordingDispatch::Invoke(DISPID dispID, REFIID, LCID, WORD flags,
                                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                                     UINT*)
{
    RecordedCall call;
    call.dispID = dispID;
    call.flags = flags;
    call.wantedResult = result != nullptr;
    // Arguments arrive last first, so counting down restores source order. The decrement sits in
    // the condition because i is unsigned: with two arguments the body sees 1, then 0, and with
    // none it does not run.
    for (UINT i = parameters->cArgs; i-- > 0;) {
        const VARIANT& argument = parameters->rgvarg[i];
        call.types.push_back(V_VT(&argument));
        VARIANT value;
        VariantInit(&value);
        // Both branches follow a reference to its value, so the recorded text shows what the
        // caller's variable held and not a pointer.
        if (V_VT(&argument) == (VT_BYREF | VT_VARIANT))
            VariantCopy(&value, V_VARIANTREF(&argument));
        else
            VariantCopyInd(&value, const_cast<VARIANT*>(&argument));
        call.texts.push_back(velkast::testing::TextOf(value));
        VariantClear(&value);
    }
    for (UINT i = 0; i < parameters->cNamedArgs; ++i)
        call.namedArguments.push_back(parameters->rgdispidNamedArgs[i]);
    // Stored before the hook and the error returns, so a failing call is still counted and keeps
    // the values from before onInvoke wrote to them.
    calls_.push_back(call);

    if (onInvoke)
        onInvoke(*parameters);
    if (exceptionCode_ != S_OK) {
        exception->scode = exceptionCode_;
        // The strings are newly allocated, and the caller of Invoke has to free them.
        exception->bstrDescription = SysAllocString(exceptionDescription_.c_str());
        exception->bstrSource = SysAllocString(exceptionSource_.c_str());
        exception->bstrHelpFile = SysAllocString(L"classlib.hlp");
        exception->dwHelpContext = 17;
        return DISP_E_EXCEPTION;
    }
    if (FAILED(failure_))
        return failure_;
    if (result)
        VariantCopy(result, &answer_);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE RecordingDispatch::InterfaceSupportsErrorInfo(REFIID)
{
    return S_OK;
}

void RecordingDispatch::AnswerWith(const VARIANT& result)
{
    VariantCopy(&answer_, const_cast<VARIANT*>(&result));
}

void RecordingDispatch::RaiseException(SCODE scode, const wchar_t* description, const wchar_t* source)
{
    exceptionCode_ = scode;
    exceptionDescription_ = description;
    exceptionSource_ = source;
}

void RecordingDispatch::SetTypeInfo(ITypeInfo* typeInfo)
{
    // Taking the new reference before dropping the old one keeps the object alive when the same
    // pointer is set twice.
    typeInfo->AddRef();
    if (typeInfo_)
        typeInfo_->Release();
    typeInfo_ = typeInfo;
}

} // namespace classlib_test
