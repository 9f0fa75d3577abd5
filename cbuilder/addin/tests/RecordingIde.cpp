// Stand-ins of the IDE's document manager and menu service.
#include "RecordingIde.h"

#include "VariantText.h"

namespace cbuilder::addin::testing {

namespace {

// The values are positions in the name list that RecordingIde's constructor gives its base, and
// InvokeMember compares its index with them. A name added or moved there must be added or moved
// here too.
enum IdeMember { GetMenuHandler, GetCurrentForm, PrintOutput, PresentToUser, SetStatusText, GetOpenFile,
                 GetFile_Saved, ReleaseForm, ShowOutputWindow, GetMainWindow };
enum MenusMember { AddToolbarButton = 3 };

void AnswerObject(IDispatch* object, VARIANT* result)
{
    // The caller releases what it receives in a result, so the object needs one more reference.
    // Null is answered as a VT_DISPATCH holding no object, which is Nothing.
    if (object)
        object->AddRef();
    V_VT(result) = VT_DISPATCH;
    V_DISPATCH(result) = object;
}

} // namespace

std::wstring CallText(const wchar_t* member, const DISPPARAMS& parameters)
{
    // Arguments arrive last first.
    std::wstring call = member;
    // Two arguments are read as rgvarg[1], then rgvarg[0]. With none, the test fails before
    // anything is read.
    for (UINT argument = parameters.cArgs; argument-- > 0;) {
        const VARIANT& value = parameters.rgvarg[argument];
        if (V_VT(&value) == VT_DISPATCH || V_VT(&value) == VT_UNKNOWN)
            call += V_DISPATCH(&value) ? L"|<object>" : L"|<nothing>";
        else
            call += L"|" + velkast::testing::TextOf(value);
    }
    return call;
}

RecordingMenus::RecordingMenus(std::vector<std::wstring>& calls)
    : NamedDispatch({L"AddMenu", L"DeleteMenu", L"SetAddMenuInfo", L"AddToolbarButton", L"RemoveToolbarButton"}),
      calls_(calls)
{
}

HRESULT RecordingMenus::InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result)
{
    // calls_ refers to the list given at construction, so RecordingIde's menu calls and its own
    // stand in one sequence.
    calls_.push_back(CallText(MemberName(index), parameters));
    if (result && index == AddToolbarButton) {
        V_VT(result) = VT_BOOL;
        V_BOOL(result) = VARIANT_TRUE;
    }
    return S_OK;
}

RecordingIde::RecordingIde()
    : NamedDispatch({L"GetMenuHandler", L"GetCurrentForm", L"PrintOutput", L"PresentToUser", L"SetStatusText",
                     L"GetOpenFile", L"GetFile_Saved", L"ReleaseForm", L"ShowOutputWindow", L"GetMainWindow"})
{
}

HRESULT RecordingIde::InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result)
{
    // Recording comes before the result check, so a call whose caller wants no answer is listed
    // too.
    calls.push_back(CallText(MemberName(index), parameters));
    if (!result)
        return S_OK;
    if (index == GetMenuHandler)
        AnswerObject(&menus, result);
    else if (index == GetCurrentForm)
        AnswerObject(currentForm, result);
    else if (index == GetMainWindow) {
        V_VT(result) = VT_I4;
        V_I4(result) = mainWindow;
    }
    return S_OK;
}

std::vector<std::wstring> RecordingIde::CallsOf(const std::wstring& member) const
{
    std::vector<std::wstring> found;
    for (const std::wstring& call : calls) {
        // The bar keeps a longer member name with the same beginning from matching. For "AddMenu",
        // "AddMenu|File|1" yields "File|1" and a bare "AddMenu" yields an empty entry, so the
        // calls can still be counted.
        if (call.rfind(member + L"|", 0) == 0)
            found.push_back(call.substr(member.size() + 1));
        else if (call == member)
            found.push_back(L"");
    }
    return found;
}

} // namespace cbuilder::addin::testing
