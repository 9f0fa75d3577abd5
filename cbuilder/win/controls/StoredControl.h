// StoredControl: the base of the builder library's composite input controls,
// whose properties a host stores by name in a property bag and gives back
// when it makes the control again, and which tell the host when a stored
// property changed.
#pragma once

#include "ComPtr.h"
#include "PropertyExchange.h"
#include "UserControl.h"

#include <ocidl.h>

#include <functional>
#include <string>

namespace cbuilder::controls {

class StoredControl : public velkast::forms::UserControl {
public:
    // The stored property of this name changed (a write through the
    // control's property of that name).
    std::function<void(const std::wstring& name)> PropertyChanged;

    // With the form loaded: every stored property read from the bag, a
    // missing one taking its default.
    HRESULT ReadProperties(IPropertyBag& bag);
    // Every stored property that differs from its default, written to the bag.
    HRESULT WriteProperties(IPropertyBag& bag);

protected:
    // The stored properties in their order, each with its default.
    virtual void ExchangeProperties(velkast::activex::PropertyExchange& exchange) = 0;
    void NotifyChanged(const wchar_t* name);

    // The font the container gives its controls: the form's own font.
    static velkast::com::ComPtr<IFont> AmbientFont();
    // Gives a part the font, kept alive by the caller.
    static void ApplyFont(velkast::forms::Control& part, IFont* font);
};

}
