// One type of a library, read through ITypeInfo into the walker's plain
// descriptions.
#include "ComTypeLibrary.h"

#include "TypeDescriptions.h"
#include "Utf8Text.h"

namespace velkast::libsift {

namespace {

// Copies the TYPEDESC into a tree of its own, one node for each pointer level. A pointer to a
// pointer to VT_I4 gives a VT_PTR node, whose pointed is another VT_PTR node, whose pointed is the
// VT_I4 node.
TypeDescription DescriptionOf(const TYPEDESC& type)
{
    TypeDescription description;
    description.vt = type.vt;
    // lptdesc and hreftype share a union, so vt must be tested before either is read.
    if (type.vt == VT_PTR && type.lptdesc)
        description.pointed = std::make_shared<const TypeDescription>(DescriptionOf(*type.lptdesc));
    else if (type.vt == VT_USERDEFINED)
        description.reference = type.hreftype;
    return description;
}

// Any value as text, as automation converts it; none when it cannot.
std::optional<std::string> TextOf(const VARIANT& value)
{
    VARIANT text;
    // VariantChangeType clears its destination before it writes, so text must start as a valid,
    // empty VARIANT.
    VariantInit(&text);
    // The const_cast only satisfies the signature: the result goes to a separate VARIANT, so value
    // keeps its contents.
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return std::nullopt;
    // The UTF-8 copy comes first because VariantClear frees the BSTR.
    std::string utf8 = Utf8FromBstr(text.bstrVal);
    VariantClear(&text);
    return utf8;
}

// Serves function results, parameters and variables alike, since all three are held as an
// ELEMDESC.
ElementDescription ElementOf(const ELEMDESC& element)
{
    ElementDescription description;
    description.type = DescriptionOf(element.tdesc);
    description.flags = element.paramdesc.wParamFlags;
    const PARAMDESCEX* extra = element.paramdesc.pparamdescex;
    // pparamdescex has meaning only when PARAMFLAG_FHASDEFAULT is set, so the flag is tested along
    // with the pointer.
    if ((description.flags & PARAMFLAG_FHASDEFAULT) && extra) {
        // Kept because the conversion to text loses the type: the number 5 and the string "5" both
        // become the text 5.
        description.defaultValue.isString = extra->varDefaultValue.vt == VT_BSTR;
        description.defaultValue.text = TextOf(extra->varDefaultValue);
    }
    return description;
}

// The 16-bit and 32-bit integers go to integer and other types go to text, so a reader must look
// at vt to know which one was filled. A null value leaves the constant as constructed.
ConstantValue ConstantOf(const VARIANT* value)
{
    ConstantValue constant;
    if (!value)
        return constant;
    constant.vt = value->vt;
    // The union member read must match vt: the bytes FF FF are -1 through iVal but 65535 through
    // uiVal.
    switch (value->vt) {
    case VT_I2:
        constant.integer = value->iVal;
        break;
    case VT_I4:
        constant.integer = value->lVal;
        break;
    case VT_UI2:
        constant.integer = value->uiVal;
        break;
    case VT_UI4:
        constant.integer = value->ulVal;
        break;
    default:
        constant.text = TextOf(*value);
        break;
    }
    return constant;
}

} // namespace

std::optional<TypeAttributes> ComTypeInfo::Attributes()
{
    const auto attributes = com::TypeAttributesOf(*info_.Get());
    if (!attributes)
        return std::nullopt;
    TypeAttributes plain;
    plain.guid = GuidOf(attributes->guid);
    plain.kind = attributes->typekind;
    plain.typeFlags = attributes->wTypeFlags;
    plain.functionCount = attributes->cFuncs;
    plain.variableCount = attributes->cVars;
    plain.implementedCount = attributes->cImplTypes;
    plain.vtableSize = attributes->cbSizeVft;
    plain.alignment = attributes->cbAlignment;
    // tdescAlias describes a type only when the kind is TKIND_ALIAS.
    if (attributes->typekind == TKIND_ALIAS)
        plain.aliased = DescriptionOf(attributes->tdescAlias);
    return plain;
}

std::optional<Documentation> ComTypeInfo::DocumentationOf(MemberId member)
{
    // Null at the start, so a text that the call leaves out reads as empty.
    BSTR name = nullptr, description = nullptr, helpFile = nullptr;
    DWORD helpContext = 0;
    if (FAILED(info_->GetDocumentation(member, &name, &description, &helpContext, &helpFile)))
        return std::nullopt;
    // The three BSTRs belong to the caller once the call succeeds; TakeUtf8 frees each as it
    // converts it.
    return Documentation {TakeUtf8(name), TakeUtf8(description), TakeUtf8(helpFile), helpContext};
}

std::optional<FunctionDescription> ComTypeInfo::Function(int index)
{
    const auto function = com::FunctionDescriptionOf(*info_.Get(), static_cast<UINT>(index));
    if (!function)
        return std::nullopt;
    FunctionDescription plain;
    plain.memberId = function->memid;
    plain.invokeKind = function->invkind;
    plain.vtableOffset = function->oVft;
    plain.functionFlags = function->wFuncFlags;
    plain.optionalCount = function->cParamsOpt;
    plain.result = ElementOf(function->elemdescFunc);
    // lprgelemdescParam has cParams entries, and keeping their order lets a parameter be matched
    // by its position.
    for (SHORT parameter = 0; parameter < function->cParams; ++parameter)
        plain.parameters.push_back(ElementOf(function->lprgelemdescParam[parameter]));
    return plain;
}

std::optional<VariableDescription> ComTypeInfo::Variable(int index)
{
    const auto variable = com::VariableDescriptionOf(*info_.Get(), static_cast<UINT>(index));
    if (!variable)
        return std::nullopt;
    VariableDescription plain;
    plain.memberId = variable->memid;
    plain.kind = variable->varkind;
    plain.flags = variable->wVarFlags;
    // lpvarValue and oInst share a union, so varkind decides which one may be read. Other kinds
    // fill neither constant nor instanceOffset.
    if (variable->varkind == VAR_CONST)
        plain.constant = ConstantOf(variable->lpvarValue);
    else if (variable->varkind == VAR_PERINSTANCE)
        plain.instanceOffset = static_cast<int>(variable->oInst);
    plain.element = ElementOf(variable->elemdescVar);
    return plain;
}

std::optional<std::vector<std::string>> ComTypeInfo::Names(MemberId member, int maxNames)
{
    // maxNames is both the buffer's size and the limit given to the call. It must not be negative,
    // as the vector's size is unsigned.
    std::vector<BSTR> names(maxNames, nullptr);
    UINT found = 0;
    if (FAILED(info_->GetNames(member, names.data(), static_cast<UINT>(maxNames), &found)))
        return std::nullopt;
    std::vector<std::string> texts;
    // Only the first found entries were filled: with maxNames 8 and found 3, three texts are
    // returned and three BSTRs freed.
    for (UINT i = 0; i < found; ++i)
        texts.push_back(TakeUtf8(names[i]));
    return texts;
}

std::optional<int> ComTypeInfo::ImplementedTypeFlags(int index)
{
    INT flags = 0;
    if (FAILED(info_->GetImplTypeFlags(static_cast<UINT>(index), &flags)))
        return std::nullopt;
    return flags;
}

// The reference has meaning only within this type info, so it must be resolved by Referenced on
// the same object.
std::optional<TypeReference> ComTypeInfo::ImplementedType(int index)
{
    HREFTYPE reference = 0;
    if (FAILED(info_->GetRefTypeOfImplType(static_cast<UINT>(index), &reference)))
        return std::nullopt;
    return reference;
}

std::unique_ptr<TypeInfoSource> ComTypeInfo::Referenced(TypeReference reference)
{
    com::ComPtr<ITypeInfo> referenced;
    // A call that succeeds but hands back no object counts as a failure too.
    if (FAILED(info_->GetRefTypeInfo(reference, referenced.Receive())) || !referenced)
        return nullptr;
    return std::make_unique<ComTypeInfo>(std::move(referenced));
}

std::unique_ptr<TypeLibrarySource> ComTypeInfo::ContainingLibrary(int& index)
{
    com::ComPtr<ITypeLib> library;
    UINT at = 0;
    if (FAILED(info_->GetContainingTypeLib(library.Receive(), &at)) || !library)
        return nullptr;
    // Set only on success; after a null answer the caller's index is unchanged.
    index = static_cast<int>(at);
    return std::make_unique<ComTypeLibrary>(std::move(library));
}

} // namespace velkast::libsift
