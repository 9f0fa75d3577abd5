// The events of an exported object: its one connection point, the container
// that offers it, the sink table and FireEvent.
#include "VelkCOMServerItem.h"

#include "VelkEnumConnectionPoints.h"
#include "VelkEnumConnections.h"
#include "VelkInvokeArguments.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Keeps a sink alive while it handles an event, since it may disconnect
// itself from there.
class SinkCall
{
public:
    SinkCall(VelkDispatchDriver& driver, IDispatch* pSink) : m_driver(driver), m_pSink(pSink)
    {
        // This reference covers the whole call: if the handler disconnects itself, Unadvise drops
        // the table's reference while the sink is still running.
        m_pSink->AddRef();
        m_driver.AttachDispatch(pSink);
    }
    ~SinkCall()
    {
        // The driver lets go first, while the extra reference still holds the sink.
        m_driver.ReleaseDispatch();
        m_pSink->Release();
    }

private:
    // Declared without a body to prevent copying, since a copy would release the sink a second
    // time.
    SinkCall(const SinkCall&);
    SinkCall& operator=(const SinkCall&);
    VelkDispatchDriver& m_driver;
    IDispatch* m_pSink;
};

} // namespace

void VelkCOMServerItem::FireEvent(DISPID dispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...)
{
    // Read once: every sink gets the same arguments, and the strings among
    // them are freed once, when this call ends.
    VelkInvokeArguments arguments;
    va_list argList;
    va_start(argList, pbParamInfo);
    const HRESULT hr = arguments.Build(pbParamInfo, argList);
    // Ends the list before the result is tested, so the failing path closes it too. Arguments that
    // cannot be built mean that no sink is called.
    va_end(argList);
    if (FAILED(hr))
        return;
    int nMet = 0;
    for (int slot = 0; slot < m_nSinkCapacity && nMet < m_nSinks; ++slot) {
        // Read through the member for each slot, because a handler that connects another sink can
        // make GrowSinkTable replace the table. Slots freed by Unadvise are null and are passed
        // over.
        IDispatch* pSink = m_ppSinks[slot];
        if (!pSink)
            continue;
        ++nMet;
        SinkCall call(m_EventDriver, pSink);
        m_EventDriver.InvokeWith(dispID, wFlags, vtRet, pvRet, arguments);
    }
}

void VelkCOMServerItem::GrowSinkTable()
{
    // Capacity runs 0, 8, 16, 32. Sinks keep their slot numbers when copied, as those numbers are
    // the cookies already handed out.
    const int nCapacity = m_nSinkCapacity == 0 ? 8 : 2 * m_nSinkCapacity;
    // The zero fill matters: a null slot is what Advise takes as free.
    IDispatch** ppSinks = static_cast<IDispatch**>(calloc(nCapacity, sizeof(IDispatch*)));
    if (m_nSinkCapacity)
        memcpy(ppSinks, m_ppSinks, m_nSinkCapacity * sizeof(IDispatch*));
    free(m_ppSinks);
    m_ppSinks = ppSinks;
    m_nSinkCapacity = nCapacity;
}

// Sinks still connected when the object goes are let go.
void VelkCOMServerItem::ReleaseSinks()
{
    // The walk covers the whole capacity rather than m_nSinks, since disconnected sinks leave
    // gaps.
    for (int slot = 0; slot < m_nSinkCapacity; ++slot)
        if (m_ppSinks[slot])
            m_ppSinks[slot]->Release();
    free(m_ppSinks);
    m_ppSinks = 0;
    m_nSinks = 0;
    m_nSinkCapacity = 0;
}

