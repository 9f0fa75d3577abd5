// RefCounted: the reference count of a heap object that implements the
// given COM interfaces. Its AddRef and Release serve every one of them, and
// the last Release deletes the object; QueryInterface stays with the object,
// which knows which interfaces it answers.
#pragma once

#include <windows.h>

namespace velkast::com {

template <class... Interfaces>
class RefCounted : public Interfaces... {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

protected:
    virtual ~RefCounted() = default;

private:
    LONG references_ = 0;
};

} // namespace velkast::com
