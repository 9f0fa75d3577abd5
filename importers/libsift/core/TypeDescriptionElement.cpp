// The type description of a parameter, a return value, a variable or an
// alias: pointers, arrays, plain variant types and user-defined types.
#include "TypeLibWalker.h"

#include "WalkFailure.h"

namespace velkast::libsift {

namespace {

// Shared by the two methods below, so an interface named directly and one standing for a coclass
// carry the same SUBTYPE.
constexpr int SubtypeInterface = 13;
constexpr int SubtypeDispatch = 9;

} // namespace

// Pointers nest by recursion, one PTR per level: a pointer to a pointer to a long gives two PTR
// elements around a single TYPE. The by-reference flag adds a PTR of its own around whatever the
// rest of the type gives.
void TypeLibWalker::WriteTypeDescription(TypeInfoSource& info, const TypeDescription& type)
{
    const bool byReference = (type.vt & vt::ByReferenceFlag) != 0;
    if (byReference)
        writer_.Markup("<PTR>");
    // The array flag is tested before the element type, which is not written: an array of longs
    // and an array of strings both give just the SAFEARRAY number.
    if (type.vt & vt::ArrayFlag) {
        writer_.Number("TYPE", vt::SafeArray);
    } else {
        const std::uint16_t plain = type.vt & ~(vt::ByReferenceFlag | vt::ArrayFlag);
        if (plain == vt::UserDefined) {
            WriteUserDefinedType(info, type.reference);
        } else if (plain == vt::Pointer) {
            writer_.Markup("<PTR>\n");
            // A pointer without a target is described by a default-made TypeDescription, so there
            // is no null to follow.
            WriteTypeDescription(info, type.pointed ? *type.pointed : TypeDescription {});
            writer_.Markup("</PTR>\n");
        } else {
            writer_.Number("TYPE", plain);
        }
    }
    if (byReference)
        writer_.Markup("</PTR>");
}

// The reference has a meaning only to the type info it came from, so info must be the one that
// holds the described member. All three lookups come before the first write, and a failure in them
// adds nothing to the document.
void TypeLibWalker::WriteUserDefinedType(TypeInfoSource& info, TypeReference reference)
{
    const auto user = Required(info.Referenced(reference), "Can't get type info of a parameter");
    const auto doc =
        Required(user->DocumentationOf(MemberIdNone), "Can't get documentation of the type info of a parameter");
    const auto attributes = Required(user->Attributes(), "Can't get type attribute of a type info");
    writer_.Number("TYPE", vt::UserDefined);
    switch (static_cast<TypeKind>(attributes->kind)) {
    case TypeKind::Interface:
        writer_.Text("NAME", doc->name);
        writer_.Text("TYPENAME", "INTERFACE");
        writer_.Number("SUBTYPE", SubtypeInterface);
        break;
    case TypeKind::Dispatch:
        // The prefixed name, as WriteTypeInfo also writes it, so that a reference matches the
        // TYPEINFO it refers to.
        writer_.Text("NAME", TypeName(attributes->kind, doc->name));
        writer_.Text("TYPENAME", "DISPINTERFACE");
        writer_.Number("SUBTYPE", SubtypeDispatch);
        break;
    case TypeKind::Coclass:
        writer_.Text("TYPENAME", "COCLASS");
        WriteCoclassDefaultInterface(*user, *attributes);
        break;
    default:
        writer_.Text("NAME", doc->name);
        writer_.Text("TYPENAME", KindName(attributes->kind));
        break;
    }
    // In the walk of one coclass this puts the referred type on the work list. For a coclass it is
    // the coclass itself that is added, not the interface standing for it; WriteCoclassParts adds
    // its interfaces when the coclass is written.
    Use(attributes->guid, attributes->kind);
}

// A coclass stands for its default interface: the first it implements that
// is an interface, or a dispinterface that is no event source. A coclass
// with neither gets no NAME or SUBTYPE.
void TypeLibWalker::WriteCoclassDefaultInterface(TypeInfoSource& coclass, const TypeAttributes& attributes)
{
    for (int index = 0; index < attributes.implementedCount; ++index) {
        const auto flags =
            Required(coclass.ImplementedTypeFlags(index), "Can't get implementation typeflags in coclass");
        const auto reference = Required(coclass.ImplementedType(index), "Can't get info about coclass");
        const auto implemented = Required(coclass.Referenced(*reference), "Can't get typeinfo from coclass");
        int indexInLibrary = 0;
        const auto library =
            Required(implemented->ContainingLibrary(indexInLibrary), "Can't get typelib from typeinfo");
        const auto kind =
            Required(library->TypeInfoKind(indexInLibrary), "Can't get info about typeinfo from the lib");
        const bool isInterface = *kind == TypeKind::Interface;
        // With an event-source dispinterface first and a plain interface second, the first is
        // passed over and the second gives NAME and SUBTYPE 13.
        if (!isInterface && !(*kind == TypeKind::Dispatch && !(*flags & ImplTypeFlagSource)))
            continue;
        const auto doc = Required(implemented->DocumentationOf(MemberIdNone),
                                  "Can't get documentation of the type info of a parameter");
        writer_.Text("NAME", TypeName(static_cast<int>(*kind), doc->name));
        writer_.Number("SUBTYPE", isInterface ? SubtypeInterface : SubtypeDispatch);
        return;
    }
}

} // namespace velkast::libsift
