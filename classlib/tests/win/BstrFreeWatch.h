// Watches whether a BSTR is freed while it lives: the BSTR cache is turned
// off, so SysFreeString hands the string's block to the task allocator, and
// a malloc spy sees it go.
#pragma once

#include <windows.h>
#include <ole2.h>

namespace classlib_test {

class BstrFreeWatch {
public:
    // Watches this string.
    explicit BstrFreeWatch(BSTR watched);
    ~BstrFreeWatch();
    BstrFreeWatch(const BstrFreeWatch&) = delete;
    BstrFreeWatch& operator=(const BstrFreeWatch&) = delete;

    // How often the string's block has been freed so far.
    int Frees() const;
};

} // namespace classlib_test
