// clsSaveForm, the builder's form service: it answers the form designer's
// events. On every save of a form it regenerates the two marked blocks of
// the form's class (the members in the header, the window styles, controls,
// shapes and event sink map in PreCreateWindow); it also prepares a form's
// designer properties, answers clicks on the designed menu and adds new
// forms from the gallery. Each group of members lives in a file of its own.
#pragma once

#include "DesignerPropertiesHost.h"
#include "clsFormProperties.h"

#include <oaidl.h>

#include <memory>
#include <string>

namespace cbuilder {
struct LibraryState;
}

namespace velkast::codegen {
struct FormDesign;
}

namespace cbuilder::resources {
class clsProjectResource;
}

namespace cbuilder::codegen {

class clsEvents;

class clsSaveForm {
public:
    // The library state outlives the service: both belong to the add-in.
    explicit clsSaveForm(LibraryState& library);
    ~clsSaveForm();
    clsSaveForm(const clsSaveForm&) = delete;
    clsSaveForm& operator=(const clsSaveForm&) = delete;

    // Keeps the builder object, which owns this service and so outlives it.
    void Init(IDispatch* builder);

    // Form class code (clsSaveForm.cpp). SaveForm reads the design once
    // from the surface; the two others work on that record.
    void SaveForm(IDispatch* classObject, IDispatch* surface);
    // Writes the header block; answers the creation text of PreCreateWindow
    // ("" when the header could not be written).
    std::string WriteControlBlock(const velkast::codegen::FormDesign& design);
    // The event sink map ("" when no control has a handler).
    std::string GenerateEvents(const velkast::codegen::FormDesign& design);

    // Designer properties and new-control defaults (clsSaveFormProperties.cpp).
    // The project's resource model, which menus and icons come from; set once
    // after Init. It belongs to the builder library and outlives the service.
    void UseProjectResource(resources::clsProjectResource& projectResource);
    // events: the builder's event-handler service, which lists the window
    // messages among the form's events.
    void BeforeOpenForm(IDispatch* surface, clsEvents& events);
    void WhenNewControlCreated(long status, IDispatch* properties);
    // The property window's type code of a property.
    short GetUserPropertyType(const std::string& name);
    // list: the property window's value list; the property object is not used.
    void GetValuesForProperty(const std::string& name, IDispatch* list, IDispatch* properties);
    // selection: the design surface, the designer's menu bar and (event 137)
    // the changed object. True when the designer must lay out and repaint.
    bool UpdateUserProperty(const VARIANT& selection, const std::string& name, const std::string& value);
    bool UpdateUserProperties(const VARIANT& selection);
    void AutoInsertAX(const std::string& classString);

    // Menu commands of the designed menu (clsSaveFormMenu.cpp).
    void HandleMenuClick(IDispatch* surface, IDispatch* classObject, long itemID, clsEvents& events);

    // A new form from the gallery (clsSaveFormNewForm.cpp).
    void InsertNewForm();

private:
    LibraryState& library_;
    IDispatch* builder_ = nullptr;

    // Designer properties (clsSaveFormProperties.cpp): made on first use.
    clsFormProperties& FormProperties__();
    resources::clsProjectResource* projectResource_ = nullptr;
    std::unique_ptr<DesignerPropertiesHost> propertiesHost_;
    std::unique_ptr<clsFormProperties> formProperties_;
};

} // namespace cbuilder::codegen
