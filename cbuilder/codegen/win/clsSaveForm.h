// clsSaveForm, the builder's form service: it answers the form designer's
// events. On every save of a form it regenerates the two marked blocks of
// the form's class (the members in the header, the window styles, controls,
// shapes and event sink map in PreCreateWindow); it also prepares a form's
// designer properties, answers clicks on the designed menu and adds new
// forms from the gallery. Each group of members lives in a file of its own.
#pragma once

#include <oaidl.h>

#include <string>

namespace cbuilder {
struct LibraryState;
}

namespace velkast::codegen {
struct FormDesign;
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
    void BeforeOpenForm(IDispatch* surface);
    void WhenNewControlCreated(long status, IDispatch* properties);
    // 0: no property of the builder's own.
    short GetUserPropertyType(const std::string& name);
    void GetValuesForProperty(const std::string& name, IDispatch* properties, IDispatch* list);
    // False: nothing was updated.
    bool UpdateUserProperty(const VARIANT& object, const std::string& name, const std::string& value);
    bool UpdateUserProperties(const VARIANT& object);
    void AutoInsertAX(const std::string& classString);

    // Menu commands of the designed menu (clsSaveFormMenu.cpp).
    void HandleMenuClick(IDispatch* surface, IDispatch* classObject, long itemID, clsEvents& events);

    // A new form from the gallery (clsSaveFormNewForm.cpp).
    void InsertNewForm();

private:
    LibraryState& library_;
    IDispatch* builder_ = nullptr;
};

} // namespace cbuilder::codegen
