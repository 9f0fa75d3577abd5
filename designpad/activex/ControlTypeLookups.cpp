// Enumeration constants and help texts read from a control's type library.
#include "ControlTypeLookups.h"

#include "Bstr.h"
#include "TypeDescriptions.h"
#include "Variant.h"

#include <ocidl.h>

#include <cstdio>

using velkast::com::AnsiFromBstr;
using velkast::com::AnsiFromWide;
using velkast::com::Bstr;
using velkast::com::ComPtr;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;

namespace designpad::win {

namespace {

// Answers questions about a control's type library for display: which constants an enumeration
// has, and where the help for the control or a member is found. ControlTypeLibrary is the way in,
// going from the control's class info to the library that contains it; ControlHelpText starts
// there, while EnumerationConstants starts from a type info and a reference the caller already
// holds. Failures come back as an empty pointer, an empty list or string, or "<unknown>", not as
// an HRESULT.
std::string HelpTextOf(ITypeInfo& info, MEMBERID member)
{
    Bstr file;
    DWORD context = 0;
    if (FAILED(info.GetDocumentation(member, nullptr, nullptr, &context, file.Receive())))
        return "<unknown>";
    char text[64];
    std::snprintf(text, sizeof text, "..%lu", static_cast<unsigned long>(context));
    return AnsiFromBstr(file.Get()) + text;
}

std::string ConstantValueText(const VARIANT& value)
{
    // The value belongs to the variable description, so the conversion works on a copy.
    // VariantCopy takes a non-const source but does not change it, which is why the cast is
    // acceptable. On failure the constant is still listed, with an empty value.
    Variant copy;
    std::wstring text;
    if (FAILED(VariantCopy(copy.Receive(), const_cast<VARIANT*>(&value))) || FAILED(copy.ToText(text)))
        return std::string();
    return AnsiFromWide(text);
}

} // namespace

ComPtr<ITypeLib> ControlTypeLibrary(IUnknown* control)
{
    ComPtr<IProvideClassInfo> provider;
    ComPtr<ITypeInfo> classInfo;
    ComPtr<ITypeLib> library;
    UINT index = 0;
    if (!control || FAILED(control->QueryInterface(IID_IProvideClassInfo, provider.ReceiveVoid()))
        || FAILED(provider->GetClassInfo(classInfo.Receive()))
        || FAILED(classInfo->GetContainingTypeLib(library.Receive(), &index)))
        return {};
    return library;
}

std::vector<EnumerationConstant> EnumerationConstants(ITypeInfo* dispatchInfo, HREFTYPE reference)
{
    std::vector<EnumerationConstant> constants;
    ComPtr<ITypeInfo> type;
    if (!dispatchInfo || FAILED(dispatchInfo->GetRefTypeInfo(reference, type.Receive())))
        return constants;
    // TypeOfUserType gives the enumeration code to any name it does not know, so the real kind is
    // checked here.
    const auto attributes = velkast::com::TypeAttributesOf(*type.Get());
    if (!attributes || attributes->typekind != TKIND_ENUM)
        return constants;
    for (UINT i = 0; i < attributes->cVars; ++i) {
        const auto variable = velkast::com::VariableDescriptionOf(*type.Get(), i);
        if (!variable || variable->varkind != VAR_CONST || !variable->lpvarValue)
            continue;
        Bstr name;
        UINT got = 0;
        type->GetNames(variable->memid, name.Receive(), 1, &got);
        constants.push_back({ConstantValueText(*variable->lpvarValue), AnsiFromBstr(name.Get())});
    }
    return constants;
}

std::string ControlHelpText(IUnknown* control, const CLSID& clsid, std::string_view name)
{
    ComPtr<ITypeLib> library = ControlTypeLibrary(control);
    if (!library)
        return "<unknown>";
    ComPtr<ITypeInfo> found;
    if (name.empty()) {
        if (FAILED(library->GetTypeInfoOfGuid(clsid, found.Receive())))
            return "<unknown>";
        // MEMBERID_NIL asks for the documentation of the type itself instead of a member.
        return HelpTextOf(*found.Get(), MEMBERID_NIL);
    }
    std::wstring wide = WideFromAnsi(name);
    MEMBERID member = MEMBERID_NIL;
    // On input this is the room for results, on output the number found. FindName can succeed with
    // 0 matches, so the HRESULT alone is not enough. The name goes in a writable buffer because
    // FindName may change its letter case.
    USHORT matches = 1;
    if (FAILED(library->FindName(wide.data(), 0, found.Receive(), &member, &matches)) || matches == 0 || !found)
        return "<unknown>";
    return HelpTextOf(*found.Get(), member);
}

} // namespace designpad::win
