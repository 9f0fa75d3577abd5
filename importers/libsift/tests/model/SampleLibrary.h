// A hand-built library that holds the cases the walker's document must get
// right: a dual dispinterface and its vtable interface, an event
// dispinterface, a coclass, an enum with -1, a record used by two
// interfaces, an alias, parameters without names and optional ones, a
// coclass-typed parameter, and texts that need escaping.
#pragma once

#include "ModelTypeLibrary.h"

namespace velkast::libsift::model {

// Indexes of the sample's types.
enum SampleType : TypeReference {
    SampleColors,
    SampleFooDispatch,
    SampleEvents,
    SampleFoo,
    SamplePoint,
    SampleHandle,
    SampleShapes,
    SampleNothing,
    // Referenced only, as in a real library: the dual interface's vtable
    // half, and IDispatch from the standard library.
    SampleFooInterface,
    SampleIDispatch,
    SampleTypeCount
};

ModelTypeLibrary SampleLibrary();

// A GUID told apart by its first field.
Guid NumberedGuid(std::uint32_t number);

} // namespace velkast::libsift::model
