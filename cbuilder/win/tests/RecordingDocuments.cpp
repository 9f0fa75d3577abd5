// A stand-in of the IDE's document manager.
#include "RecordingDocuments.h"

#include "VariantText.h"

namespace cbuilder::win::testing {

namespace {

// These values are positions in the name list that the constructor passes to NamedDispatch.
// InvokeMember compares its index with them, so a name added or moved in one list needs the same
// place in the other.
enum Member { GetOpenFile, ReleaseForm, GetFile_Saved, SetStatusText, PresentHelpFile };

} // namespace

RecordingDocuments::RecordingDocuments()
    : NamedDispatch({L"GetOpenFile", L"ReleaseForm", L"GetFile_Saved", L"SetStatusText", L"PresentHelpFile"})
{
}

HRESULT RecordingDocuments::InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result)
{
    // Arguments arrive last first.
    std::wstring call = MemberName(index);
    // cArgs is unsigned, so the test comes before the decrement. With two arguments the body sees
    // index 1 and then 0, which records them in the order they were written.
    for (UINT argument = parameters.cArgs; argument-- > 0;)
        call += L"|" + velkast::testing::TextOf(parameters.rgvarg[argument]);
    calls.push_back(call);
    if (!result || (index != GetOpenFile && index != GetFile_Saved))
        return S_OK;
    IDispatch* answer = savedEditor;
    if (index == GetOpenFile) {
        const bool named = parameters.cArgs == 1 && V_VT(&parameters.rgvarg[0]) == VT_BSTR &&
                           openWindowFile == V_BSTR(&parameters.rgvarg[0]);
        answer = named ? openWindow : nullptr;
    }
    // The caller gets a reference of its own through the result, so one is added here. Without it,
    // the caller's Release would use up the test's reference.
    if (answer)
        answer->AddRef();
    V_VT(result) = VT_DISPATCH;
    V_DISPATCH(result) = answer;
    return S_OK;
}

} // namespace cbuilder::win::testing
