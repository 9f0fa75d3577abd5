// A base for the stand-ins of automation objects that tests hand to the code
// under test: it answers IDispatch by a fixed table of member names (without
// type information) and lives as long as the test keeps it (no reference
// count). A stand-in answers InvokeMember for the member at a position.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <vector>

namespace velkast::testing {

class NamedDispatch : public IDispatch {
public:
    explicit NamedDispatch(std::vector<const wchar_t*> members) : members_(std::move(members)) {}
    virtual ~NamedDispatch() = default;

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

protected:
    // The call of members_[index]; result is cleared (VT_EMPTY) beforehand
    // when the caller wants one.
    virtual HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) = 0;
    const wchar_t* MemberName(std::size_t index) const { return members_[index]; }

private:
    std::vector<const wchar_t*> members_;
};

} // namespace velkast::testing
