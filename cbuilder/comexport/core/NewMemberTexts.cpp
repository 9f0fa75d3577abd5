// The texts of a new exported member.
#include "NewMemberTexts.h"

#include "UtilsText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace cbuilder::comexport {

namespace {

// Composes the C++ source text of one new exported member: its declaration, a property's bodies
// and variable, or an event's body. The pieces must agree with each other: the bodies use outValue
// and NewValue, the parameter names the declarations append, and the same "m_" name that the
// variable text declares. The property type, trimmed of blanks, selects the code that copies or
// counts references.
constexpr std::array<std::string_view, 4> kInterfaceTypes = {"IDispatch*", "IUnknown*", "LPDISPATCH", "LPUNKNOWN"};

// Compares the whole spelling, case included, so callers trim the type first; only these four
// spellings get the reference-counting bodies and the null initializer.
bool IsInterfaceType(const std::string& type)
{
    return std::find(kInterfaceTypes.begin(), kInterfaceTypes.end(), type) != kInterfaceTypes.end();
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// "long a" and " long b" give "long a,long b"; an empty list gives empty text, so a method is
// declared as "Name()".
std::string Joined(const std::vector<std::string>& paramLines)
{
    std::string text;
    for (std::size_t i = 0; i < paramLines.size(); ++i)
        text += (i ? "," : "") + TrimBlanks(paramLines[i]);
    return text;
}

// The parameter lines, each followed by ",", then the value parameter.
std::string WithValueParameter(const std::vector<std::string>& paramLines, const std::string& valueParameter)
{
    std::string text;
    for (const std::string& line : paramLines)
        text += TrimBlanks(line) + ",";
    return text + valueParameter;
}

} // namespace

// For a get of type long named Count the texts are "COM_EXPORT_PROPGET HRESULT" and "Count(long*
// outValue)". Property functions return HRESULT and move the type into the last parameter, while a
// method keeps it as its return type.
NewMemberDeclaration MakeNewMemberDeclaration(NewMemberKind kind, const std::string& name, const std::string& type,
                                              const std::vector<std::string>& paramLines)
{
    const std::string member = TrimBlanks(name);
    const std::string memberType = TrimBlanks(type);
    switch (kind) {
    case NewMemberKind::method:
        return {"COM_EXPORT " + memberType, member + "(" + Joined(paramLines) + ")"};
    case NewMemberKind::propertyGet:
        return {"COM_EXPORT_PROPGET HRESULT",
                member + "(" + WithValueParameter(paramLines, memberType + "* outValue") + ")"};
    case NewMemberKind::propertyPut:
        return {"COM_EXPORT_PROPLET HRESULT",
                member + "(" + WithValueParameter(paramLines, memberType + " NewValue") + ")"};
    case NewMemberKind::propertyPutByReference:
        return {"COM_EXPORT_PROPSET HRESULT",
                member + "(" + WithValueParameter(paramLines, memberType + " NewValue") + ")"};
    case NewMemberKind::event:
        break;
    }
    // Events return void, so the type argument plays no part here.
    return {"COM_EVENT void", member + "(" + Joined(paramLines) + ")"};
}

std::string MakePropertyGetBody(const std::string& name, const std::string& type, bool withVariable)
{
    const std::string variable = "m_" + TrimBlanks(name);
    const std::string propertyType = TrimBlanks(type);
    if (!withVariable)
        return Lines({"{", "\t//Put property-get code here, or return error", "\treturn S_OK;", "}"});
    // The client owns what it is handed: a copy of a string or variant, a
    // reference of an interface.
    if (propertyType == "BSTR")
        return Lines({"{", "\t*outValue = " + variable + ".ToOLE();", "\treturn S_OK;", "}"});
    // VariantCopy clears its destination before copying, so the caller's outValue must be
    // initialized first or stray contents would be freed.
    if (propertyType == "VARIANT")
        return Lines({"{", "\tVariantInit(outValue);", "\treturn VariantCopy(outValue, &" + variable + ");", "}"});
    if (IsInterfaceType(propertyType))
        return Lines({"{", "\t*outValue = " + variable + ";", "\tif (*outValue)", "\t\t(*outValue)->AddRef();",
                      "\treturn S_OK;", "}"});
    return Lines({"{", "\t*outValue = " + variable + ";", "\treturn S_OK;", "}"});
}

// For an interface the new pointer gets its AddRef before the old one is released: if the same
// pointer is put again, releasing first could destroy the object about to be kept.
std::string MakePropertyPutBody(const std::string& name, const std::string& type, bool withVariable)
{
    const std::string variable = "m_" + TrimBlanks(name);
    if (!withVariable)
        return Lines({"{", "\t//Put property-set code here, or return error", "\treturn S_OK;", "}"});
    // The object keeps one reference of the interface it holds.
    if (IsInterfaceType(TrimBlanks(type)))
        return Lines({"{", "\tif (NewValue)", "\t\tNewValue->AddRef();", "\tif (" + variable + ")",
                      "\t\t" + variable + "->Release();", "\t" + variable + " = NewValue;", "\treturn S_OK;", "}"});
    return Lines({"{", "\t" + variable + " = NewValue;", "\treturn S_OK;", "}"});
}

NewMemberVariable MakePropertyVariable(const std::string& name, const std::string& type)
{
    const std::string variable = "m_" + TrimBlanks(name);
    const std::string propertyType = TrimBlanks(type);
    if (propertyType == "BSTR")
        return {"VelkString", variable};
    if (propertyType == "VARIANT")
        return {"VelkVariant", variable};
    // The null start also serves the put body, which tests the old pointer and releases it;
    // without it the first put would act on an indeterminate value.
    if (IsInterfaceType(propertyType))
        return {propertyType, variable + " = NULL"};
    return {propertyType, variable};
}

// The closing brace follows the firing text directly, so a line break before it has to come from
// that text.
std::string MakeEventBody(const std::string& eventImplementation)
{
    return "{\r\n//OLE WIZARD GENERATED CODE\r\n" + eventImplementation + "}";
}

} // namespace cbuilder::comexport
