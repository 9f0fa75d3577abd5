// EventSink: the object a control site advises on the control's default
// source interface; every event it receives reaches the site by DISPID.
#pragma once

#include "RefCounted.h"
#include <windows.h>
#include <ole2.h>

namespace velkast::activex {

class ControlSite;

class EventSink final : public com::RefCounted<IDispatch> {
public:
    EventSink(ControlSite& site, REFIID eventsId) : site_(&site), eventsId_(eventsId) {}
    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;

    // The site is going: events arriving later are dropped.
    void Disconnect() { site_ = nullptr; }

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO*, UINT*) override;

private:
    ~EventSink() = default;

    ControlSite* site_;
    IID eventsId_;
};

} // namespace velkast::activex
