// The members of a code window that add-ins call by name.
#include "DocumentWindowObject.h"

#include "frmDocument.h"

#include "Bstr.h"

#include <algorithm>
#include <iterator>

namespace velkast::documents {

namespace {

// Numbering starts at 1 because 0 is DISPID_VALUE, the default member, and negative numbers are
// reserved by automation.
enum Member : DISPID { kEditor = 1, kVisible, kSaveFile, kFileName };

struct MemberName {
    const wchar_t* name;
    DISPID id;
};

constexpr MemberName kMembers[] = {
    {L"tBox", kEditor}, {L"Visible", kVisible}, {L"SaveFile", kSaveFile}, {L"m_FileName", kFileName}};

}

STDMETHODIMP DocumentWindowObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    // Only the first name is a member; further ones would name arguments, which no member here
    // has. Asking for "Visible" and one more name gives 2 and DISPID_UNKNOWN, with
    // DISP_E_UNKNOWNNAME as the answer.
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    const auto found = std::find_if(std::begin(kMembers), std::end(kMembers),
                                    [&](const MemberName& member) { return _wcsicmp(member.name, names[0]) == 0; });
    if (found == std::end(kMembers))
        return DISP_E_UNKNOWNNAME;
    ids[0] = found->id;
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

STDMETHODIMP DocumentWindowObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                          VARIANT* result, EXCEPINFO*, UINT*)
{
    // Checked on every call, since an add-in may keep its reference after the window is gone.
    if (!window_ || !window_->Loaded())
        return RPC_E_DISCONNECTED;
    // A property put carries its value as an argument, so it is turned away here too.
    if (parameters && parameters->cArgs != 0)
        return DISP_E_BADPARAMCOUNT;
    VARIANT ignored;
    VariantInit(&ignored);
    // A caller may pass no result; the answer then lands in the local variant, and VariantClear at
    // the end releases its string or object.
    VARIANT* answer = result ? result : &ignored;
    // Both flags count as a read, because late-binding callers often cannot tell a property from a
    // method without arguments.
    const bool get = (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) != 0;
    switch (id) {
    case kEditor:
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        V_VT(answer) = VT_DISPATCH;
        V_DISPATCH(answer) = window_->tBox.Dispatch();
        // The caller releases what it receives, so the answer needs a reference of its own.
        if (V_DISPATCH(answer))
            V_DISPATCH(answer)->AddRef();
        break;
    case kVisible:
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        V_VT(answer) = VT_BOOL;
        V_BOOL(answer) = com::AsVariantBool(window_->Visible());
        break;
    case kFileName:
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        V_VT(answer) = VT_BSTR;
        V_BSTR(answer) = com::Bstr(window_->m_FileName).Detach();
        break;
    case kSaveFile:
        // A plain property read must not write the file, so only a method call gets through.
        if (!(flags & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        window_->SaveFile();
        break;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
    VariantClear(&ignored);
    return S_OK;
}

}
