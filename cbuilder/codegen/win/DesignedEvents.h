// The events of a form or control on the design surface, as the event-handler
// service reads and adds them through the object's property set by name.
#pragma once

#include "LateBound.h"
#include "mdlDeclareEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace cbuilder::codegen {

class DesignedEvents {
public:
    explicit DesignedEvents(win::DispatchDriver properties) : properties_(std::move(properties)) {}

    std::string ClassText();
    std::string Name();

    // Every event with its handler text ("" for none), in the surface's order.
    std::vector<std::pair<std::string, std::string>> EventsWithHandlers();
    // The event's parameters as the surface describes them.
    velkast::codegen::EventParameters Parameters(const std::string& eventName);
    long EventType(const std::string& eventName);

    // A designer-only event with its handler text.
    void AddUserEvent(const std::string& eventName, const std::string& handlerText);
    void SortEvents();

private:
    win::DispatchDriver properties_;
};

// The property sets of the controls of the form a design surface shows.
std::vector<DesignedEvents> ControlsOfForm(IDispatch* surface);

} // namespace cbuilder::codegen
