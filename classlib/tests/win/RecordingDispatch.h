// An automation object for the tests that records every call it receives,
// answers with a result, a failure or an exception as a test asks, and lets
// a test write through by-reference arguments. It serves as the object a
// VelkDispatchDriver calls and as an event sink.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <functional>
#include <string>
#include <vector>

namespace classlib_test {

struct RecordedCall {
    DISPID dispID = 0;
    WORD flags = 0;
    // In argument order (the first argument first), each as it arrived: by
    // value copied, by reference its type with the value it pointed at.
    std::vector<VARTYPE> types;
    std::vector<std::wstring> texts;
    std::vector<DISPID> namedArguments;
    bool wantedResult = false;
};

class RecordingDispatch : public IDispatch, public ISupportErrorInfo {
public:
    RecordingDispatch();
    virtual ~RecordingDispatch();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispID, REFIID riid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;
    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

    IUnknown* Unknown() { return static_cast<IDispatch*>(this); }
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    LONG References() const { return references_; }

    // What the next calls answer: a result value, a failing HRESULT, or an
    // exception with scode, description and source.
    void AnswerWith(const VARIANT& result);
    void FailWith(HRESULT failure) { failure_ = failure; }
    void RaiseException(SCODE scode, const wchar_t* description, const wchar_t* source);
    // Runs inside Invoke on the arguments as they arrived (last first).
    std::function<void(DISPPARAMS&)> onInvoke;
    // The type information GetTypeInfo hands out; none when not set.
    void SetTypeInfo(ITypeInfo* typeInfo);

private:
    LONG references_ = 1;
    std::vector<RecordedCall> calls_;
    VARIANT answer_;
    HRESULT failure_ = S_OK;
    SCODE exceptionCode_ = S_OK;
    std::wstring exceptionDescription_;
    std::wstring exceptionSource_;
    ITypeInfo* typeInfo_ = nullptr;
};

} // namespace classlib_test
