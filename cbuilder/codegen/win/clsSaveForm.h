// clsSaveForm, the builder's form service: it answers the form designer's
// events (a new form, a form opened or saved, a new control, the builder's
// own properties and menu commands). Until the form code generator is here
// it keeps the builder object and changes nothing: every question gets the
// answer that leaves the designer's own behaviour in place.
#pragma once


#include "LibraryState.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

class clsEvents;

class clsSaveForm {
public:
    // Keeps the builder object, which owns this service and so outlives it.
    void Init(IDispatch* builder) { builder_ = builder; }

    // New form from the gallery: asks for the template and the names in the
    // "Add new form..." dialog and writes the form's files into the project.
    void InsertNewForm(LibraryState& library);
    void BeforeOpenForm(IDispatch*) {}
    void SaveForm(IDispatch*, IDispatch*) {}
    void WhenNewControlCreated(long, IDispatch*) {}
    // 0: no property of the builder's own.
    short GetUserPropertyType(const std::string&) { return 0; }
    void GetValuesForProperty(const std::string&, IDispatch*, IDispatch*) {}
    // False: nothing was updated.
    bool UpdateUserProperty(const VARIANT&, const std::string&, const std::string&) { return false; }
    bool UpdateUserProperties(const VARIANT&) { return false; }
    void HandleMenuClick(IDispatch*, IDispatch*, long, clsEvents&) {}

private:
    IDispatch* builder_ = nullptr;
};

} // namespace cbuilder::codegen
