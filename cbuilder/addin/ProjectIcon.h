// The icons of the project's resource script by name, as the frame painter
// of form designer windows draws them.
#pragma once

#include <windows.h>

#include <string>

namespace cbuilder::addin {

// The picture of the first icon resource named exactly `name`; null when the
// project's resource model holds none or cannot be loaded. The model owns it.
HICON ProjectIcon(const std::string& name);

} // namespace cbuilder::addin
