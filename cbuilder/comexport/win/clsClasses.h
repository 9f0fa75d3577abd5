// clsClasses, the class-insertion service: "Insert new class" for the open
// project, and the list of the COM servers imported into it.
#pragma once

#include "LibraryState.h"

#include "Variant.h"

#include <oaidl.h>

namespace cbuilder::comexport {

class clsClasses {
public:
    explicit clsClasses(LibraryState& library) : library_(library) {}

    // Keeps the builder object, which owns this service and so outlives it.
    void Init(IDispatch* builder) { builder_ = builder; }

    // Shows "Insert new class" modally over the IDE's main window.
    void InsertNewClass();
    // A two-dimensional array of texts, first index 1 to 2 (the server
    // file, the type library's name), second index 1 to n for the imported
    // servers in the order of the project's files; Null when there is none.
    velkast::com::Variant GetListOfDefinedServers();

private:
    LibraryState& library_;
    IDispatch* builder_ = nullptr;
};

} // namespace cbuilder::comexport
