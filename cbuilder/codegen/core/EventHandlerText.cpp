// Bodies of new event handlers.
#include "EventHandlerText.h"

namespace velkast::codegen {

namespace {

// Builds a body from its opening brace to its closing one, and places wizard code, when there is
// any, as the first statements.
constexpr const char* kWizardMark = "\t// Wizard generated code:\r\n";

} // namespace

std::string ControlHandlerBody(const std::string& wizardCode)
{
    if (wizardCode.empty())
        return "{\r\n\r\n}";
    return std::string("{\r\n") + kWizardMark + wizardCode + "\r\n}";
}

std::string WindowMessageHandlerBody(const std::string& defaultBody, const std::string& wizardCode)
{
    const std::size_t brace = defaultBody.find('{');
    if (wizardCode.empty() || brace == std::string::npos)
        return defaultBody;
    // Text before the brace is dropped and what follows it is kept: "{\r\n\treturn 0;\r\n}"
    // continues after the wizard's code with "\r\n\treturn 0;\r\n}".
    return std::string("{\r\n") + kWizardMark + wizardCode + defaultBody.substr(brace + 1);
}

} // namespace velkast::codegen
