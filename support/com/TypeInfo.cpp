#include "TypeInfo.h"

#include "ComPtr.h"
#include "Module.h"

namespace velkast::com {

HRESULT LoadModuleTypeLib(ITypeLib** typeLib)
{
    return LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, typeLib);
}

HRESULT GetDispatchTypeInfo(REFIID interfaceId, ITypeInfo** typeInfo)
{
    *typeInfo = nullptr;
    ComPtr<ITypeLib> typeLib;
    HRESULT hr = LoadModuleTypeLib(typeLib.Receive());
    if (FAILED(hr))
        return hr;
    return typeLib->GetTypeInfoOfGuid(interfaceId, typeInfo);
}

namespace {

// The vtable half of an interface: for a dual interface's dispatch half, the
// interface half it refers to; any other interface is its own.
HRESULT VtableHalf(const ComPtr<ITypeInfo>& dispatchInfo, ITypeInfo** typeInfo)
{
    TYPEATTR* attributes = nullptr;
    HRESULT hr = dispatchInfo->GetTypeAttr(&attributes);
    if (FAILED(hr))
        return hr;
    const bool dualDispatch = attributes->typekind == TKIND_DISPATCH &&
                              (attributes->wTypeFlags & TYPEFLAG_FDUAL);
    dispatchInfo->ReleaseTypeAttr(attributes);

    if (!dualDispatch) {
        *typeInfo = ComPtr<ITypeInfo>(dispatchInfo).Detach();
        return S_OK;
    }
    // Index -1 of a dual interface's dispatch half refers to its interface half.
    HREFTYPE interfaceHalf = 0;
    hr = dispatchInfo->GetRefTypeOfImplType(static_cast<UINT>(-1), &interfaceHalf);
    if (FAILED(hr))
        return hr;
    return dispatchInfo->GetRefTypeInfo(interfaceHalf, typeInfo);
}

} // namespace

HRESULT GetVtableTypeInfo(REFIID interfaceId, ITypeInfo** typeInfo)
{
    *typeInfo = nullptr;
    ComPtr<ITypeInfo> dispatchInfo;
    const HRESULT hr = GetDispatchTypeInfo(interfaceId, dispatchInfo.Receive());
    if (FAILED(hr))
        return hr;
    return VtableHalf(dispatchInfo, typeInfo);
}

HRESULT GetPrivateVtableTypeInfo(REFIID dualId, ITypeInfo** typeInfo)
{
    *typeInfo = nullptr;
    // "<module>\2" names the module's second TYPELIB resource.
    const std::wstring path = ModulePath() + L"\\2";
    ComPtr<ITypeLib> typeLib;
    HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, typeLib.Receive());
    if (FAILED(hr))
        return hr;
    ComPtr<ITypeInfo> dispatchInfo;
    hr = typeLib->GetTypeInfoOfGuid(dualId, dispatchInfo.Receive());
    if (FAILED(hr))
        return hr;
    return VtableHalf(dispatchInfo, typeInfo);
}

} // namespace velkast::com
