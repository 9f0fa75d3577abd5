// The control palette's dispatch members.
#include "clsToolboxObject.h"

#include "Velkast.h"
#include "clsToolbox.h"

#include "Bstr.h"

namespace velkast::documents {

// Forwards add-in calls to the palette through WithPalette, converting texts and results between
// COM and C++ types. The palette is not owned; it clears the pointer through Disconnect when it is
// destroyed.
clsToolboxObject::clsToolboxObject(clsToolbox& palette) : DualObject(DIID_clsToolbox), palette_(&palette) {}

// Runs the action only while the palette exists; otherwise the result variable stays untouched.
template <class Action>
HRESULT clsToolboxObject::WithPalette(Action action)
{
    if (!palette_)
        return RPC_E_DISCONNECTED;
    action(*palette_);
    return S_OK;
}

STDMETHODIMP clsToolboxObject::RemoveAllButtons()
{
    return WithPalette([](clsToolbox& palette) { palette.RemoveAllButtons(); });
}

STDMETHODIMP clsToolboxObject::RemoveButton(BSTR ControlClass)
{
    return WithPalette([&](clsToolbox& palette) { palette.RemoveButton(com::WideFromBstr(ControlClass)); });
}

STDMETHODIMP clsToolboxObject::AddButton(BSTR ControlClass, BSTR TooltipText, VARIANT_BOOL* result)
{
    // A null result pointer is refused before the palette is changed, so no tool is added on
    // E_POINTER.
    if (!result)
        return E_POINTER;
    return WithPalette([&](clsToolbox& palette) {
        const bool added = palette.AddButton(com::WideFromBstr(ControlClass), com::WideFromBstr(TooltipText));
        *result = added ? VARIANT_TRUE : VARIANT_FALSE;
    });
}

STDMETHODIMP clsToolboxObject::get_count(short* result)
{
    if (!result)
        return E_POINTER;
    // The interface returns a 16-bit count, so the long is narrowed.
    return WithPalette([&](clsToolbox& palette) { *result = static_cast<short>(palette.count()); });
}

}
