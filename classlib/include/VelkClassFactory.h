// VelkClassFactory: the class object of one exported class. Its own
// references do not lock the server; LockServer does.
#ifndef VELKCLASSFACTORY_H
#define VELKCLASSFACTORY_H

#include <windows.h>
#include <ole2.h>

#include "VelkCOMManager.h"

class VelkClassFactory : public IClassFactory
{
public:
    // A 0 creator (a CLASS_DISPATCH class) makes nothing: E_UNEXPECTED.
    VelkClassFactory(VelkCreatorFunction pfnCreate, const CLSID* pClsid, VelkCOMManager* pManager);

    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
    virtual ULONG STDMETHODCALLTYPE AddRef();
    virtual ULONG STDMETHODCALLTYPE Release();
    virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv);
    virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock);
    virtual ~VelkClassFactory();

    const CLSID& GetClassID() const { return *m_pClsid; }

private:
    VelkClassFactory(const VelkClassFactory&);
    VelkClassFactory& operator=(const VelkClassFactory&);

    LONG m_nRefCount;
    VelkCreatorFunction m_pfnCreate;
    const CLSID* m_pClsid;
    VelkCOMManager* m_pManager;
};

#endif
