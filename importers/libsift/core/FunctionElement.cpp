// FUNCTION and PARAM elements: a function's head, its return type and its
// parameters with their names and defaults.
#include "TypeLibWalker.h"

#include "WalkFailure.h"

#include <algorithm>
#include <cctype>

namespace velkast::libsift {

namespace {

// IUnknown's and IDispatch's own methods stand in every dispinterface and
// dual interface; the wrappers have no use for them.
bool IsBaseMethod(const std::string& name)
{
    static const char* const baseMethods[] = {"QueryInterface",   "AddRef",        "Release", "GetTypeInfoCount",
                                              "GetTypeInfo",      "GetIDsOfNames", "Invoke"};
    // Sizes are compared first because std::equal takes its length from the first range alone and
    // would read past a shorter candidate. The casts matter too: tolower is undefined for a
    // negative char.
    const auto sameIgnoringCase = [&](const char* other) {
        const std::string_view candidate(other);
        return candidate.size() == name.size() &&
               std::equal(name.begin(), name.end(), candidate.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return std::any_of(std::begin(baseMethods), std::end(baseMethods), sameIgnoringCase);
}

// Answers null for any other value; WriteFunctionBody then leaves INVOKE out.
const char* InvokeKindName(int invokeKind)
{
    switch (invokeKind) {
    case 1:
        return "INVOKE_FUNC";
    case 2:
        return "INVOKE_PROPERTYGET";
    case 4:
        return "INVOKE_PROPERTYPUT";
    case 8:
        return "INVOKE_PROPERTYPUTREF";
    default:
        return nullptr;
    }
}

constexpr int InvokePropertyPut = 4;
constexpr int InvokePropertyPutReference = 8;

// The library's name of the parameter, or one made from its place and flags.
std::string ParameterName(const std::vector<std::string>& names, size_t position, std::uint16_t flags, int invokeKind)
{
    // Entry 0 is the function's own name, so the parameter at position 0 is entry 1. A list that
    // is too short and an empty name are treated alike: a name is made below.
    if (position + 1 < names.size() && !names[position + 1].empty())
        return names[position + 1];
    if (position == 0 && (invokeKind == InvokePropertyPut || invokeKind == InvokePropertyPutReference))
        return "newValue";
    // Position 0 gets no number. An unnamed input at position 0 becomes "Unnamed" and at position
    // 2 "Unnamed2"; an output at position 1 becomes "outVal1", or "retVal" if it is also the
    // return value.
    const std::string suffix = position > 0 ? std::to_string(position) : std::string();
    if (!(flags & ParamOut))
        return "Unnamed" + suffix;
    if (flags & ParamReturnValue)
        return "retVal";
    return "outVal" + suffix;
}

// What a style sheet writes for an optional parameter left out.
std::string DefaultText(const ElementDescription& element)
{
    const std::uint16_t type = element.type.vt;
    // A default given by the library wins, except a VARIANT's default that is no string, which
    // counts as missing. A default without text gives an empty DEFAULT.
    if (element.flags & ParamHasDefault) {
        if (!element.defaultValue.isString && type == vt::Variant)
            return "vtMissing";
        return element.defaultValue.text.value_or("");
    }
    if (type == vt::Variant)
        return "vtMissing";
    // Two quote characters, an empty string literal, unlike the empty text above.
    if (type == vt::BStr)
        return "\"\"";
    // Only one level is looked at: a pointer to VARIANT gives vtMissingPtr, while a pointer to a
    // pointer to VARIANT gives NULL, as does a pointer whose target is unknown.
    if (type == vt::Pointer)
        return element.type.pointed && element.type.pointed->vt == vt::Variant ? "vtMissingPtr" : "NULL";
    return "0";
}

} // namespace

// The name is checked before anything is written, so a base method leaves no trace in the
// document. Failures before the body keep their own text; those inside it, however deep in a type
// description, are all replaced by one general text.
void TypeLibWalker::WriteFunction(TypeInfoSource& info, int index)
{
    const auto function = Required(info.Function(index), "Can't get function description");
    const auto doc = info.DocumentationOf(function->memberId);
    if (!doc)
        throw WalkFailure {IndexedText("Can not get documentation of function, index=", index)};
    if (IsBaseMethod(doc->name))
        return;
    try {
        WriteFunctionBody(info, *function, *doc);
    } catch (const WalkFailure&) {
        throw WalkFailure {"Can't export a function"};
    }
}

void TypeLibWalker::WriteFunctionBody(TypeInfoSource& info, const FunctionDescription& function,
                                      const Documentation& doc)
{
    writer_.Markup("<FUNCTION>\n");
    writer_.Text("NAME", doc.name);
    writer_.Text("DESCRIPTION", doc.description);
    writer_.Text("HELPFILE", doc.helpFile);
    // Written as signed: 0xFFFFFFFF comes out as -1.
    writer_.Number("HELPCONTEXT", static_cast<std::int32_t>(doc.helpContext));
    writer_.Number("MEMBER_ID", function.memberId);
    writer_.PaddedNumber("VTABLE_OFFSET", function.vtableOffset);
    writer_.Number("FUNCFLAGS", function.functionFlags);
    if (const char* invoke = InvokeKindName(function.invokeKind))
        writer_.Text("INVOKE", invoke);
    writer_.Markup("<RET_TYPE>");
    // The return type goes through the same path as a parameter, so RET_TYPE holds a PARAM with an
    // empty name.
    WriteParam(info, "", function.result);
    writer_.Markup("</RET_TYPE>");
    writer_.Number("OPTIONAL_PARAMS", function.optionalCount);
    // One more than the parameters, for the function's own name: 3 parameters ask for 4 names.
    const int wanted = static_cast<int>(function.parameters.size()) + 1;
    const auto names = Required(info.Names(function.memberId, wanted), "Can't export a function");
    for (size_t position = 0; position < function.parameters.size(); ++position) {
        const ElementDescription& parameter = function.parameters[position];
        WriteParam(info, ParameterName(*names, position, parameter.flags, function.invokeKind), parameter);
    }
    writer_.Markup("</FUNCTION>\n");
}

void TypeLibWalker::WriteParam(TypeInfoSource& info, std::string_view name, const ElementDescription& element)
{
    writer_.ParamStart(name);
    writer_.Number("IDLDESC", element.flags);
    WriteTypeDescription(info, element.type);
    // The optional flag alone decides whether DEFAULT appears; a parameter that has a default but
    // lacks this flag gets none.
    if (element.flags & ParamOptional)
        writer_.Text("DEFAULT", DefaultText(element));
    writer_.Markup("</PARAM>");
}

} // namespace velkast::libsift
