/*
 * Hands out connection points from a list of its own, with a position that Next and Skip move
 * forward and Reset takes back to the start. The position stays between 0 and the size of the
 * list, where the size means the end.
 */
#include "ConnectionPointEnumerator.h"

#include <new>

namespace velkast::activex {

HRESULT ConnectionPointEnumerator::Create(std::vector<com::ComPtr<IConnectionPoint>> points,
                                          ULONG position, IEnumConnectionPoints** enumerator)
{
    if (!enumerator)
        return E_POINTER;
    // The nothrow form gives null on lack of memory, which becomes an HRESULT instead of an
    // exception crossing the COM boundary.
    com::ComPtr<ConnectionPointEnumerator> created(
        new (std::nothrow) ConnectionPointEnumerator(std::move(points), position));
    if (!created)
        return E_OUTOFMEMORY;
    *enumerator = created.Detach();
    return S_OK;
}

STDMETHODIMP ConnectionPointEnumerator::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_IEnumConnectionPoints) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IEnumConnectionPoints*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPointEnumerator::Next(ULONG count, IConnectionPoint** points, ULONG* fetched)
{
    if (!points)
        return E_POINTER;
    // Each pointer handed out carries a reference that the caller must release. With two points
    // and the position at 1, Next(3) gives one point and S_FALSE.
    ULONG given = 0;
    while (given < count && position_ < points_.size()) {
        points[given] = points_[position_].Get();
        points[given]->AddRef();
        ++given;
        ++position_;
    }
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

STDMETHODIMP ConnectionPointEnumerator::Skip(ULONG count)
{
    // Comparing with what is left avoids an overflow of position_ + count. With two points at
    // position 1, Skip(5) stops at 2 and returns S_FALSE.
    const ULONG left = static_cast<ULONG>(points_.size()) - position_;
    position_ += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
}

STDMETHODIMP ConnectionPointEnumerator::Reset()
{
    position_ = 0;
    return S_OK;
}

STDMETHODIMP ConnectionPointEnumerator::Clone(IEnumConnectionPoints** enumerator)
{
    // The list is passed by value, so the clone has its own references and moves independently
    // from the same position.
    return Create(points_, position_, enumerator);
}

} // namespace velkast::activex
