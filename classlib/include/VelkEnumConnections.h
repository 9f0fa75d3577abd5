// VelkEnumConnections: lists the sinks connected to an exported object, in
// slot order, each with its cookie. It reads the object's sink table at each
// call and holds a reference on the object while it lives.
#ifndef VELKENUMCONNECTIONS_H
#define VELKENUMCONNECTIONS_H

#include <windows.h>
#include <ocidl.h>

class VelkCOMServerItem;

class VelkEnumConnections : public IEnumConnections
{
public:
    explicit VelkEnumConnections(VelkCOMServerItem* pOwner, ULONG nPosition = 0);
    virtual ~VelkEnumConnections();

    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
    virtual ULONG STDMETHODCALLTYPE AddRef();
    virtual ULONG STDMETHODCALLTYPE Release();
    // E_FAIL when none is wanted or none is left; S_OK also when fewer than
    // wanted were left.
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG cConnections, CONNECTDATA* rgcd, ULONG* pcFetched);
    virtual HRESULT STDMETHODCALLTYPE Skip(ULONG cConnections);
    virtual HRESULT STDMETHODCALLTYPE Reset();
    virtual HRESULT STDMETHODCALLTYPE Clone(IEnumConnections** ppEnum);

private:
    VelkEnumConnections(const VelkEnumConnections&);
    VelkEnumConnections& operator=(const VelkEnumConnections&);

    VelkCOMServerItem* m_pOwner;
    LONG m_nRefCount;
    // A slot of the owner's sink table.
    ULONG m_nPosition;
};

#endif
