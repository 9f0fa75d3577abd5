/*
 * Answers the IDispatch methods from two descriptions of the same members. Clients that ask for
 * type information get the public interface's, while name lookups and calls run over the vtable
 * description of the dual the object implements. The first lookup or call fetches that second
 * description, and later ones reuse it.
 */
#include "TypeInfoDispatch.h"

#include "TypeInfo.h"
#include "Retval.h"

namespace velkast::com {

HRESULT TypeInfoDispatch::GetTypeInfoCount(UINT* count) const
{
    return velkast::com::Retval(count, [&] { return 1; });
}

HRESULT TypeInfoDispatch::GetTypeInfo(UINT index, ITypeInfo** typeInfo) const
{
    if (!typeInfo)
        return E_POINTER;
    *typeInfo = nullptr;
    // GetTypeInfoCount answers 1, so 0 is the one valid index.
    if (index != 0)
        return DISP_E_BADINDEX;
    return GetDispatchTypeInfo(publicId_, typeInfo);
}

HRESULT TypeInfoDispatch::GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids)
{
    ITypeInfo* typeInfo = nullptr;
    const HRESULT hr = VtableTypeInfo(&typeInfo);
    if (FAILED(hr))
        return hr;
    // A twin has the public members' names and ids.
    return DispGetIDsOfNames(typeInfo, names, count, ids);
}

HRESULT TypeInfoDispatch::Invoke(IDispatch* implementation, DISPID id, WORD flags, DISPPARAMS* parameters,
                                 VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    ITypeInfo* typeInfo = nullptr;
    const HRESULT hr = VtableTypeInfo(&typeInfo);
    if (FAILED(hr))
        return hr;
    return DispInvoke(implementation, typeInfo, id, flags, parameters, result, exception, argumentError);
}

// The callers borrow the pointer from the member and must not release it.
HRESULT TypeInfoDispatch::VtableTypeInfo(ITypeInfo** typeInfo)
{
    if (!vtableTypeInfo_) {
        // Equal ids mean the dual is itself public; differing ids send the search to the private
        // library.
        const bool twin = publicId_ != implementationId_;
        const HRESULT hr = twin ? GetPrivateVtableTypeInfo(implementationId_, vtableTypeInfo_.Receive())
                                : GetVtableTypeInfo(implementationId_, vtableTypeInfo_.Receive());
        if (FAILED(hr))
            return hr;
    }
    *typeInfo = vtableTypeInfo_.Get();
    return S_OK;
}

} // namespace velkast::com
