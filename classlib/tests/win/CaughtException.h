// The VelkCOMException that a call throws, owned by the test; null when the
// call threw none.
#pragma once

#include <velkast.h>

#include <memory>

namespace classlib_test {

template <class Call> std::unique_ptr<VelkCOMException> CaughtException(Call call)
{
    try {
        call();
    } catch (VelkCOMException* exception) {
        return std::unique_ptr<VelkCOMException>(exception);
    }
    return nullptr;
}

} // namespace classlib_test
