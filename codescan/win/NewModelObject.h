// Shared by the model's COM faces: makes a wrapper for a core object and
// answers its interface, or Nothing for a null core object.
#pragma once

#include "ComPtr.h"

#include <memory>
#include <new>

namespace codescan::win {

template <class Object, class Interface, class Core>
HRESULT NewModelObject(std::shared_ptr<Core> core, Interface** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (!core)
        return S_OK;
    velkast::com::ComPtr<Object> object(new (std::nothrow) Object(std::move(core)));
    if (!object)
        return E_OUTOFMEMORY;
    *result = object.Get();
    (*result)->AddRef();
    return S_OK;
}

} // namespace codescan::win
