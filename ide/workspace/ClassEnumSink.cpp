// The class picker's callback object.
#include "ClassEnumSink.h"

#include "frmSelectClass.h"

#include "Variant.h"

#include <cwchar>

namespace velkast::workspace {

namespace {

constexpr DISPID kEnumClass = 1;

// Argument n (from the left) of a call, which arrive last first, taken as a
// value of the type; false when it cannot be.
bool ArgumentAs(const DISPPARAMS& parameters, UINT n, VARTYPE type, com::Variant& value)
{
    // Position n from the left is turned into an index from the right: with three arguments, n = 0
    // reads rgvarg[2] and n = 2 reads rgvarg[0]. n must be below cArgs, or the unsigned
    // subtraction wraps; Invoke checks the count before it calls here.
    VARIANT* argument = &parameters.rgvarg[parameters.cArgs - 1 - n];
    return SUCCEEDED(VariantChangeType(value.Receive(), argument, 0, type));
}

std::wstring TextOf(const com::Variant& value)
{
    // A null BSTR counts as an empty string, so it is tested before the length is asked for. The
    // explicit length keeps embedded null characters.
    const BSTR text = V_BSTR(&value.Get());
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

}

STDMETHODIMP ClassEnumSink::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids || count == 0)
        return E_POINTER;
    // Dispatch names are compared without regard to case.
    if (count != 1 || _wcsicmp(names[0], L"EnumClass") != 0) {
        // A request for more than one name also carries argument names, and none are offered here,
        // so the whole request fails with every id marked unknown.
        for (UINT n = 0; n < count; ++n)
            ids[n] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    ids[0] = kEnumClass;
    return S_OK;
}

STDMETHODIMP ClassEnumSink::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO*, UINT* argumentError)
{
    if (id != kEnumClass)
        return DISP_E_MEMBERNOTFOUND;
    if (!(flags & DISPATCH_METHOD) || !parameters)
        return DISP_E_MEMBERNOTFOUND;
    if (parameters->cArgs != 3 || parameters->cNamedArgs != 0)
        return DISP_E_BADPARAMCOUNT;
    // Once Disconnect has cleared the pointer, a model that still holds this object gets an error
    // instead of reaching the picker.
    if (!picker_)
        return RPC_E_DISCONNECTED;
    com::Variant className, userData, userId;
    const VARTYPE types[] = {VT_BSTR, VT_BSTR, VT_I4};
    com::Variant* values[] = {&className, &userData, &userId};
    // The three arguments are converted before the picker is called, so enumClass never sees a
    // partly converted set.
    for (UINT n = 0; n < 3; ++n) {
        if (!ArgumentAs(*parameters, n, types[n], *values[n])) {
            if (argumentError)
                *argumentError = parameters->cArgs - 1 - n;
            return DISP_E_TYPEMISMATCH;
        }
    }
    const bool answer = picker_->enumClass(TextOf(className), TextOf(userData), V_I4(&userId.Get()));
    if (result) {
        // A caller that ignores the answer may pass no result.
        VariantInit(result);
        V_VT(result) = VT_BOOL;
        V_BOOL(result) = answer ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return S_OK;
}

}
