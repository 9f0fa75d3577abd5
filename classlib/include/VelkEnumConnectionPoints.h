// VelkEnumConnectionPoints: lists the connection points of an exported
// object (it has one). Holds a reference on the object while it lives.
#ifndef VELKENUMCONNECTIONPOINTS_H
#define VELKENUMCONNECTIONPOINTS_H

#include <windows.h>
#include <ocidl.h>

#include <vector>

class VelkCOMServerItem;

class VelkEnumConnectionPoints : public IEnumConnectionPoints
{
public:
    VelkEnumConnectionPoints(VelkCOMServerItem* pOwner, IConnectionPoint* const* ppList, int nCount);
    virtual ~VelkEnumConnectionPoints();

    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
    virtual ULONG STDMETHODCALLTYPE AddRef();
    virtual ULONG STDMETHODCALLTYPE Release();
    // E_FAIL when none is wanted or none is left; S_OK also when fewer than
    // wanted were left.
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG cConnections, IConnectionPoint** ppCP, ULONG* pcFetched);
    virtual HRESULT STDMETHODCALLTYPE Skip(ULONG cConnections);
    virtual HRESULT STDMETHODCALLTYPE Reset();
    virtual HRESULT STDMETHODCALLTYPE Clone(IEnumConnectionPoints** ppEnum);

private:
    VelkEnumConnectionPoints(const VelkEnumConnectionPoints&);
    VelkEnumConnectionPoints& operator=(const VelkEnumConnectionPoints&);

    VelkCOMServerItem* m_pOwner;
    LONG m_nRefCount;
    ULONG m_nPosition;
    std::vector<IConnectionPoint*> m_list;
};

#endif
