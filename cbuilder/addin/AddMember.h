// Events 66 and 67: a member function or variable that the user describes in
// the class-insertion dialogs is inserted into the selected class.
#pragma once

#include <oaidl.h>

namespace cbuilder::addin {

// True when a member was inserted.
bool AddFunction(IDispatch* cls);
bool AddVariable(IDispatch* cls);

} // namespace cbuilder::addin
