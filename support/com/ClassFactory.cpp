/*
 * Creates objects of one class through the function given to the constructor, and lets clients
 * keep the server loaded through LockServer.
 */
#include "ClassFactory.h"

#include "Module.h"

namespace velkast::com {

STDMETHODIMP ClassFactory::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

// The count starts at 0, so whoever creates the factory must take the first reference.
STDMETHODIMP_(ULONG) ClassFactory::AddRef()
{
    return InterlockedIncrement(&references_);
}

STDMETHODIMP_(ULONG) ClassFactory::Release()
{
    // Kept in a local because references_ is gone after the delete.
    const ULONG remaining = InterlockedDecrement(&references_);
    if (remaining == 0)
        delete this;
    return remaining;
}

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Aggregation is refused before anything is created.
    if (outer)
        return CLASS_E_NOAGGREGATION;
    return create_(riid, object);
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock)
{
    if (lock)
        LockModule();
    else
        UnlockModule();
    return S_OK;
}

} // namespace velkast::com
