/*
 * Lets COM create objects of one class through a creator function, and passes server locks on to
 * the manager. CreateInstance calls the function, asks the new object for the wanted interface and
 * drops the creation's reference, so that a successful caller holds the only reference taken here.
 */
#include "VelkClassFactory.h"

VelkClassFactory::VelkClassFactory(VelkCreatorFunction pfnCreate, const CLSID* pClsid, VelkCOMManager* pManager)
    : m_nRefCount(1), m_pfnCreate(pfnCreate), m_pClsid(pClsid), m_pManager(pManager)
{
}

VelkClassFactory::~VelkClassFactory()
{
}

HRESULT STDMETHODCALLTYPE VelkClassFactory::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = 0;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE VelkClassFactory::AddRef()
{
    return InterlockedIncrement(&m_nRefCount);
}

ULONG STDMETHODCALLTYPE VelkClassFactory::Release()
{
    // The local count is what can still be returned after the factory has deleted itself.
    const LONG count = InterlockedDecrement(&m_nRefCount);
    if (count == 0)
        delete this;
    return count;
}

HRESULT STDMETHODCALLTYPE VelkClassFactory::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = 0;
    // Objects cannot become part of an outer object, so a non-null pUnkOuter is refused before
    // anything is created.
    if (pUnkOuter)
        return CLASS_E_NOAGGREGATION;
    // A missing creator function and one that returns null end in the same error.
    IUnknown* pObject = m_pfnCreate ? m_pfnCreate() : 0;
    if (!pObject)
        return E_UNEXPECTED;
    // A failed QueryInterface leaves the creation's reference the last one,
    // so its Release destroys the new object.
    const HRESULT hr = pObject->QueryInterface(riid, ppv);
    pObject->Release();
    return hr;
}

HRESULT STDMETHODCALLTYPE VelkClassFactory::LockServer(BOOL fLock)
{
    m_pManager->Lock(fLock);
    return S_OK;
}