HRESULT VelkCOMServerItem::Advise(IUnknown* pUnkSink, DWORD* pdwCookie)
{
    if (!pUnkSink)
        return E_POINTER;
    // Takes the lowest free slot, so a cookie given back by Unadvise can be handed out again to
    // another sink.
    int slot = 0;
    while (slot < m_nSinkCapacity && m_ppSinks[slot])
        ++slot;
    if (slot == m_nSinkCapacity) {
        GrowSinkTable();
        // The table was full, so m_nSinks equals the old capacity and names the first new slot:
        // with 8 sinks in 8 slots the table grows to 16 and the slot is 8.
        slot = m_nSinks;
    }
    IDispatch* pSink = 0;
    // The reference that QueryInterface returns is the one the table keeps, until Unadvise or
    // ReleaseSinks drops it. A sink without IDispatch is refused before the slot and the count
    // change.
    if (FAILED(pUnkSink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pSink))) || !pSink)
        return E_FAIL;
    m_ppSinks[slot] = pSink;
    ++m_nSinks;
    if (pdwCookie)
        *pdwCookie = static_cast<DWORD>(slot);
    return S_OK;
}

HRESULT VelkCOMServerItem::Unadvise(DWORD dwCookie)
{
    // The cookie is a slot number; one that is out of range or names an empty slot changes
    // nothing.
    if (dwCookie < static_cast<DWORD>(m_nSinkCapacity) && m_ppSinks[dwCookie]) {
        IDispatch* pSink = m_ppSinks[dwCookie];
        // The slot and the count are settled before Release, which may run the sink's own code and
        // come back to this table.
        m_ppSinks[dwCookie] = 0;
        --m_nSinks;
        pSink->Release();
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPointContainer::QueryInterface(REFIID riid, void** ppv)
{
    // The container shares the item's identity and count, unlike the connection point below, which
    // answers QueryInterface itself.
    return m_pItem->QueryInterface(riid, ppv);
}

ULONG STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPointContainer::AddRef()
{
    return m_pItem->AddRef();
}

ULONG STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPointContainer::Release()
{
    return m_pItem->Release();
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** ppEnum)
{
    if (!ppEnum)
        return E_POINTER;
    // An item has a single connection point, so the enumerator is given an array of one.
    IConnectionPoint* pConnectionPoint = &m_pItem->m_xConnectionPoint;
    *ppEnum = new VelkEnumConnectionPoints(m_pItem, &pConnectionPoint, 1);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPointContainer::FindConnectionPoint(REFIID riid,
                                                                                           IConnectionPoint** ppCP)
{
    if (!ppCP)
        return E_POINTER;
    *ppCP = 0;
    // The ID asked for must be the item's own event interface.
    if (!IsEqualIID(riid, m_pItem->GetSinkCLSID()))
        return E_NOINTERFACE;
    *ppCP = &m_pItem->m_xConnectionPoint;
    // The connection point is a member of the item, so holding it means holding the item.
    m_pItem->AddRef();
    return S_OK;
}

// The connection point is an object of its own, as COM sees connection
// points: marshalling it to another process asks it, by its own identity, for
// IConnectionPoint. Its references are the item's.
HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_NOINTERFACE;
    // The item's other interfaces are not reachable from here; a client gets back to the item
    // through GetConnectionPointContainer.
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IConnectionPoint)) {
        *ppv = 0;
        return E_NOINTERFACE;
    }
    *ppv = static_cast<IConnectionPoint*>(this);
    m_pItem->AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::AddRef()
{
    return m_pItem->AddRef();
}

ULONG STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::Release()
{
    return m_pItem->Release();
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::GetConnectionInterface(IID* pIID)
{
    if (!pIID)
        return E_FAIL;
    *pIID = m_pItem->GetSinkCLSID();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
{
    if (!ppCPC)
        return E_FAIL;
    *ppCPC = &m_pItem->m_xContainer;
    // The container counts on the item, so this is the reference the caller gives back through the
    // container's Release.
    m_pItem->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::Advise(IUnknown* pUnkSink, DWORD* pdwCookie)
{
    // The sink table belongs to the item, where FireEvent walks it.
    return m_pItem->Advise(pUnkSink, pdwCookie);
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::Unadvise(DWORD dwCookie)
{
    return m_pItem->Unadvise(dwCookie);
}

HRESULT STDMETHODCALLTYPE VelkCOMServerItem::XConnectionPoint::EnumConnections(IEnumConnections** ppEnum)
{
    if (!ppEnum)
        return E_POINTER;
    *ppEnum = new VelkEnumConnections(m_pItem);
    return S_OK;
}
