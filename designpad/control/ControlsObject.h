// ControlsObject: IControls, the automation face of the form model's site
// collection. It answers by name through the hidden dual of the private type
// library (which also carries DeleteSelection) and stops answering once the
// collection it stands for is destroyed.
#pragma once

#include "DualObject.h"
#include "ResultCodes.h"
#include "designpad_private.h"

#include "Controls.h"

#include <memory>

namespace designpad::win {

class ControlsObject : public velkast::com::DualObject<IControlsDispatch> {
public:
    // parent is the design surface control that the property sets handed
    // out answer as their Parent (may be null).
    static velkast::com::ComPtr<IDispatch> Wrap(Controls& controls, IDispatch* parent);

    // IControlsDispatch
    STDMETHODIMP HitTest(long x, long y, IDispatch** result) override;
    STDMETHODIMP DeleteSelection() override;
    STDMETHODIMP SelectAllControls(VARIANT_BOOL select) override;
    STDMETHODIMP SetSelectionRectangle(long left, long top, long right, long bottom) override;
    STDMETHODIMP CountSelected(long* result) override;
    STDMETHODIMP Count(long* result) override;
    STDMETHODIMP SelectControl(BSTR controlName, IDispatch** result) override;
    STDMETHODIMP Item(VARIANT index, IDispatch** result) override;
    STDMETHODIMP EnumControls(IDispatch* enumObject) override;
    STDMETHODIMP CreateControl(
        BSTR progId, BSTR name, long left, long top, long right, long bottom, IDispatch** result) override;
    STDMETHODIMP BringSelectedToFront() override;
    STDMETHODIMP SendSelectedToBack() override;

protected:
    const wchar_t* SourceName() const override { return L"DESIGNPAD.Controls"; }

private:
    ControlsObject(Controls& controls, IDispatch* parent);

    static constexpr const wchar_t* kGone = L"The controls collection no longer exists";

    // The collection, or null once it is gone.
    Controls* Sites() const { return alive_.expired() ? nullptr : controls_; }
    // Runs action on the collection; fails with kObjectGone once it is gone.
    template <class Action>
    HRESULT WithSites(Action action)
    {
        Controls* sites = Sites();
        return sites ? action(*sites) : Fail(kGone, kObjectGone);
    }
    // Answers *result with what getter reads of the collection.
    template <class Result, class Getter>
    HRESULT Read(Result* result, Getter getter)
    {
        if (!result)
            return E_POINTER;
        return WithSites([&](Controls& sites) {
            *result = getter(sites);
            return S_OK;
        });
    }
    // Hands a property set (or nothing) to the client.
    HRESULT Answer(Properties* set, IDispatch** result) const;

    Controls* controls_;
    std::weak_ptr<const void> alive_;
    velkast::com::ComPtr<IDispatch> parent_;
};

} // namespace designpad::win
