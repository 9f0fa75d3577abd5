// Describing type-library members as text lines.
#include "TypeDescription.h"

#include "Bstr.h"
#include "ComPtr.h"

#include <vector>

using velkast::com::Bstr;
using velkast::com::ComPtr;

namespace velkast::hilitor::testing {

namespace {

// Turns the members of a type library's interfaces into text lines, so that a dispinterface and
// the vtable half of a dual interface can be compared as sets. DispatchMembers and DualMembers
// walk the functions through ForEachFunction and build each entry with Line, after evening out the
// ways in which the two forms state the same member. DescribeType names the types for both and
// falls back on BaseTypeName for the simple ones. VariableNames gathers the names for which
// DualMembers leaves out parameter names. Descriptors and attributes obtained from a type info are
// released to that same type info.
std::wstring BaseTypeName(VARTYPE vt)
{
    switch (vt) {
    case VT_I2: return L"SHORT";
    case VT_I4: return L"LONG";
    case VT_INT: return L"INT";
    case VT_UI4: return L"ULONG";
    case VT_UINT: return L"UINT";
    case VT_BSTR: return L"BSTR";
    case VT_BOOL: return L"BOOL";
    case VT_VOID: return L"VOID";
    case VT_HRESULT: return L"HRESULT";
    case VT_DISPATCH: return L"IDispatch*";
    case VT_VARIANT: return L"VARIANT";
    // A type not listed still gets a distinct name: VT_R8, whose number is 5, gives "VT5".
    default: return L"VT" + std::to_wstring(vt);
    }
}

// GetNames puts the member's own name first and the parameters' names after it, so names[1] lands
// at index 0 of parameterNames, where Parameter looks for the first parameter.
std::wstring MemberName(ITypeInfo* info, MEMBERID id, std::vector<std::wstring>* parameterNames = nullptr)
{
    BSTR names[32] = {};
    UINT count = 0;
    info->GetNames(id, names, 32, &count);
    std::wstring name = names[0] ? names[0] : L"";
    for (UINT i = 1; i < count; ++i) {
        if (parameterNames)
            parameterNames->push_back(names[i] ? names[i] : L"");
    }
    // The caller owns the strings GetNames returns. They are freed only here, after the last one
    // has been copied.
    for (UINT i = 0; i < count; ++i)
        SysFreeString(names[i]);
    return name;
}

// Both ways of setting a property read "put", so an interface that uses one matches an interface
// that uses the other.
std::wstring KindName(INVOKEKIND kind)
{
    switch (kind) {
    case INVOKE_PROPERTYGET: return L"get";
    case INVOKE_PROPERTYPUT:
    case INVOKE_PROPERTYPUTREF: return L"put";
    default: return L"func";
    }
}

// The parts are joined in a fixed order: name "Text", id 3, kind "get" and result "BSTR" without
// parameters give "Text 3 get BSTR()".
std::wstring Line(const std::wstring& name, MEMBERID id, const std::wstring& kind, const std::wstring& result,
                  const std::vector<std::wstring>& parameters)
{
    std::wstring line = name + L" " + std::to_wstring(id) + L" " + kind + L" " + result + L"(";
    for (std::size_t i = 0; i < parameters.size(); ++i)
        line += (i ? L", " : L"") + parameters[i];
    return line + L")";
}

// The new value of a property put has no name of its own in a dispinterface
// variable, and differing ones in the two interfaces' put functions.
bool IsPutValue(const FUNCDESC& function, SHORT index)
{
    // The value is the last parameter: in a put with two parameters, index 1 is the value and
    // index 0 an ordinary argument that keeps its name.
    return function.invkind != INVOKE_FUNC && function.invkind != INVOKE_PROPERTYGET
           && index + 1 == function.cParams;
}

std::wstring Parameter(const std::wstring& type, const std::vector<std::wstring>& names, SHORT index)
{
    const auto at = static_cast<std::size_t>(index);
    // Fewer names than parameters, or none at all, is a normal case: the parameter is then
    // described by its type alone.
    if (at < names.size() && !names[at].empty())
        return type + L" " + names[at];
    return type;
}

template <typename Visit>
void ForEachFunction(ITypeInfo* info, Visit visit)
{
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    // The count is copied because the attributes may not be read once they are released.
    const WORD count = attributes->cFuncs;
    info->ReleaseTypeAttr(attributes);
    for (UINT i = 0; i < count; ++i) {
        FUNCDESC* function = nullptr;
        if (FAILED(info->GetFuncDesc(i, &function)))
            continue;
        // The descriptor lives only during the call, so the visitor has to copy what it wants to
        // keep.
        visit(*function);
        info->ReleaseFuncDesc(function);
    }
}

}  // namespace

// Follows pointers by calling itself, one "*" for each level: a pointer to VT_I4 gives "LONG*".
// The owner must be the type info the description came from, because a reference to a user-defined
// type has a meaning only there.
std::wstring DescribeType(ITypeInfo* owner, const TYPEDESC& type)
{
    if (type.vt == VT_PTR)
        return DescribeType(owner, *type.lptdesc) + L"*";
    if (type.vt == VT_USERDEFINED) {
        ComPtr<ITypeInfo> referenced;
        if (FAILED(owner->GetRefTypeInfo(type.hreftype, referenced.Receive())))
            return L"?";
        Bstr name;
        // MEMBERID_NIL asks for the name of the type itself and not of a member.
        referenced->GetDocumentation(MEMBERID_NIL, name.Receive(), nullptr, nullptr, nullptr);
        return std::wstring(name.View());
    }
    return BaseTypeName(type.vt);
}

std::set<std::wstring> VariableNames(ITypeInfo* dispinterface)
{
    std::set<std::wstring> names;
    TYPEATTR* attributes = nullptr;
    dispinterface->GetTypeAttr(&attributes);
    const WORD count = attributes->cVars;
    dispinterface->ReleaseTypeAttr(attributes);
    for (UINT i = 0; i < count; ++i) {
        VARDESC* variable = nullptr;
        if (FAILED(dispinterface->GetVarDesc(i, &variable)))
            continue;
        names.insert(MemberName(dispinterface, variable->memid));
        dispinterface->ReleaseVarDesc(variable);
    }
    return names;
}

// A variable of a dispinterface stands for a property that can be read and written, so it yields
// two lines. A BSTR variable "Text" with id 3 becomes "Text 3 get BSTR()" and "Text 3 put
// VOID(BSTR)", the shape that a pair of property functions has.
MemberLines DispatchMembers(ITypeInfo* dispinterface)
{
    MemberLines lines;
    TYPEATTR* attributes = nullptr;
    dispinterface->GetTypeAttr(&attributes);
    const WORD variables = attributes->cVars;
    dispinterface->ReleaseTypeAttr(attributes);
    for (UINT i = 0; i < variables; ++i) {
        VARDESC* variable = nullptr;
        if (FAILED(dispinterface->GetVarDesc(i, &variable)))
            continue;
        const std::wstring name = MemberName(dispinterface, variable->memid);
        const std::wstring type = DescribeType(dispinterface, variable->elemdescVar.tdesc);
        lines.insert(Line(name, variable->memid, L"get", type, {}));
        lines.insert(Line(name, variable->memid, L"put", L"VOID", {type}));
        dispinterface->ReleaseVarDesc(variable);
    }
    ForEachFunction(dispinterface, [&](const FUNCDESC& function) {
        std::vector<std::wstring> names;
        const std::wstring name = MemberName(dispinterface, function.memid, &names);
        std::vector<std::wstring> parameters;
        for (SHORT p = 0; p < function.cParams; ++p) {
            const std::wstring type = DescribeType(dispinterface, function.lprgelemdescParam[p].tdesc);
            // The value of a put is given by its type alone, as in the lines made for variables,
            // so that both spellings of a property agree.
            parameters.push_back(IsPutValue(function, p) ? type : Parameter(type, names, p));
        }
        lines.insert(Line(name, function.memid, KindName(function.invkind),
                          DescribeType(dispinterface, function.elemdescFunc.tdesc), parameters));
    });
    return lines;
}

MemberLines DualMembers(ITypeInfo* vtableHalf, const std::set<std::wstring>& variableNames)
{
    MemberLines lines;
    ForEachFunction(vtableHalf, [&](const FUNCDESC& function) {
        std::vector<std::wstring> names;
        const std::wstring name = MemberName(vtableHalf, function.memid, &names);
        // A dispinterface variable carries no parameter names, so those of the matching functions
        // are dropped too, otherwise the lines would differ.
        if (variableNames.contains(name))
            names.clear();
        // Stays VOID when no parameter is marked as the return value. The function's own return
        // type is not used here.
        std::wstring result = L"VOID";
        std::vector<std::wstring> parameters;
        for (SHORT p = 0; p < function.cParams; ++p) {
            const ELEMDESC& parameter = function.lprgelemdescParam[p];
            if (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                // The return value is passed through a pointer, so one level is taken off: BSTR*
                // gives "BSTR". The parameter is then left out of the list, since the dispatch
                // form does not have it.
                result = DescribeType(vtableHalf, *parameter.tdesc.lptdesc);
                continue;
            }
            const std::wstring type = DescribeType(vtableHalf, parameter.tdesc);
            parameters.push_back(IsPutValue(function, p) ? type : Parameter(type, names, p));
        }
        lines.insert(Line(name, function.memid, KindName(function.invkind), result, parameters));
    });
    return lines;
}

}  // namespace velkast::hilitor::testing
