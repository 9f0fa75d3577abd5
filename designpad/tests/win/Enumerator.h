// A client's enumeration object for the tests: answers the members it was
// given by name, records every call with its arguments as text, and answers
// True until it has taken a set number of calls (or fails when told to).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

namespace designpad::test {

class Enumerator : public IDispatch {
public:
    // members: the names it answers. stopAfter: the call that answers False
    // (or fails) and every call after it; 0 for never.
    Enumerator(std::vector<std::wstring> members, int stopAfter = 0, bool failInstead = false);

    std::vector<std::wstring> calls; // "Member(arg1|arg2|...)"

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override { return --references_; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
        EXCEPINFO* exception, UINT* argumentError) override;

private:
    std::vector<std::wstring> members_;
    int stopAfter_;
    bool failInstead_;
    ULONG references_ = 1; // lives on the test's stack
};

} // namespace designpad::test
