/*
 * Stands in for a client's late-bound callback object. GetIDsOfNames turns a member name into its
 * position counted from 1, and Invoke turns that id back into the name. An accepted call is
 * written to calls before its answer is chosen, so the length of that list is also the counter
 * compared with stopAfter_. Reference counting never deletes the object.
 */
#include "Enumerator.h"

#include <oleauto.h>

namespace designpad::test {

Enumerator::Enumerator(std::vector<std::wstring> members, int stopAfter, bool failInstead)
    : members_(std::move(members))
    , stopAfter_(stopAfter)
    , failInstead_(failInstead)
{
}

STDMETHODIMP Enumerator::QueryInterface(REFIID riid, void** object)
{
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP Enumerator::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

STDMETHODIMP Enumerator::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        // The search does not stop at a match, so with duplicate names the last one gives the id.
        // Names must match in case too.
        for (std::size_t member = 0; member < members_.size(); ++member)
            if (members_[member] == names[i])
                ids[i] = static_cast<DISPID>(member + 1);
        if (ids[i] == DISPID_UNKNOWN)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

STDMETHODIMP Enumerator::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
    EXCEPINFO* exception, UINT*)
{
    // Property access and unknown ids are turned away before recording, so they do not count
    // towards stopAfter_.
    if (id < 1 || static_cast<std::size_t>(id) > members_.size() || !(flags & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;
    std::wstring call = members_[static_cast<std::size_t>(id - 1)] + L"(";
    // Arguments arrive last first.
    for (UINT i = parameters->cArgs; i-- > 0;) {
        VARIANT text;
        VariantInit(&text);
        VariantChangeType(&text, &parameters->rgvarg[i], 0, VT_BSTR);
        call += std::wstring(V_BSTR(&text), SysStringLen(V_BSTR(&text)));
        VariantClear(&text);
        if (i > 0)
            call += L"|";
    }
    calls.push_back(call + L")");
    // With stopAfter_ 2 the first call answers True, the second and later ones False. A call that
    // fails instead has still been recorded.
    const bool stop = stopAfter_ != 0 && static_cast<int>(calls.size()) >= stopAfter_;
    if (stop && failInstead_) {
        if (exception) {
            *exception = {};
            exception->scode = E_FAIL;
        }
        return DISP_E_EXCEPTION;
    }
    if (result) {
        VariantInit(result);
        V_VT(result) = VT_BOOL;
        V_BOOL(result) = stop ? VARIANT_FALSE : VARIANT_TRUE;
    }
    return S_OK;
}

} // namespace designpad::test
