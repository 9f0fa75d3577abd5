// ConnectionPointEnumerator: the list of a control's connection points that
// IConnectionPointContainer::EnumConnectionPoints hands out.
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"

#include <ocidl.h>

#include <vector>

namespace velkast::activex {

class ConnectionPointEnumerator final : public com::RefCounted<IEnumConnectionPoints> {
public:
    // The position must not exceed the number of points, because Skip subtracts it from the size.
    static HRESULT Create(std::vector<com::ComPtr<IConnectionPoint>> points, ULONG position,
                          IEnumConnectionPoints** enumerator);

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    STDMETHODIMP Next(ULONG count, IConnectionPoint** points, ULONG* fetched) override;
    STDMETHODIMP Skip(ULONG count) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumConnectionPoints** enumerator) override;

private:
    // Private, so that instances come only from Create, which puts them under reference counting
    // at once.
    ConnectionPointEnumerator(std::vector<com::ComPtr<IConnectionPoint>> points, ULONG position)
        : points_(std::move(points)), position_(position) {}
    ~ConnectionPointEnumerator() = default;

    // These references count on the control that owns the points, so an enumerator still held by a
    // host keeps that control alive.
    std::vector<com::ComPtr<IConnectionPoint>> points_;
    // Index of the next point to hand out.
    ULONG position_;
};

} // namespace velkast::activex
