// clsClasses, the class-insertion service: a new class for the project, and
// the COM servers imported into it. Until the class insertion is here it
// keeps the builder object, inserts nothing and knows no imported server.
#pragma once

#include "Variant.h"

#include <oaidl.h>

namespace cbuilder::comexport {

class clsClasses {
public:
    // Keeps the builder object, which owns this service and so outlives it.
    void Init(IDispatch* builder) { builder_ = builder; }

    void InsertNewClass() {}
    // Two rows and a column for each imported server; Null when there is none.
    velkast::com::Variant GetListOfDefinedServers()
    {
        velkast::com::Variant none;
        V_VT(none.Receive()) = VT_NULL;
        return none;
    }

private:
    IDispatch* builder_ = nullptr;
};

} // namespace cbuilder::comexport
