// UnknownEnumerator: a list of objects handed out one by one as IEnumUnknown,
// as the surface's container gives its hosted controls when they enumerate
// the objects embedded beside them.
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"

#include <objidl.h>

#include <vector>

namespace designpad::win {

class UnknownEnumerator final : public velkast::com::RefCounted<IEnumUnknown> {
public:
    // An enumerator over objects (each held with a reference), starting at
    // position.
    static HRESULT Create(std::vector<velkast::com::ComPtr<IUnknown>> objects, ULONG position,
        IEnumUnknown** enumerator);

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // IEnumUnknown
    STDMETHODIMP Next(ULONG count, IUnknown** objects, ULONG* fetched) override;
    STDMETHODIMP Skip(ULONG count) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumUnknown** enumerator) override;

private:
    UnknownEnumerator(std::vector<velkast::com::ComPtr<IUnknown>> objects, ULONG position)
        : objects_(std::move(objects))
        , position_(position)
    {
    }
    ~UnknownEnumerator() = default;

    std::vector<velkast::com::ComPtr<IUnknown>> objects_;
    ULONG position_;
};

} // namespace designpad::win
