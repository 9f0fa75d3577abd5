/*
 * Keeps the advised sinks in a list keyed by cookie and calls them when the control fires an event
 * or reports a changed property. Advise stores a reference to the sink and Unadvise drops it. Both
 * calling methods walk the snapshot from Sinks() and ask each sink for the interface they need,
 * passing over those that lack it.
 */
#include "ConnectionPoint.h"
#include "Retval.h"

#include <olectl.h>

#include <algorithm>

namespace velkast::activex {

ConnectionPoint::ConnectionPoint(IUnknown& owner, IConnectionPointContainer& container, REFIID interfaceId)
    : owner_(owner), container_(container), interfaceId_(interfaceId)
{
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // Only these two interfaces are answered, so the point has an identity apart from its control;
    // a host gets back to the control through GetConnectionPointContainer.
    if (riid != IID_IUnknown && riid != IID_IConnectionPoint) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* interfaceId)
{
    return velkast::com::Retval(interfaceId, [&] { return interfaceId_; });
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = &container_;
    container_.AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    *cookie = 0;
    // A sink of a dispinterface may answer only IDispatch.
    com::ComPtr<IUnknown> held;
    if (FAILED(sink->QueryInterface(interfaceId_, held.ReceiveVoid())) &&
        FAILED(sink->QueryInterface(IID_IDispatch, held.ReceiveVoid())))
        return CONNECT_E_CANNOTCONNECT;
    *cookie = nextCookie_++;
    // Cookies count up from 1 and are not reused after Unadvise: with sinks 1 and 2, removing 1
    // makes the next one 3, so a stale cookie does not hit a newer sink. 0 is left for a failed
    // Advise.
    sinks_.emplace_back(*cookie, std::move(held));
    return S_OK;
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie)
{
    const auto found = std::find_if(sinks_.begin(), sinks_.end(),
                                    [cookie](const auto& sink) { return sink.first == cookie; });
    if (found == sinks_.end())
        return CONNECT_E_NOCONNECTION;
    sinks_.erase(found);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    if (connections)
        *connections = nullptr;
    return E_NOTIMPL;
}

std::vector<com::ComPtr<IUnknown>> ConnectionPoint::Sinks() const
{
    std::vector<com::ComPtr<IUnknown>> sinks;
    for (const auto& sink : sinks_)
        sinks.push_back(sink.second);
    return sinks;
}

void ConnectionPoint::InvokeSinks(DISPID id, DISPPARAMS& parameters)
{
    // The snapshot holds a reference to each sink, so one removed during the loop still exists
    // when its turn comes and is still called. One added meanwhile waits for the next event.
    for (const auto& sink : Sinks()) {
        com::ComPtr<IDispatch> dispatch;
        if (FAILED(sink.As(dispatch)))
            continue;
        VARIANT result;
        VariantInit(&result);
        // The HRESULT is ignored so that one failing sink does not keep the event from the others.
        // A returned value is of no use here, but must be cleared to free what it holds.
        dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &result,
                         nullptr, nullptr);
        VariantClear(&result);
    }
}

void ConnectionPoint::NotifyChanged(DISPID id)
{
    for (const auto& sink : Sinks()) {
        com::ComPtr<IPropertyNotifySink> notify;
        if (SUCCEEDED(sink.As(notify)))
            notify->OnChanged(id);
    }
}

} // namespace velkast::activex
