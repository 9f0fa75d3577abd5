// The answers of core operations that the COM layer turns into HRESULTs.
#pragma once

namespace designpad {

enum class Result {
    ok,              // S_OK
    failed,          // E_FAIL
    notImplemented,  // E_NOTIMPL
    invalidArgument, // E_INVALIDARG
};

} // namespace designpad
