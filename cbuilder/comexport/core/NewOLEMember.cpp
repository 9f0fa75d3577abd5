// The texts of a member described in the "Add OLE Method" dialog.
#include "NewOLEMember.h"

#include "NewMemberTexts.h"
#include "NumericText.h"
#include "UtilsPaths.h"
#include "clsOLEMEthod.h"

#include "LegalCppName.h"

namespace cbuilder::comexport {

namespace {

// Checks the dialog's fields and composes the texts of one new member, or the refusal to show
// instead. The name and the dispatch id are tested first; then each declaration is built, parsed
// into a clsOLEMEthod, and stored only when the parse passes. Refusals travel as optionals, an
// empty one meaning success, and end in a result that carries nothing but the message and its
// icon.
struct Refusal {
    std::string text;
    MessageIcon icon = MessageIcon::critical;
};

// Leaves the icon at its default, critical; a declaration without a parameter list is refused with
// the information icon instead.
Refusal ParsingRefusal(const std::string& error)
{
    return {"Error during parsing the params:\r\n" + error + "\r\nCan not add this method!"};
}

// The reader's test of a declaration ("Name(type name,...)"), which reads
// the member's parameters. The reader takes any name that begins with a
// letter; a name the sources would not compile is refused as the reader
// refuses one.
std::optional<Refusal> TestDeclaration(const std::string& declaration, SharedFile& file, clsOLEMEthod& member)
{
    const std::size_t open = declaration.find('(');
    if (open == std::string::npos || open == 0)
        return Refusal{"Can not find parameters for the function; can not add this method!", MessageIcon::information};
    // "Add(long a)" is split into the name "Add" and "(long a)": the parser is handed the text
    // from the opening parenthesis on.
    member.Name = declaration.substr(0, open);
    if (!member.ExtractParams(file, declaration.substr(open)))
        return ParsingRefusal(member.Error.Text);
    // Parameters are numbered from 1. An appended outValue or NewValue is checked too, since it is
    // part of the declaration that was read.
    for (std::int32_t i = 1; i <= member.CountParams(); ++i) {
        if (!velkast::codegen::IsLegalCppName(member.ParamName(i)))
            return ParsingRefusal("Error near parameter " + member.ParamName(i));
    }
    return std::nullopt;
}

// A number typed in the box wins over the chosen list item; text that does not convert falls back
// to that item, and without one there is no id.
std::optional<std::int32_t> DispIdOf(const OLEMemberFields& fields)
{
    if (const std::optional<std::int32_t> typed = NumericTextToInt32(fields.dispIdText))
        return typed;
    return fields.selectedDispId;
}

OLEMemberTexts Refused(const Refusal& refusal)
{
    OLEMemberTexts refused;
    refused.refusal = refusal.text;
    refused.refusalIcon = refusal.icon;
    return refused;
}

} // namespace

OLEMemberTexts ComposeOLEMember(const OLEMemberFields& fields, const clsOLEParams& types, SharedFile& file)
{
    if (!IsLegalName(fields.name, true) || !velkast::codegen::IsLegalCppName(fields.name))
        return Refused({"Invalid name of the OLE method!"});
    const std::optional<std::int32_t> dispId = DispIdOf(fields);
    // Tests whether there is an id, not its value, so 0 is accepted.
    if (!dispId)
        return Refused({"Select DISPID of your method / property / event"});
    OLEMemberTexts texts;
    texts.m_FnName = fields.name;
    texts.m_dispid = *dispId;

    // Each declaration is composed, then read back as the build will read it.
    auto compose = [&](NewMemberKind kind, std::string& type, std::string& declaration) -> std::optional<Refusal> {
        const NewMemberDeclaration made = MakeNewMemberDeclaration(kind, fields.name, fields.type, fields.paramLines);
        // A new object for each call keeps what was parsed for the get out of the put.
        clsOLEMEthod member(types);
        if (std::optional<Refusal> refusal = TestDeclaration(made.FnDeclaration, file, member))
            return refusal;
        type = made.FnType;
        declaration = made.FnDeclaration;
        // The firing text comes from the parsed member, so it can be made only after
        // TestDeclaration has succeeded.
        if (kind == NewMemberKind::event)
            texts.m_eventImplementation = member.MakeEventImplementation();
        return std::nullopt;
    };
    std::optional<Refusal> refusal;
    switch (fields.whatToAdd) {
    case ADD_PROPERTY:
        if (fields.getFunction)
            refusal = compose(NewMemberKind::propertyGet, texts.FnType, texts.FnDeclaration);
        // Skipped after a refused get, so that the first refusal is the one reported. There is one
        // pair of set texts, and with both set boxes checked the plain put takes it.
        if (!refusal && (fields.setFunction || fields.setRefFunction))
            refusal = compose(fields.setFunction ? NewMemberKind::propertyPut : NewMemberKind::propertyPutByReference,
                              texts.FnType_PropSet, texts.FnDeclaration_PropSet);
        if (fields.memberVariable) {
            const NewMemberVariable variable = MakePropertyVariable(fields.name, fields.type);
            texts.VarType = variable.VarType;
            texts.varName = variable.varName;
        }
        // Both bodies are filled whichever functions were chosen; one that was not chosen shows by
        // its empty FnType or FnType_PropSet.
        texts.FnImplementDetails = MakePropertyGetBody(fields.name, fields.type, fields.memberVariable);
        texts.FnImplementDetails_PropSet = MakePropertyPutBody(fields.name, fields.type, fields.memberVariable);
        break;
    case ADD_EVENT:
        refusal = compose(NewMemberKind::event, texts.FnType, texts.FnDeclaration);
        break;
    case ADD_METHOD:
        refusal = compose(NewMemberKind::method, texts.FnType, texts.FnDeclaration);
        break;
    }
    if (refusal)
        return Refused(*refusal);
    return texts;
}

} // namespace cbuilder::comexport
