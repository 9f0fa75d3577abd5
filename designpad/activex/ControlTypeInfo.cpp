// Reading a control's type information into its property set's tables.
#include "ControlTypeInfo.h"

#include "Bstr.h"
#include "ControlTypeLookups.h"
#include "TypeDescriptions.h"

#include "PropertyTypes.h"

#include <ocidl.h>
#include <olectl.h>

#include <array>
#include <string_view>
#include <vector>

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;
using velkast::com::ComPtr;

namespace designpad::win {

namespace {

// Walks a control's type library and turns what it finds into property entries, event entries or
// callbacks about one event's parameters. Each public ReadTypeInfo packs its targets into a Walk,
// which is passed down from the coclass to its interfaces and on to their functions and variables.
// Types are resolved through TypeOfMember, TypeOfDesc and TypeOfUserType, which leave the last
// user type's reference and enumeration name in two fields. Those fields must be read before
// another type is resolved. An interface or member that cannot be read is skipped without failing
// the walk.
constexpr std::int32_t kUnresolved = -1;
// What the enumeration name keeps of a type name.
constexpr std::size_t kEnumNameLimit = 31;
// FUNCFLAG/VARFLAG bits that keep a member out of the property table.
constexpr WORD kFunctionHidden = FUNCFLAG_FHIDDEN | FUNCFLAG_FRESTRICTED | FUNCFLAG_FNONBROWSABLE;
constexpr WORD kVariableHidden = VARFLAG_FHIDDEN | VARFLAG_FRESTRICTED | VARFLAG_FNONBROWSABLE;

// The names of a member: its own first, then its parameters'.
std::vector<std::string> NamesOf(ITypeInfo& info, MEMBERID member, UINT parameters)
{
    // One slot for the member's own name and one per parameter, so a method with 2 parameters asks
    // for 3. GetNames may fill fewer, hence the loop stops at count. A failed call gives an empty
    // result, which callers test for.
    std::vector<BSTR> names(parameters + 1, nullptr);
    UINT count = 0;
    if (FAILED(info.GetNames(member, names.data(), static_cast<UINT>(names.size()), &count)))
        count = 0;
    std::vector<std::string> result;
    for (UINT i = 0; i < count; ++i) {
        // GetNames passes ownership of each BSTR to the caller, so it is freed once its text has
        // been copied.
        result.push_back(AnsiFromBstr(names[i]));
        SysFreeString(names[i]);
    }
    return result;
}

// VT_INT, VT_UINT, VT_HRESULT and VT_SAFEARRAY are not in this list. TypeOfDesc therefore leaves
// them unresolved, and a property declared with one stays out of the table unless its DISPID has a
// fixed code.
bool IsAutomationBaseType(VARTYPE type)
{
    switch (type) {
    case VT_EMPTY:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_BOOL:
    case VT_VARIANT:
    case VT_UNKNOWN:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_VOID:
    case VT_LPSTR:
    case VT_LPWSTR:
        return true;
    default:
        return false;
    }
}

struct UserTypeCode {
    std::string_view name;
    std::int32_t code;
};

// TypeOfUserType compares these names exactly, case included. Pixel and HIMETRIC types share a
// code, so the unit is lost and only the axis remains.
constexpr std::array kUserTypeCodes = {
    UserTypeCode {"OLE_COLOR", kTypeColour},
    UserTypeCode {"IFontDisp", kTypeFont},
    UserTypeCode {"Font", kTypeFont},
    UserTypeCode {"IPictureDisp", kTypePicture},
    UserTypeCode {"Picture", kTypePicture},
    UserTypeCode {"OLE_XPOS_HIMETRIC", kTypeHorizontal},
    UserTypeCode {"OLE_XPOS_PIXELS", kTypeHorizontal},
    UserTypeCode {"OLE_XSIZE_HIMETRIC", kTypeHorizontal},
    UserTypeCode {"OLE_XSIZE_PIXELS", kTypeHorizontal},
    UserTypeCode {"OLE_YPOS_HIMETRIC", kTypeVertical},
    UserTypeCode {"OLE_YPOS_PIXELS", kTypeVertical},
    UserTypeCode {"OLE_YSIZE_HIMETRIC", kTypeVertical},
    UserTypeCode {"OLE_YSIZE_PIXELS", kTypeVertical},
};

} // namespace

HRESULT ControlTypeInfo::ReadTypeInfo(const CLSID& clsid, EntryTable& properties, EntryTable& events)
{
    Walk walk;
    walk.properties = &properties;
    walk.events = &events;
    return ReadCoclass(clsid, walk);
}

// Both table pointers stay null in this walk, so ReadInterface and AddEvent must return on a
// filter before they reach them. S_OK does not mean the event was found: an unmatched DISPID just
// produces no callback.
HRESULT ControlTypeInfo::ReadTypeInfo(const CLSID& clsid, DISPID filter, const EventParamCallback& callback)
{
    Walk walk;
    walk.filter = filter;
    walk.callback = &callback;
    return ReadCoclass(clsid, walk);
}

HRESULT ControlTypeInfo::ReadCoclass(const CLSID& clsid, const Walk& walk)
{
    ComPtr<ITypeLib> library = ControlTypeLibrary(control_);
    ComPtr<ITypeInfo> coclass;
    if (!library || FAILED(library->GetTypeInfoOfGuid(clsid, coclass.Receive())))
        return E_FAIL;
    // The GUID may belong to some other kind of type in the library, such as an interface, so the
    // kind is checked before its implemented types are walked.
    const auto attributes = velkast::com::TypeAttributesOf(*coclass.Get());
    if (!attributes || attributes->typekind != TKIND_COCLASS)
        return E_FAIL;
    for (UINT i = 0; i < attributes->cImplTypes; ++i)
        ReadInterface(*coclass.Get(), i, walk);
    return S_OK;
}

void ControlTypeInfo::ReadInterface(ITypeInfo& coclass, UINT index, const Walk& walk)
{
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> info;
    INT flags = 0;
    if (FAILED(coclass.GetRefTypeOfImplType(index, &reference)) || FAILED(coclass.GetRefTypeInfo(reference, info.Receive()))
        || FAILED(coclass.GetImplTypeFlags(index, &flags)))
        return;
    const auto attributes = velkast::com::TypeAttributesOf(*info.Get());
    if (!attributes || attributes->typekind != TKIND_DISPATCH)
        return;
    // Source interfaces are those the control calls out through, so their functions are events.
    // The default flag is not examined: every readable dispatch interface marked as a source is
    // taken.
    if (flags & IMPLTYPEFLAG_FSOURCE) {
        for (UINT i = 0; i < attributes->cFuncs; ++i)
            AddFunction(*info.Get(), i, Mode::event, walk);
        return;
    }
    if (walk.filter)
        return;
    for (UINT i = 0; i < attributes->cFuncs; ++i)
        AddFunction(*info.Get(), i, Mode::property, walk);
    for (UINT i = 0; i < attributes->cVars; ++i)
        AddVariable(*info.Get(), i, *walk.properties);
}

void ControlTypeInfo::AddFunction(ITypeInfo& info, UINT index, Mode mode, const Walk& walk)
{
    const auto description = velkast::com::FunctionDescriptionOf(info, index);
    const FUNCDESC* function = description.Get();
    if (!function)
        return;
    // A property accessor is recognised by its invoke kind, so ordinary methods are dropped here.
    // The hidden flags are tested for properties only; events pass whatever their flags.
    if (mode == Mode::property) {
        if ((function->wFuncFlags & kFunctionHidden) == 0 && function->invkind != INVOKE_FUNC)
            AddProperty(info, *function, *walk.properties);
        return;
    }
    if (function->invkind != INVOKE_FUNC || TypeOfMember(info, function->elemdescFunc.tdesc, function->memid) != kTypeVoid)
        return;
    AddEvent(info, *function, walk);
}

void ControlTypeInfo::AddProperty(ITypeInfo& info, const FUNCDESC& function, EntryTable& table)
{
    const std::vector<std::string> names = NamesOf(info, function.memid, static_cast<UINT>(function.cParams));
    if (names.empty())
        return;
    const std::string name = names.front().substr(0, PropertyEntry::kNameLimit);
    // Getter and setter arrive as separate functions and are joined by name, cut to kNameLimit as
    // in the stored entry. The second accessor updates the entry the first one made, in either
    // order; a new entry is built aside and appended only if the accessor qualifies.
    const int found = table.Find(name);
    PropertyEntry added {name, "", 0, kNoEnumReference, kNoDispid, kNoDispid};
    PropertyEntry& entry = found >= 0 ? table[found] : added;
    bool applies = false;
    // A getter with parameters is an indexed property and does not qualify. A plain getter
    // supplies the type, the name's spelling and the get DISPID.
    if (function.invkind == INVOKE_PROPERTYGET && function.cParams == 0) {
        const std::int32_t code = TypeOfMember(info, function.elemdescFunc.tdesc, function.memid);
        if (code != kUnresolved) {
            entry.typeWord = static_cast<std::uint32_t>(code);
            entry.name = name;
            entry.getDispid = function.memid;
            if ((code & kTypeCodeMask) == kTypeEnumeration)
                entry.enumReference = lastUserType_;
            applies = true;
        }
    } else if ((function.invkind == INVOKE_PROPERTYPUT || function.invkind == INVOKE_PROPERTYPUTREF)
               && function.cParams == 1
               && TypeOfMember(info, function.elemdescFunc.tdesc, function.memid) != kUnresolved) {
        // Only the put DISPID is set here. A property with a setter alone keeps type word 0 and
        // kNoDispid as its get DISPID.
        entry.putDispid = function.memid;
        applies = true;
    }
    if (found < 0 && applies)
        table.Append(std::move(added));
}

void ControlTypeInfo::AddEvent(ITypeInfo& info, const FUNCDESC& function, const Walk& walk)
{
    // With a filter, the callback takes the place of the event table. When the callback returns
    // false, only this event's remaining parameters are skipped, not the rest of the walk.
    if (walk.filter) {
        if (function.memid == *walk.filter)
            EnumEventParameters(info, function, *walk.callback);
        return;
    }
    const std::vector<std::string> names = NamesOf(info, function.memid, 0);
    if (!names.empty())
        walk.events->Append({names.front(), "", kTypeEvent, kNoEnumReference, function.memid, function.memid});
}

void ControlTypeInfo::EnumEventParameters(ITypeInfo& info, const FUNCDESC& function, const EventParamCallback& callback)
{
    const std::vector<std::string> names = NamesOf(info, function.memid, static_cast<UINT>(function.cParams));
    for (int i = 0; i < function.cParams; ++i) {
        // Index 0 holds the event's own name, so parameter 0 is at index 1. A parameter the
        // library leaves unnamed is reported as "<>".
        const std::size_t nameIndex = static_cast<std::size_t>(i) + 1;
        const std::string name = nameIndex < names.size() ? names[nameIndex] : "<>";
        // Each parameter reports its own enumeration type, not one met before.
        lastEnumName_.clear();
        // An unresolved type is still reported, to keep the parameter positions complete; its -1
        // reaches the callback as 0xFFFFFFFF.
        const std::int32_t code = TypeOfDesc(info, function.lprgelemdescParam[i].tdesc);
        if (!callback(i, name, static_cast<std::uint32_t>(code), lastEnumName_))
            return;
    }
}

void ControlTypeInfo::AddVariable(ITypeInfo& info, UINT index, EntryTable& table)
{
    const auto description = velkast::com::VariableDescriptionOf(info, index);
    const VARDESC* variable = description.Get();
    // VAR_DISPATCH marks a property declared as a variable of a dispatch interface. It has one
    // DISPID, used below for both get and put.
    if (!variable || variable->varkind != VAR_DISPATCH || (variable->wVarFlags & kVariableHidden) != 0)
        return;
    const std::vector<std::string> names = NamesOf(info, variable->memid, 0);
    const std::int32_t code = TypeOfMember(info, variable->elemdescVar.tdesc, variable->memid);
    if (names.empty() || code == kUnresolved)
        return;
    // The mask removes the pointer depth, so a pointer to an enumeration counts as one too.
    // lastUserType_ still belongs to this variable because nothing has been resolved since
    // TypeOfMember.
    const bool enumeration = (code & kTypeCodeMask) == kTypeEnumeration;
    table.Append({names.front(), "", static_cast<std::uint32_t>(code), enumeration ? lastUserType_ : kNoEnumReference,
        variable->memid, variable->memid});
}

std::int32_t ControlTypeInfo::TypeOfMember(ITypeInfo& owner, const TYPEDESC& type, DISPID dispid)
{
    // The DISPID outranks the declared type: a back colour declared as VT_I4 still reads as a
    // colour. These fixed codes return without touching lastUserType_ or lastEnumName_.
    switch (dispid) {
    case DISPID_CAPTION:
    case DISPID_TEXT:
        return kTypeString;
    case DISPID_HWND:
        return kTypeVoid;
    case DISPID_BORDERCOLOR:
    case DISPID_FILLCOLOR:
    case DISPID_FORECOLOR:
    case DISPID_BACKCOLOR:
        return kTypeColour;
    case DISPID_FONT:
        return kTypeFont;
    case DISPID_AUTOSIZE:
        return kTypeBoolean;
    default:
        return TypeOfDesc(owner, type);
    }
}

std::int32_t ControlTypeInfo::TypeOfDesc(ITypeInfo& owner, const TYPEDESC& type)
{
    std::int32_t depth = 0;
    const TYPEDESC* current = &type;
    // Each VT_PTR level is peeled off and counted. A pointer to VT_DISPATCH (9) ends with depth 1
    // and yields 9 | (1 << kPointerDepthShift).
    while (current->vt == VT_PTR && current->lptdesc) {
        ++depth;
        current = current->lptdesc;
    }
    std::int32_t code = kUnresolved;
    // Only the low byte is tested, but the whole vt is kept, so modifier bits survive: VT_BYREF |
    // VT_I4 is 0x4003, passes as 3 and is stored as 0x4003.
    if (IsAutomationBaseType(current->vt & 0xFF))
        code = current->vt;
    else if (current->vt == VT_USERDEFINED) {
        // An HREFTYPE has meaning only for the type info it came from, so whoever looks it up
        // later needs the same interface's type info.
        lastUserType_ = current->hreftype;
        code = TypeOfUserType(owner, current->hreftype);
    }
    return code == kUnresolved ? kUnresolved : code | (depth << kPointerDepthShift);
}

std::int32_t ControlTypeInfo::TypeOfUserType(ITypeInfo& owner, HREFTYPE reference)
{
    ComPtr<ITypeInfo> type;
    ComPtr<ITypeLib> library;
    UINT index = 0;
    Bstr name;
    if (FAILED(owner.GetRefTypeInfo(reference, type.Receive()))
        || FAILED(type->GetContainingTypeLib(library.Receive(), &index))
        || FAILED(library->GetDocumentation(static_cast<INT>(index), name.Receive(), nullptr, nullptr, nullptr)))
        return kUnresolved;
    // Cleared before the table is searched, so that a known type such as OLE_COLOR leaves no
    // enumeration name behind.
    lastEnumName_.clear();
    const std::string text = AnsiFromBstr(name.Get());
    for (const UserTypeCode& known : kUserTypeCodes)
        if (text == known.name)
            return known.code;
    lastEnumName_ = text.substr(0, kEnumNameLimit);
    // This is a fallback by name; the type's kind is not checked. A record or alias also lands
    // here, and EnumerationConstants later returns no constants for it.
    return kTypeEnumeration;
}

} // namespace designpad::win
