// The event sink map of a form.
#include "EventSinkMap.h"

namespace velkast::codegen {

namespace {

// The arguments after the handler: the dispatch id with the event's name
// in a comment, and the kind of the event for the class library. The
// designer's own events have ids of their own.
std::string EventArguments(const HandledEvent& event)
{
    if (event.name == "GotFocus")
        return ",-1 /*GotFocus*/,-2)";
    if (event.name == "LostFocus")
        return ",-2 /*LostFocus*/,-2)";
    if (event.name == "MouseOut")
        return ",-3 /*MouseOut*/,-3)";
    return "," + std::to_string(event.dispid) + "/*" + event.name + "*/,0)";
}

std::string ControlGroup(const DesignedControl& control, const std::string& className)
{
    std::string lines;
    for (const HandledEvent& event : control.events) {
        if (event.handler.empty())
            continue;
        lines += "\t\tON_AX_EVENT(" + className + "," + HandlerFunctionName(event.handler)
               + EventArguments(event) + "\r\n";
    }
    if (lines.empty())
        return lines;
    return "\tBEGIN_CONTROL_EVENTS(_T(\"" + control.name + "\"))\r\n" + lines;
}

} // namespace

std::string HandlerFunctionName(const std::string& handler)
{
    const std::size_t scope = handler.find("::");
    return scope == std::string::npos ? handler : handler.substr(scope + 2);
}

std::string EventSinkMap(const FormDesign& design)
{
    std::string groups;
    for (const DesignedControl& control : design.controls)
        groups += ControlGroup(control, design.className);
    if (groups.empty())
        return groups;
    return "// Make EVENT_SINK_MAP for all events of all controls\r\n\tBEGIN_AX_EVENTS(" + design.className + ")\r\n"
         + groups + "\tEND_AX_EVENTS(" + design.className + ")";
}

} // namespace velkast::codegen
