// A stand-in of the IDE's document manager.
#include "RecordingDocuments.h"

#include "VariantText.h"

#include <array>

namespace cbuilder::win::testing {

namespace {

constexpr std::array<const wchar_t*, 5> members = {L"GetOpenFile", L"ReleaseForm", L"GetFile_Saved",
                                                   L"SetStatusText", L"PresentHelpFile"};

} // namespace

STDMETHODIMP RecordingDocuments::QueryInterface(REFIID riid, void** object)
{
    if (riid != IID_IUnknown && riid != IID_IDispatch) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = this;
    return S_OK;
}

STDMETHODIMP RecordingDocuments::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

STDMETHODIMP RecordingDocuments::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    for (UINT index = 0; index < count; ++index)
        ids[index] = DISPID_UNKNOWN;
    for (DISPID id = 0; id < static_cast<DISPID>(members.size()); ++id)
        if (count >= 1 && _wcsicmp(names[0], members[id]) == 0) {
            ids[0] = id + 1;
            return S_OK;
        }
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP RecordingDocuments::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                        EXCEPINFO*, UINT*)
{
    if (id < 1 || id > static_cast<DISPID>(members.size()))
        return DISP_E_MEMBERNOTFOUND;
    // Arguments arrive last first.
    std::wstring call = members[id - 1];
    for (UINT index = parameters->cArgs; index-- > 0;)
        call += L"|" + velkast::testing::TextOf(parameters->rgvarg[index]);
    calls.push_back(call);
    if (result) {
        VariantInit(result);
        if (id == 1 || id == 3) {
            IDispatch* answer = id == 3 ? savedEditor
                                : (parameters->cArgs == 1 && V_VT(&parameters->rgvarg[0]) == VT_BSTR &&
                                   openWindowFile == V_BSTR(&parameters->rgvarg[0]))
                                    ? openWindow
                                    : nullptr;
            if (answer)
                answer->AddRef();
            V_VT(result) = VT_DISPATCH;
            V_DISPATCH(result) = answer;
        }
    }
    return S_OK;
}

} // namespace cbuilder::win::testing
