// TypeInfoDispatch: IDispatch answered from type information. Clients are
// handed the public interface's description; calls reach the C++ methods
// through DispInvoke over the vtable of the dual interface the class
// implements, which also coerces the arguments. That dual is the public
// interface itself, or, for a public dispinterface, its twin with the same
// members and dispatch ids in the server's private type library.
#pragma once

#include "ComPtr.h"

namespace velkast::com {

class TypeInfoDispatch {
public:
    TypeInfoDispatch(REFIID publicId, REFIID implementationId)
        : publicId_(publicId), implementationId_(implementationId)
    {
    }

    const IID& PublicId() const { return publicId_; }

    HRESULT GetTypeInfoCount(UINT* count) const;
    HRESULT GetTypeInfo(UINT index, ITypeInfo** typeInfo) const;
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids);
    // `implementation` is the object's pointer of the implemented dual.
    HRESULT Invoke(IDispatch* implementation, DISPID id, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError);

private:
    // Loaded on first use and kept while the object lives.
    HRESULT VtableTypeInfo(ITypeInfo** typeInfo);

    const IID publicId_;
    const IID implementationId_;
    ComPtr<ITypeInfo> vtableTypeInfo_;
};

} // namespace velkast::com
