// The table of ambient properties of the design surface.
#include "SurfaceAmbients.h"

#include <olectl.h>

namespace designpad::win {

namespace {

// Maps an ambient property's identifier to a typed VARIANT, using fixed answers for most
// identifiers and the caller's AmbientSource for colours and font. The caller owns the result and
// frees it with VariantClear.
HRESULT Boolean(VARIANT& value, bool flag)
{
    V_VT(&value) = VT_BOOL;
    V_BOOL(&value) = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT Long(VARIANT& value, long number)
{
    V_VT(&value) = VT_I4;
    V_I4(&value) = number;
    return S_OK;
}

} // namespace

HRESULT SurfaceAmbient(DISPID id, const AmbientSource& source, VARIANT& value)
{
    // This overwrites without freeing, so value must not own anything on entry; it also leaves the
    // variant empty when the identifier is not supplied.
    VariantInit(&value);
    switch (id) {
    case DISPID_AMBIENT_APPEARANCE:
        V_VT(&value) = VT_I2;
        V_I2(&value) = 1;
        return S_OK;
    case DISPID_AMBIENT_AUTOCLIP:
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
    case DISPID_AMBIENT_MESSAGEREFLECT:
        return Boolean(value, true);
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_USERMODE:
        return Boolean(value, false);
    case DISPID_AMBIENT_SCALEUNITS:
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = SysAllocString(L"Pixel");
        return S_OK;
    case DISPID_AMBIENT_LOCALEID:
        return Long(value, static_cast<long>(GetThreadLocale()));
    case DISPID_AMBIENT_FORECOLOR:
        // A COLORREF keeps its top byte zero and so reads as a plain RGB OLE colour: pure red goes
        // out as 255.
        return Long(value, static_cast<long>(source.foreColor));
    case DISPID_AMBIENT_BACKCOLOR:
        return Long(value, static_cast<long>(source.backColor));
    case DISPID_AMBIENT_FONT:
        if (!source.font)
            return DISP_E_MEMBERNOTFOUND;
        V_VT(&value) = VT_DISPATCH;
        V_DISPATCH(&value) = source.font;
        // The variant needs a reference of its own, because VariantClear will release one while
        // the surface still uses its font.
        source.font->AddRef();
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

} // namespace designpad::win
