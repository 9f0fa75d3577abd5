#include "ControlTypeInfo.h"

#include "ComPtr.h"
#include "Module.h"

namespace velkast::activex {

HRESULT GetDualVtableTypeInfo(REFIID dualId, ITypeInfo** typeInfo)
{
    *typeInfo = nullptr;
    // "<module>\2" names the module's second TYPELIB resource.
    const std::wstring path = com::ModulePath() + L"\\2";
    com::ComPtr<ITypeLib> typeLib;
    HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, typeLib.Receive());
    if (FAILED(hr))
        return hr;
    com::ComPtr<ITypeInfo> dispatchHalf;
    hr = typeLib->GetTypeInfoOfGuid(dualId, dispatchHalf.Receive());
    if (FAILED(hr))
        return hr;
    // Index -1 of a dual interface's dispatch half refers to its vtable half.
    HREFTYPE vtableHalf = 0;
    hr = dispatchHalf->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtableHalf);
    if (FAILED(hr))
        return hr;
    return dispatchHalf->GetRefTypeInfo(vtableHalf, typeInfo);
}

} // namespace velkast::activex
