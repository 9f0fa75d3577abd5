// The TYPEINFO element: a type's head, then its parts by kind.
#include "TypeLibWalker.h"

#include "WalkFailure.h"

namespace velkast::libsift {

namespace {

// Nearly every interface ends in one of these two, so WriteInterfaceParts keeps them off the work
// list.
const Guid IUnknownId {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const Guid IDispatchId {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

} // namespace

// Used for a type of its own under TYPEINFO, and once more for the vtable interface nested in a
// dual dispinterface, where the tag differs and implemented is true. Attributes and documentation
// are read before the element is opened, so a failure there does not leave it half written.
// WriteDispatchParts calls back into this method.
void TypeLibWalker::WriteTypeInfo(TypeInfoSource& info, std::string_view tag, bool implemented)
{
    const auto attributes = Required(info.Attributes(), "Can not get type attributes of type info");
    const auto doc = Required(info.DocumentationOf(MemberIdNone), "Can not get documentation of type info");
    Use(attributes->guid, attributes->kind);

    writer_.Open(tag);
    writer_.Text("NAME", TypeName(attributes->kind, doc->name));
    writer_.Text("DESCRIPTION", doc->description);
    writer_.Text("HELPFILE", doc->helpFile);
    writer_.Number("HELPCONTEXT", static_cast<std::int32_t>(doc->helpContext));
    writer_.Text("GUID", GuidText(attributes->guid));
    writer_.Text("TYPE", KindName(attributes->kind));
    switch (static_cast<TypeKind>(attributes->kind)) {
    case TypeKind::Enum:
        WriteVariables(info, *attributes);
        break;
    case TypeKind::Interface:
        WriteInterfaceParts(info, *attributes);
        break;
    case TypeKind::Dispatch:
        WriteDispatchParts(info, *attributes, implemented);
        break;
    case TypeKind::Coclass:
        WriteCoclassParts(info, *attributes);
        break;
    case TypeKind::Alias:
        writer_.Markup("<ALIAS_TYPE>");
        WriteTypeDescription(info, attributes->aliased);
        writer_.Markup("</ALIAS_TYPE>");
        break;
    // A kind without a case above gets the head alone: name, description, help, GUID and kind.
    default:
        break;
    }
    writer_.Close(tag);
}

void TypeLibWalker::WriteInterfaceParts(TypeInfoSource& info, const TypeAttributes& attributes)
{
    writer_.Number("TYPEFLAGS", attributes.typeFlags);
    writer_.Number("VTABLE_SIZE", attributes.vtableSize);
    writer_.Number("VTABLE_ALIGNMENT", attributes.alignment);
    // Only direct bases are named. A base further up shows in the BASED_ON of the type between,
    // which the work list brings in when one coclass is walked.
    for (int index = 0; index < attributes.implementedCount; ++index) {
        const auto reference = Required(info.ImplementedType(index), "Can't get HREF of base interface");
        const auto base = Required(info.Referenced(*reference), "Can't get base interface");
        const auto baseAttributes = Required(base->Attributes(), "Can not get type attributes of type info");
        const auto baseDoc = Required(base->DocumentationOf(MemberIdNone), "Can not get documentation of type info");
        writer_.Text("BASED_ON", baseDoc->name);
        // BASED_ON names the base in either case; this test only decides whether the base also
        // gets an element of its own in a coclass walk.
        if (baseAttributes->guid != IUnknownId && baseAttributes->guid != IDispatchId)
            Use(baseAttributes->guid, baseAttributes->kind);
    }
    WriteFunctions(info, attributes);
}

// A dual dispinterface shows the interface its vtable is, unless it is that
// element itself (a vtable interface is never a dispinterface, but a damaged
// library must not make the walk go round).
void TypeLibWalker::WriteDispatchParts(TypeInfoSource& info, const TypeAttributes& attributes, bool implemented)
{
    writer_.Number("TYPEFLAGS", attributes.typeFlags);
    // All three must hold. The nested call passes implemented as true, so the nesting stops after
    // one level even if the type it reaches is again a dual dispinterface.
    if ((attributes.typeFlags & TypeFlagDual) && options_.importDualInterfaces && !implemented) {
        writer_.Number("VTABLE_SIZE", attributes.vtableSize);
        writer_.Number("VTABLE_ALIGNMENT", attributes.alignment);
        // For a dual dispinterface, index -1 asks for its vtable side instead of an inherited
        // interface.
        const auto reference = Required(info.ImplementedType(-1), "Can't get HREF of base interface");
        const auto vtableInterface = Required(info.Referenced(*reference), "Can't get base interface");
        WriteTypeInfo(*vtableInterface, "IMPLEMENTED_INTERFACE", true);
    }
    // The dispinterface's own functions follow the nested element, so a dual method can appear
    // twice: once inside IMPLEMENTED_INTERFACE and once here.
    WriteFunctions(info, attributes);
    WriteVariables(info, attributes);
}

// Lists every implemented interface, event sources included; IMPLFLAGS lets a style sheet tell
// them apart. The kind's name serves as the element's name, so an interface and a dispinterface
// come out as different elements.
void TypeLibWalker::WriteCoclassParts(TypeInfoSource& info, const TypeAttributes& attributes)
{
    writer_.Number("TYPEFLAGS", attributes.typeFlags);
    for (int index = 0; index < attributes.implementedCount; ++index) {
        const auto flags = Required(info.ImplementedTypeFlags(index), "Can't get implementation typeflags in coclass");
        const auto reference = Required(info.ImplementedType(index), "Can't get info about coclass");
        const auto implemented = Required(info.Referenced(*reference), "Can't get typeinfo from coclass");
        const auto implementedAttributes = Required(implemented->Attributes(), "Can't get attributes of typeinfo");
        const auto implementedDoc =
            Required(implemented->DocumentationOf(MemberIdNone), "Can not get documentation of type info");
        const std::string kind(KindName(implementedAttributes->kind));
        writer_.Markup("<" + kind + ">");
        writer_.Text("NAME", TypeName(implementedAttributes->kind, implementedDoc->name));
        writer_.Number("IMPLFLAGS", *flags);
        writer_.Markup("</" + kind + ">");
        // This is how a coclass walk gets from the coclass to its interfaces; their functions then
        // add the types they use.
        Use(implementedAttributes->guid, implementedAttributes->kind);
    }
}

void TypeLibWalker::WriteFunctions(TypeInfoSource& info, const TypeAttributes& attributes)
{
    for (int index = 0; index < attributes.functionCount; ++index)
        WriteFunction(info, index);
}

// For an enum these are its constants, for a dispinterface its properties.
void TypeLibWalker::WriteVariables(TypeInfoSource& info, const TypeAttributes& attributes)
{
    for (int index = 0; index < attributes.variableCount; ++index)
        WriteVariable(info, index);
}

} // namespace velkast::libsift
