// The C++ class that implements a designed form: its name is kept with the
// form as the hidden user property "___CClass"; when that names no class of
// the project, the form's name and then its file's name are tried, and
// finally the user is asked.
#pragma once

#include <oaidl.h>

#include <string>

namespace velkast::shell {

// The class of the form on a design surface: the stored "___CClass", else
// the form's "(Name)", else the base name of the hosting designer window's
// file, each when the project has a class of that name (looked up among its
// implementation files). A name found the second or third way is stored.
// Otherwise the user is asked whether to pick the class by hand in the class
// picker, and a picked class is stored; "" when nothing was found or picked.
std::wstring GetFormClassName(IDispatch* fc);

}
