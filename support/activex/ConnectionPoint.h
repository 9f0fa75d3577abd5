// ConnectionPoint: one outgoing interface of a control and the sinks that
// hosts advised on it. It lives inside its control and shares its lifetime
// and reference count.
#pragma once

#include "ComPtr.h"

#include <ocidl.h>

#include <utility>
#include <vector>

namespace velkast::activex {

class ConnectionPoint final : public IConnectionPoint {
public:
    // `owner` is the control's identity, which counts the references.
    ConnectionPoint(IUnknown& owner, IConnectionPointContainer& container, REFIID interfaceId);
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return owner_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return owner_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* interfaceId) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

    const IID& InterfaceId() const { return interfaceId_; }
    bool HasSinks() const { return !sinks_.empty(); }

    // Calls IDispatch::Invoke on every sink; arguments last first, as
    // DISPPARAMS holds them.
    void InvokeSinks(DISPID id, DISPPARAMS& parameters);
    // Tells every IPropertyNotifySink sink that a property changed.
    void NotifyChanged(DISPID id);
    // Drops every sink (the control is going away).
    void Clear() { sinks_.clear(); }

private:
    // A copy, so that a sink may unadvise while it is being called.
    std::vector<com::ComPtr<IUnknown>> Sinks() const;

    IUnknown& owner_;
    IConnectionPointContainer& container_;
    IID interfaceId_;
    std::vector<std::pair<DWORD, com::ComPtr<IUnknown>>> sinks_;
    DWORD nextCookie_ = 1;
};

} // namespace velkast::activex
