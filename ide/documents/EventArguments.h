// The arguments of control events as the IDE reads them, and the arguments
// it sends to add-ins: arrays of objects, and window and drawing handles as
// 32-bit numbers (user and GDI handles fit them on 64-bit Windows too).
#pragma once

#include "Variant.h"

#include <oaidl.h>

#include <initializer_list>

namespace velkast::documents {

// An event's argument in declared order (DISPPARAMS holds them last first).
const VARIANT& Argument(const DISPPARAMS& arguments, UINT index);
// Its value, read through a reference.
com::Variant ArgumentValue(const DISPPARAMS& arguments, UINT index);

// A one-dimensional array, from 0, of references to the objects.
com::Variant ObjectArray(std::initializer_list<IDispatch*> objects);
// A handle as a 32-bit number.
com::Variant HandleNumber(const void* handle);

}
