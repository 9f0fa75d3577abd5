// A stand-in of the IDE's document manager for the builder's tests under
// Wine: it answers by name as the IDE's object does and records the calls it
// is given. It has one code window at most (openWindow, for the file
// openWindowFile); GetFile_Saved answers savedEditor.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

namespace cbuilder::win::testing {

class RecordingDocuments : public IDispatch {
public:
    std::vector<std::wstring> calls;
    IDispatch* openWindow = nullptr;
    std::wstring openWindowFile;
    IDispatch* savedEditor = nullptr;

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override;
};

} // namespace cbuilder::win::testing
