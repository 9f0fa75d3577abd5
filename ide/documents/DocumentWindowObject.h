// A code window as an add-in holds it (from GetOpenFile): an automation
// object answering tBox, Visible, SaveFile and m_FileName by name. Once the
// window is gone every call answers RPC_E_DISCONNECTED.
#pragma once

#include "LateBoundObject.h"

#include <oaidl.h>

namespace velkast::documents {

class frmDocument;

class DocumentWindowObject final : public com::LateBoundObject {
public:
    explicit DocumentWindowObject(frmDocument& window) : window_(&window) {}

    // The window unloads.
    void Disconnect() { window_ = nullptr; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

private:
    ~DocumentWindowObject() override = default;

    frmDocument* window_;
};

}
