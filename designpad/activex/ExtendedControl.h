// ExtendedControl: the extended control a site gives its ActiveX control
// (IOleControlSite::GetExtendedControl). It answers Name and Enabled
// itself and passes everything else to the control's own dispatch.
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"

#include <oaidl.h>

namespace designpad::win {

class QSiteExInterfaces;

class ExtendedControl : public velkast::com::RefCounted<IDispatch> {
public:
    static velkast::com::ComPtr<ExtendedControl> Make(QSiteExInterfaces& site);

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
        EXCEPINFO* exception, UINT* argumentError) override;

private:
    // The control's own dispatch; none once the site has gone.
    IDispatch* Control() const;

    explicit ExtendedControl(QSiteExInterfaces& site);
    virtual ~ExtendedControl() = default;

    // The site is reached through its interfaces only while they are
    // attached to it.
    velkast::com::ComPtr<QSiteExInterfaces> site_;
};

} // namespace designpad::win
