// A base for the stand-ins of automation objects.
#include "NamedDispatch.h"

#include <cwchar>

namespace velkast::testing {

STDMETHODIMP NamedDispatch::QueryInterface(REFIID riid, void** object)
{
    if (riid != IID_IUnknown && riid != IID_IDispatch) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    return S_OK;
}

STDMETHODIMP NamedDispatch::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

STDMETHODIMP NamedDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // Names after the first would be argument names; they keep DISPID_UNKNOWN, and asking for them
    // fails the call even when the member is found.
    for (UINT index = 0; index < count; ++index)
        ids[index] = DISPID_UNKNOWN;
    if (count < 1)
        return DISP_E_UNKNOWNNAME;
    for (std::size_t index = 0; index < members_.size(); ++index)
        if (_wcsicmp(names[0], members_[index]) == 0) {
            // Ids are positions plus one, because 0 is DISPID_VALUE, the default member: the third
            // name gets 3, and Invoke turns it back into index 2.
            ids[0] = static_cast<DISPID>(index + 1);
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP NamedDispatch::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO*, UINT*)
{
    if (id < 1 || static_cast<std::size_t>(id) > members_.size())
        return DISP_E_MEMBERNOTFOUND;
    if (result)
        VariantInit(result);
    // The call's flags are not passed on, so reading, setting and calling a member look alike to
    // InvokeMember.
    return InvokeMember(static_cast<std::size_t>(id - 1), *parameters, result);
}

} // namespace velkast::testing
