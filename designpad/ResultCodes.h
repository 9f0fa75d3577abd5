// The HRESULTs that automation clients receive for the form model's results.
#pragma once

#include "Result.h"

#include <windows.h>

namespace designpad::win {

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
