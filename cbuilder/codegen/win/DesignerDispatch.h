// The designer objects of the form designer window as the builder calls them
// by name: the designer's menu bar (MenuCtrl) and the property window's value
// list; and the objects of the selection array that events 137 and 138 hand
// over. A property set of the design surface is a DesignedObject.
#pragma once

#include "DesignerObjects.h"
#include "LateBound.h"

#include <oaidl.h>

namespace cbuilder::codegen {

class DispatchMenuBar : public DesignerMenuBar {
public:
    explicit DispatchMenuBar(win::DispatchDriver menuBar) : menuBar_(std::move(menuBar)) {}
    bool IsNothing() const { return menuBar_.Object() == nullptr; }

    std::string menuID() override;
    void SetmenuID(const std::string& value) override;
    void RemoveMenu() override;
    void AddItem(std::int16_t parent, const std::string& caption, std::int16_t index, std::int16_t flags) override;

private:
    win::DispatchDriver menuBar_;
};

class DispatchValueList : public PropertyValueList {
public:
    explicit DispatchValueList(IDispatch* list) : list_(list) {}
    void AddItem(const std::string& value) override;

private:
    win::DispatchDriver list_;
};

// The object at an index of a selection array; nothing when the array is
// shorter or the element empty.
win::DispatchDriver SelectionElement(const VARIANT& selection, LONG index);

} // namespace cbuilder::codegen
