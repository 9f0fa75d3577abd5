// The window-message entries of the builder's string table and the handler
// texts made from them.
#include "WindowMessageTable.h"

#include "UtilsText.h"

namespace velkast::codegen {

namespace {

// Tests n while it is still signed, so a negative n is refused before the methods below cast it to
// an unsigned string id; 0 to 30 pass, -1 and 31 do not.
bool InTable(long n)
{
    return n >= 0 && n < WindowMessageTable::kEntryCount;
}

// The base class whose members a handler of a form of that class calls.
std::string BaseClassOf(const std::string& formClass)
{
    if (formClass == "MDIFrame")
        return "VelkMDIFrame";
    if (formClass == "MDIWindow")
        return "VelkMDIWindow";
    return "VelkWindow";
}

} // namespace

std::string WindowMessageTable::String(std::uint32_t id) const
{
    // An id without a string reads as "", so callers can't tell a missing string from an empty
    // one.
    return strings_(id).value_or("");
}

std::string WindowMessageTable::MessageName(long n) const
{
    return InTable(n) ? String(kFirstMessageName + static_cast<std::uint32_t>(n)) : "";
}

long WindowMessageTable::GetEventID(const std::string& messageName) const
{
    // Compares whole names in rising order, so the lowest n wins if two entries share a name.
    for (long n = 0; n < kEntryCount; ++n) {
        if (MessageName(n) == messageName)
            return n;
    }
    return -1;
}

std::string WindowMessageTable::GetEventFnName(long n) const
{
    if (!InTable(n))
        return "";
    const std::string signature = String(kFirstSignature + static_cast<std::uint32_t>(n));
    // Without a "(", find gives npos and substr keeps the whole signature. For example, "long
    // OnSize(int w)" leaves "long OnSize", and the last blank then yields "OnSize".
    const std::string beforeParameters = cbuilder::TrimBlanks(signature.substr(0, signature.find('(')));
    const std::size_t lastBlank = beforeParameters.find_last_of(' ');
    return lastBlank == std::string::npos ? beforeParameters : beforeParameters.substr(lastBlank + 1);
}

std::string WindowMessageTable::MakeFunctionDeclaration(long n, const std::string& name) const
{
    const std::string functionName = GetEventFnName(n);
    // Covers both an n outside the table and an empty signature; without it, the search for an
    // empty name below would succeed at position 0.
    if (functionName.empty())
        return "";
    const std::string signature = String(kFirstSignature + static_cast<std::uint32_t>(n));
    const std::size_t parametersAt = signature.find('(');
    const std::string parameters = parametersAt == std::string::npos ? "()" : signature.substr(parametersAt);
    const std::size_t nameAt = signature.find(functionName);
    if (nameAt == std::string::npos)
        return "";
    // With the example signature "long OnSize(int w)" and the name "Form1_OnSize", this gives
    // "long Form1_OnSize(int w)", and the next step puts "virtual " in front.
    const std::string declaration =
        cbuilder::TrimBlanks(signature.substr(0, nameAt)) + " " + name + parameters;
    return declaration.find("virtual") == std::string::npos ? "virtual " + declaration : declaration;
}

std::string WindowMessageTable::MakeFunctionImplementation(long n, const std::string& formClass) const
{
    if (!InTable(n))
        return "";
    std::string body = String(kFirstDefaultBody + static_cast<std::uint32_t>(n));
    cbuilder::Replace(body, "VelkWindow::", BaseClassOf(formClass) + "::");
    return body;
}

} // namespace velkast::codegen
