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

HRESULT GetVtableTypeInfo(REFIID interfaceId, ITypeInfo** typeInfo)
{
    ComPtr<ITypeInfo> dispatchInfo;
    HRESULT hr = GetDispatchTypeInfo(interfaceId, dispatchInfo.Receive());
    if (FAILED(hr))
        return hr;

    TYPEATTR* attributes = nullptr;
    hr = dispatchInfo->GetTypeAttr(&attributes);
    if (FAILED(hr))
        return hr;
    const bool dualDispatch = attributes->typekind == TKIND_DISPATCH &&
                              (attributes->wTypeFlags & TYPEFLAG_FDUAL);
    dispatchInfo->ReleaseTypeAttr(attributes);

    if (!dualDispatch) {
        *typeInfo = dispatchInfo.Detach();
        return S_OK;
    }
    // Index -1 of a dual interface's dispatch half refers to its interface half.
    HREFTYPE interfaceHalf = 0;
    hr = dispatchInfo->GetRefTypeOfImplType(static_cast<UINT>(-1), &interfaceHalf);
    if (FAILED(hr))
        return hr;
    return dispatchInfo->GetRefTypeInfo(interfaceHalf, typeInfo);
}

} // namespace velkast::com
