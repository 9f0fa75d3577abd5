// clsEvents, the builder's event-handler service: it inserts and removes the
// handlers of form events in the form's class. Until the form code generator
// is here it keeps the builder object and inserts nothing.
#pragma once


#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

class clsEvents {
public:
    // Keeps the builder object, which owns this service and so outlives it.
    void Init(IDispatch* builder) { builder_ = builder; }

    // The new handler's name; "" when none was inserted.
    std::string InsertNewEvent(const std::string&, IDispatch*, IDispatch*) { return {}; }
    // True when the handler was removed.
    bool RemoveEventHandler(IDispatch*, const std::string&, const std::string&) { return false; }

private:
    IDispatch* builder_ = nullptr;
};

} // namespace cbuilder::codegen
