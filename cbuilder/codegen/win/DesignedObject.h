// The property set of the form or of a control on a form designer's design
// surface, its members called by name: the one wrapper through which the
// builder reads and changes a designed object's properties and events.
#pragma once

#include "DesignerObjects.h"
#include "FormDesign.h"
#include "LateBound.h"
#include "mdlDeclareEvent.h"

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cbuilder::codegen {

// May be nothing (a control the surface does not have).
class DesignedObject : public DesignerProperties {
public:
    DesignedObject() = default;
    explicit DesignedObject(win::DispatchDriver properties) : properties_(std::move(properties)) {}
    // The form's own property set of a design surface control.
    static DesignedObject OfSurface(IDispatch* surface);

    bool IsNothing() const { return properties_.Object() == nullptr; }
    // Both stand for the same object (or both for nothing).
    bool SameAs(const DesignedObject& other) const;

    std::string GetName();
    std::string GetClass() override;

    std::string GetPropertyValue(const std::string& name) override;
    // setAtTarget sets the value on the control itself as well as in the design.
    void SetPropertyValue(const std::string& name, const std::string& value, bool setAtTarget) override;
    // A value the control itself gives (a polygon's points); none when the
    // property set reports failure.
    std::optional<std::string> GetValueFromControl(const std::string& name);
    void AddUserProperty(const std::string& name, const std::string& value) override;
    void SortProperties() override;
    // The property names in the order the surface enumerates them.
    std::vector<std::string> PropertyNames();
    // The place on the form: (Left), (Top), (Left) + (Width), (Top) + (Height).
    RECT Place();
    bool Selected();
    void SetSelected(bool selected);

    void AddUserEvent(const std::string& name, const std::string& handler) override;
    void SortEvents() override;
    // Every event with its handler text ("" for none), in the surface's order.
    std::vector<std::pair<std::string, std::string>> EventsWithHandlers();
    // Only the events that have a handler, with their DISPIDs.
    std::vector<velkast::codegen::HandledEvent> HandledEvents();
    // The event's parameters as the surface describes them.
    velkast::codegen::EventParameters EventParameters(const std::string& eventName);
    long GetEventType(const std::string& eventName);

private:
    win::DispatchDriver properties_;
};

} // namespace cbuilder::codegen
