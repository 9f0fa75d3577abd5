// The private type library is resource TYPELIB 2 of the module that holds
// DesignPad's automation objects.
#include "DispinterfaceObject.h"

namespace designpad::win {

HRESULT GetPrivateTypeInfo(REFIID interfaceId, ITypeInfo** typeInfo)
{
    *typeInfo = nullptr;
    const std::wstring path = velkast::com::ModulePath() + L"\\2";
    velkast::com::ComPtr<ITypeLib> typeLib;
    const HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, typeLib.Receive());
    if (FAILED(hr))
        return hr;
    return typeLib->GetTypeInfoOfGuid(interfaceId, typeInfo);
}

} // namespace designpad::win
