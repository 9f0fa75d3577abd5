// Retval: the usual ending of a member that hands a value back through an
// [out, retval] pointer: E_POINTER for a null pointer, else the value the
// getter reads, S_OK. The getter runs only once the pointer is known good,
// so a value that allocates (a BSTR, a reference) is never made for nothing.
#pragma once

#include <windows.h>

namespace velkast::com {

template <class T, class Getter>
HRESULT Retval(T* out, Getter getter)
{
    if (!out)
        return E_POINTER;
    *out = getter();
    return S_OK;
}

} // namespace velkast::com
