// TypeLib: writes a COM type library file from a sequence of simple calls
// (ITLib), over the system's type library creation interfaces, for the
// builder's export of a project's classes.
#pragma once

#include "ComPtr.h"
#include "DualObject.h"
#include "scanrep/core/MethodDraft.h"
#include "scanrep.h"

#include <array>

namespace scanrep {

class TypeLib final : public velkast::com::DualObject<ITLib> {
public:
    STDMETHODIMP Create(LPSTR FileName, LPSTR tlibName, LPSTR guidString) override;
    STDMETHODIMP BeginInterface(LPSTR intfName, LPSTR intfGuid, long numMethods, long numProps) override;
    STDMETHODIMP BeginMethod(LPSTR MethodName, long retValue, long numParams, long vTablePos,
                             long memberID) override;
    STDMETHODIMP AddParam(long index, LPSTR ParamName, long paramType, long bOutParam) override;
    STDMETHODIMP EndMethod(long index) override;
    STDMETHODIMP EndInterface() override;
    STDMETHODIMP EndLib() override;
    STDMETHODIMP SetMethodType(long newType) override;
    STDMETHODIMP IsGUIDEqual(LPSTR RegistryGUID, LPSTR CDefGUID, long* bResult) override;
    STDMETHODIMP BeginDISPInterface(LPSTR intfName, LPSTR intfGuid, long numMethods,
                                    long numProps) override;
    STDMETHODIMP EndCoClass(LPSTR InterfaceName, LPSTR classGUID) override;
    STDMETHODIMP SetParamType(long index, long newParamType) override;

private:
    // A coclass holds at most this many interfaces.
    static constexpr std::size_t finishedTypeLimit = 10;

    const wchar_t* SourceName() const override { return L"TypeLib.TypeLib"; }
    void ReleaseAll();
    // Starts `currentType` as an interface deriving from IDispatch.
    HRESULT BeginType(const std::string& name, LPSTR intfGuid, TYPEKIND kind, WORD typeFlags);
    HRESULT AddMethod(UINT index);

    velkast::com::ComPtr<ICreateTypeLib2> libraryWriter_;
    velkast::com::ComPtr<ITypeInfo> dispatchInfo_;
    velkast::com::ComPtr<ICreateTypeInfo> currentType_;
    std::array<velkast::com::ComPtr<ICreateTypeInfo>, finishedTypeLimit> finishedTypes_;
    MethodDraft method_;
};

} // namespace scanrep
