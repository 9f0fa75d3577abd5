// The HRESULTs that automation clients receive for the form model's results.
#pragma once

#include "Result.h"

#include <windows.h>

namespace designpad::win {

// The error automation answers when a read-only property is written.
constexpr HRESULT kSetNotSupported = static_cast<HRESULT>(0x800A017F);
// What a wrapper answers once the model object behind it is gone.
constexpr HRESULT kObjectGone = RPC_E_DISCONNECTED;

inline HRESULT HresultOf(Result result)
{
    switch (result) {
    case Result::ok:
        return S_OK;
    case Result::notImplemented:
        return E_NOTIMPL;
    case Result::invalidArgument:
        return E_INVALIDARG;
    case Result::failed:
        break;
    }
    return E_FAIL;
}

} // namespace designpad::win
