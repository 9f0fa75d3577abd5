// The objects of a form designer window that the builder's designer
// properties work on: the property set of a form or control, the designer's
// menu bar and the value list of the property window. The Windows build calls
// the design surface, the menu bar control and the property window by name;
// the native tests record the calls.
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder::codegen {

// IProperties of the design surface: the form's own or a control's.
class DesignerProperties {
public:
    virtual ~DesignerProperties() = default;
    virtual std::string GetClass() = 0;
    virtual std::string GetPropertyValue(const std::string& name) = 0;
    virtual void SetPropertyValue(const std::string& name, const std::string& value, bool setAtTarget) = 0;
    // Adds a designer-only property or event, or sets the one already there.
    virtual void AddUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void AddUserEvent(const std::string& name, const std::string& handler) = 0;
    virtual void SortProperties() = 0;
    virtual void SortEvents() = 0;
};

// The menu bar of a form designer window (MenuCtrl).
class DesignerMenuBar {
public:
    virtual ~DesignerMenuBar() = default;
    // The menu value the bar shows.
    virtual std::string menuID() = 0;
    virtual void SetmenuID(const std::string& value) = 0;
    // Empties the bar.
    virtual void RemoveMenu() = 0;
    // Adds an item under a parent item (0 for the bar itself); flags: 1
    // check mark, 2 grayed.
    virtual void AddItem(std::int16_t parent, const std::string& caption, std::int16_t index, std::int16_t flags) = 0;
};

// The list of values the property window offers for a property.
class PropertyValueList {
public:
    virtual ~PropertyValueList() = default;
    virtual void AddItem(const std::string& value) = 0;
};

} // namespace cbuilder::codegen
