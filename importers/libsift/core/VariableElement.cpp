// The VARIABLE element: an enum's member, a dispinterface's property, a
// record's field or a module's constant.
#include "TypeLibWalker.h"

#include "WalkFailure.h"

#include <cstdio>

namespace velkast::libsift {

namespace {

const char* VariableKindName(int kind)
{
    // In the order of VariableKind's values, 0 to 3; any other kind gives null, and WriteVariable
    // then leaves VARKIND out.
    static const char* const names[] = {"PER_INSTANCE", "STATIC", "CONST", "DISPATCH_PROPERTY"};
    return kind >= 0 && kind < 4 ? names[kind] : nullptr;
}

// 16- and 32-bit integers, signed or not, show their 32 bits in hexadecimal
// (-1 is 0xFFFFFFFF); any other value shows as text.
std::string ConstantText(const ConstantValue& constant)
{
    switch (constant.vt) {
    case 2:
    case 3:
    case 18:
    case 19: {
        char text[16];
        // The number is cut to its low 32 bits and not zero-filled, so 255 shows as 0xFF. The
        // longest result is ten characters and the terminator.
        std::snprintf(text, sizeof(text), "0x%X", static_cast<unsigned>(static_cast<std::uint32_t>(constant.integer)));
        return text;
    }
    default:
        // A failed conversion leaves an empty VALUE element.
        return constant.text.value_or("");
    }
}

} // namespace

void TypeLibWalker::WriteVariable(TypeInfoSource& info, int index)
{
    // This read and the next come before the opening tag, so a WalkFailure from either leaves no
    // VARIABLE element open.
    const auto variable = Required(info.Variable(index), "Can't get variable description");
    const auto doc = info.DocumentationOf(variable->memberId);
    if (!doc)
        throw WalkFailure {IndexedText("Can not get documentation of variable, index=", index)};
    writer_.Markup("<VARIABLE>\n");
    writer_.Text("NAME", doc->name);
    writer_.Text("DESCRIPTION", doc->description);
    writer_.Text("HELPFILE", doc->helpFile);
    // Written as signed, so a context of 0xFFFFFFFF shows as -1.
    writer_.Number("HELPCONTEXT", static_cast<std::int32_t>(doc->helpContext));
    writer_.Number("MEMBER_ID", variable->memberId);
    if (const char* kind = VariableKindName(variable->kind))
        writer_.Text("VARKIND", kind);
    writer_.Number("VARFLAGS", variable->flags);
    if (variable->kind == static_cast<int>(VariableKind::Constant)) {
        writer_.Markup("<CONST>\n");
        writer_.Number("TYPE", variable->constant.vt);
        writer_.Text("VALUE", ConstantText(variable->constant));
        writer_.Markup("</CONST>\n");
    } else {
        writer_.Markup("<VAR_TYPE>");
        if (variable->kind == static_cast<int>(VariableKind::PerInstance))
            writer_.Number("OFFSET", variable->instanceOffset);
        // The name is empty because the NAME element above already holds it.
        WriteParam(info, "", variable->element);
        writer_.Markup("</VAR_TYPE>");
    }
    writer_.Markup("</VARIABLE>\n");
}

} // namespace velkast::libsift
