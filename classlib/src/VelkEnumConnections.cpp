/*
 * Enumerates the sinks connected to a COM server object. It keeps no copy of them: Next reads the
 * owner's slot array at each call, so sinks added or removed in between are taken as they then
 * stand. The position is a slot index, and the reference on the owner, held until destruction,
 * keeps the owner there to be read.
 */
#include "VelkEnumConnections.h"

#include "VelkCOMServerItem.h"

VelkEnumConnections::VelkEnumConnections(VelkCOMServerItem* pOwner, ULONG nPosition)
    : m_pOwner(pOwner), m_nRefCount(1), m_nPosition(nPosition)
{
    m_pOwner->AddRef();
}

VelkEnumConnections::~VelkEnumConnections()
{
    m_pOwner->Release();
}

HRESULT STDMETHODCALLTYPE VelkEnumConnections::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IEnumConnections)) {
        *ppv = static_cast<IEnumConnections*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = 0;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE VelkEnumConnections::AddRef()
{
    return InterlockedIncrement(&m_nRefCount);
}

ULONG STDMETHODCALLTYPE VelkEnumConnections::Release()
{
    const LONG count = InterlockedDecrement(&m_nRefCount);
    if (count == 0)
        delete this;
    return count;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnections::Next(ULONG cConnections, CONNECTDATA* rgcd, ULONG* pcFetched)
{
    if (pcFetched)
        *pcFetched = 0;
    const ULONG nCapacity = static_cast<ULONG>(m_pOwner->m_nSinkCapacity);
    ULONG nSlot = m_nPosition;
    // Empty slots are passed over before the result is decided, so that a position with nothing
    // but empty slots after it counts as the end.
    while (nSlot < nCapacity && !m_pOwner->m_ppSinks[nSlot])
        ++nSlot;
    if (cConnections == 0 || nSlot >= nCapacity || !rgcd)
        return E_FAIL;
    ULONG nFetched = 0;
    for (; nFetched < cConnections && nSlot < nCapacity; ++nSlot) {
        IDispatch* pSink = m_pOwner->m_ppSinks[nSlot];
        if (!pSink)
            continue;
        pSink->AddRef();
        rgcd[nFetched].pUnk = pSink;
        // The cookie is the slot index. With slots A, empty, B and two requested, the cookies are
        // 0 and 2, and m_nPosition ends at 3.
        rgcd[nFetched].dwCookie = nSlot;
        ++nFetched;
        m_nPosition = nSlot + 1;
    }
    if (pcFetched)
        *pcFetched = nFetched;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnections::Skip(ULONG cConnections)
{
    m_nPosition += cConnections;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnections::Reset()
{
    m_nPosition = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkEnumConnections::Clone(IEnumConnections** ppEnum)
{
    if (!ppEnum)
        return E_POINTER;
    *ppEnum = new VelkEnumConnections(m_pOwner, m_nPosition);
    return S_OK;
}
