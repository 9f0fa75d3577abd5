/*
 * Enumerates a fixed list of connection points for a COM client. The constructor copies the
 * pointers into m_list, and Next, Skip and Reset move m_nPosition over that copy. The listed
 * pointers get no reference of their own: the enumerator holds one on the owner from construction
 * to destruction instead.
 */
#include "VelkEnumConnectionPoints.h"

#include "VelkCOMServerItem.h"

VelkEnumConnectionPoints::VelkEnumConnectionPoints(VelkCOMServerItem* pOwner, IConnectionPoint* const* ppList,
                                                   int nCount)
    : m_pOwner(pOwner), m_nRefCount(1), m_nPosition(0), m_list(ppList, ppList + nCount)
{
    m_pOwner->AddRef();
}

VelkEnumConnectionPoints::~VelkEnumConnectionPoints()
{
    m_pOwner->Release();
}

HRESULT STDMETHODCALLTYPE VelkEnumConnectionPoints::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IEnumConnectionPoints)) {
        *ppv = static_cast<IEnumConnectionPoints*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = 0;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE VelkEnumConnectionPoints::AddRef()
{
    return InterlockedIncrement(&m_nRefCount);
}

ULONG STDMETHODCALLTYPE VelkEnumConnectionPoints::Release()
{
    const LONG count = InterlockedDecrement(&m_nRefCount);
    if (count == 0)
        delete this;
    return count;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnectionPoints::Next(ULONG cConnections, IConnectionPoint** ppCP, ULONG* pcFetched)
{
    if (pcFetched)
        *pcFetched = 0;
    if (cConnections == 0 || m_nPosition >= m_list.size() || !ppCP)
        return E_FAIL;
    ULONG nFetched = 0;
    while (nFetched < cConnections && m_nPosition < m_list.size()) {
        IConnectionPoint* pConnectionPoint = m_list[m_nPosition++];
        // This reference belongs to the caller, who releases each pointer received. The position
        // moves along with it, so the next call goes on where this one ended.
        pConnectionPoint->AddRef();
        ppCP[nFetched++] = pConnectionPoint;
    }
    if (pcFetched)
        *pcFetched = nFetched;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnectionPoints::Skip(ULONG cConnections)
{
    // The position may pass the end of the list; Next compares with >= and then finds nothing
    // left.
    m_nPosition += cConnections;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnectionPoints::Reset()
{
    m_nPosition = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnectionPoints::Clone(IEnumConnectionPoints** ppEnum)
{
    if (!ppEnum)
        return E_POINTER;
    // An empty vector has no element 0 to take the address of, so a null pointer goes with the
    // count 0. The clone starts with a reference count of 1, which is the caller's.
    VelkEnumConnectionPoints* pClone =
        new VelkEnumConnectionPoints(m_pOwner, m_list.empty() ? 0 : &m_list[0], static_cast<int>(m_list.size()));
    pClone->m_nPosition = m_nPosition;
    *ppEnum = pClone;
    return S_OK;
}
