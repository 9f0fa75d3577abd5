// The list editor's members by name.
#include "ListEditorObject.h"

#include "Variant.h"

#include <array>
#include <string_view>

namespace velkast::documents {

namespace {

// Lets a caller work a combo box through late binding. GetIDsOfNames turns a name into one of
// these ids and Invoke switches on the id, so every id needs both an entry in kMembers and a case
// in Invoke. The helpers below fetch arguments in written order, convert them and report failure
// as an HRESULT, which the members pass back before they touch the list. Disconnect clears the
// list pointer, and Invoke tests it before anything else.
enum ListMember : DISPID { kAddItem = 1, kClear, kListCount, kList, kText };

struct MemberName {
    const wchar_t* name;
    DISPID id;
};

constexpr std::array<MemberName, 5> kMembers{{
    {L"AddItem", kAddItem}, {L"Clear", kClear}, {L"ListCount", kListCount}, {L"List", kList}, {L"Text", kText}}};

// Argument i counted from the first one written, as a by-value copy.
HRESULT Argument(const DISPPARAMS& parameters, UINT i, com::Variant& value)
{
    // Must come before the subtraction below, which is unsigned: with cArgs 1 and i 1 it would
    // wrap round to a huge index.
    if (i >= parameters.cArgs)
        return DISP_E_BADPARAMCOUNT;
    // With two arguments, i 0 reads rgvarg[1]. VariantCopyInd follows a by-reference argument to
    // its value.
    return VariantCopyInd(value.Receive(), &parameters.rgvarg[parameters.cArgs - 1 - i]);
}

HRESULT TextArgument(const DISPPARAMS& parameters, UINT i, std::wstring& text)
{
    com::Variant value;
    const HRESULT hr = Argument(parameters, i, value);
    return FAILED(hr) ? hr : value.ToText(text);
}

HRESULT NumberArgument(const DISPPARAMS& parameters, UINT i, long& number)
{
    com::Variant value;
    const HRESULT hr = Argument(parameters, i, value);
    return FAILED(hr) ? hr : value.ToLong(number);
}

void Answer(VARIANT* result, const com::Variant& value)
{
    // A caller that wants no value passes a null result. VariantCopy clears the target before it
    // writes, so the caller must have initialised it.
    if (result)
        VariantCopy(result, const_cast<VARIANT*>(&value.Get()));
}

}

bool ChooseEntry(forms::ComboBox& list, const std::wstring& text)
{
    // The comparison is exact, case included, and among equal entries the first wins.
    for (long i = 0; i < list.ListCount(); ++i) {
        if (list.List(i) == text) {
            list.SetListIndex(i);
            return true;
        }
    }
    return false;
}

STDMETHODIMP ListEditorObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    // COM expects DISPID_UNKNOWN for each name that is not resolved, so all are set before the
    // search.
    for (UINT i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    for (const MemberName& member : kMembers) {
        if (_wcsicmp(member.name, names[0]) == 0) {
            ids[0] = member.id;
            // Names after the first are named arguments, which no member here has: the member's
            // own id is still filled in, but the call reports an unknown name.
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP ListEditorObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                      EXCEPINFO*, UINT*)
{
    if (!list_)
        return RPC_E_DISCONNECTED;
    // Stands in for null parameters; with cArgs 0, a member that needs an argument then returns
    // DISP_E_BADPARAMCOUNT instead of reading through null.
    static const DISPPARAMS none{};
    const DISPPARAMS& arguments = parameters ? *parameters : none;
    switch (id) {
    case kAddItem:
        return AddItem(arguments);
    case kClear:
        list_->Clear();
        return S_OK;
    case kListCount:
        Answer(result, com::Variant(list_->ListCount()));
        return S_OK;
    case kList:
        return List(arguments, result);
    case kText:
        return Text(flags, arguments, result);
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// AddItem(item [, index]): an index of -1 or none appends.
HRESULT ListEditorObject::AddItem(const DISPPARAMS& parameters)
{
    std::wstring item;
    if (const HRESULT hr = TextArgument(parameters, 0, item); FAILED(hr))
        return hr;
    long index = -1;
    if (parameters.cArgs > 1) {
        if (const HRESULT hr = NumberArgument(parameters, 1, index); FAILED(hr))
            return hr;
        // An index equal to the count is allowed and means after the last entry: with 3 entries,
        // -1 to 3 pass.
        if (index < -1 || index > list_->ListCount())
            return DISP_E_BADINDEX;
    }
    list_->AddItem(item, index);
    return S_OK;
}

HRESULT ListEditorObject::List(const DISPPARAMS& parameters, VARIANT* result)
{
    long index = 0;
    if (const HRESULT hr = NumberArgument(parameters, 0, index); FAILED(hr))
        return hr;
    // Reading needs an existing entry, so the count itself is refused here: with 3 entries, 0 to 2
    // pass.
    if (index < 0 || index >= list_->ListCount())
        return DISP_E_BADINDEX;
    Answer(result, com::Variant(list_->List(index)));
    return S_OK;
}

// Reading gives the chosen entry; writing chooses the entry of that text.
HRESULT ListEditorObject::Text(WORD flags, const DISPPARAMS& parameters, VARIANT* result)
{
    // Anything without a put flag counts as reading, a plain method call included.
    if (!(flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))) {
        Answer(result, com::Variant(list_->Text()));
        return S_OK;
    }
    std::wstring text;
    if (const HRESULT hr = TextArgument(parameters, 0, text); FAILED(hr))
        return hr;
    return ChooseEntry(*list_, text) ? S_OK : E_INVALIDARG;
}

}
