#include "TypeInfo.h"

#include "ComPtr.h"
#include "Module.h"

namespace velkast::com {

namespace {

// The module's type libraries are loaded once and kept for the life of the
// module. Every object of a server asks for its interface's description on
// its first call, and a client that walks many short-lived objects (a design
// surface hands out a new property set for each control) would otherwise
// have the library loaded and parsed again for each of them. A type library
// is free-threaded, so one copy serves every apartment; a function-local
// static is initialised once even when several threads ask at the same time.
struct LoadedTypeLib {
    ComPtr<ITypeLib> library;
    HRESULT result = E_FAIL;
};

LoadedTypeLib LoadFromModule(const std::wstring& path)
{
    LoadedTypeLib loaded;
    loaded.result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, loaded.library.Receive());
    return loaded;
}

HRESULT Share(const LoadedTypeLib& loaded, ITypeLib** typeLib)
{
    *typeLib = nullptr;
    if (FAILED(loaded.result))
        return loaded.result;
    *typeLib = ComPtr<ITypeLib>(loaded.library).Detach();
    return S_OK;
}

HRESULT PrivateTypeLib(ITypeLib** typeLib)
{
    // "<module>\2" names the module's second TYPELIB resource.
    static const LoadedTypeLib loaded = LoadFromModule(ModulePath() + L"\\2");
    return Share(loaded, typeLib);
}

} // namespace

HRESULT LoadModuleTypeLib(ITypeLib** typeLib)
{
    static const LoadedTypeLib loaded = LoadFromModule(ModulePath());
    return Share(loaded, typeLib);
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
    ComPtr<ITypeLib> typeLib;
    HRESULT hr = PrivateTypeLib(typeLib.Receive());
    if (FAILED(hr))
        return hr;
    ComPtr<ITypeInfo> dispatchInfo;
    hr = typeLib->GetTypeInfoOfGuid(dualId, dispatchInfo.Receive());
    if (FAILED(hr))
        return hr;
    return VtableHalf(dispatchInfo, typeInfo);
}

} // namespace velkast::com
