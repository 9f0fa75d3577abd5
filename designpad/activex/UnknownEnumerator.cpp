// Handing out a list of objects through IEnumUnknown.
#include "UnknownEnumerator.h"

#include <new>

using velkast::com::ComPtr;

namespace designpad::win {

// Walks a fixed list of objects for COM callers, with position_ as the index of the next one to
// hand out. Next and Skip advance it and stop at the end, Reset returns it to zero, and Clone goes
// back through Create with a copy of the list.
HRESULT UnknownEnumerator::Create(std::vector<ComPtr<IUnknown>> objects, ULONG position, IEnumUnknown** enumerator)
{
    if (!enumerator)
        return E_POINTER;
    *enumerator = nullptr;
    ComPtr<UnknownEnumerator> created(new (std::nothrow) UnknownEnumerator(std::move(objects), position));
    if (!created)
        return E_OUTOFMEMORY;
    *enumerator = created.Detach();
    return S_OK;
}

STDMETHODIMP UnknownEnumerator::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_IEnumUnknown) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IEnumUnknown*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP UnknownEnumerator::Next(ULONG count, IUnknown** objects, ULONG* fetched)
{
    if (!objects)
        return E_POINTER;
    // The count may be omitted only for a single object, where S_OK or S_FALSE already tells
    // whether it was delivered.
    if (count > 1 && !fetched)
        return E_INVALIDARG;
    ULONG given = 0;
    while (given < count && position_ < objects_.size()) {
        objects[given] = objects_[position_].Get();
        // The caller releases this reference; the list keeps its own.
        objects[given]->AddRef();
        ++given;
        ++position_;
    }
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

STDMETHODIMP UnknownEnumerator::Skip(ULONG count)
{
    // position_ must not exceed the list size, or this subtraction wraps. With three objects at
    // position 1, Skip(5) moves by the 2 left and returns S_FALSE.
    const ULONG left = static_cast<ULONG>(objects_.size()) - position_;
    position_ += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
}

STDMETHODIMP UnknownEnumerator::Reset()
{
    position_ = 0;
    return S_OK;
}

STDMETHODIMP UnknownEnumerator::Clone(IEnumUnknown** enumerator)
{
    return Create(objects_, position_, enumerator);
}

} // namespace designpad::win
