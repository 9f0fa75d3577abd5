// The control palette as add-ins reach it by name: the dispatch interface
// clsToolbox of the type library Velkast over the palette. Once the palette
// is gone every member answers RPC_E_DISCONNECTED.
#pragma once

#include "VelkastTwins.h"

#include "DualObject.h"

namespace velkast::documents {

class clsToolbox;

class clsToolboxObject final : public com::DualObject<IclsToolboxTwin> {
public:
    explicit clsToolboxObject(clsToolbox& palette);

    // The palette goes.
    void Disconnect() { palette_ = nullptr; }

    STDMETHODIMP RemoveAllButtons() override;
    STDMETHODIMP RemoveButton(BSTR ControlClass) override;
    STDMETHODIMP AddButton(BSTR ControlClass, BSTR TooltipText, VARIANT_BOOL* result) override;
    STDMETHODIMP get_count(short* result) override;

protected:
    const wchar_t* SourceName() const override { return L"Velkast.clsToolbox"; }

private:
    template <class Action>
    HRESULT WithPalette(Action action);

    clsToolbox* palette_;
};

}
