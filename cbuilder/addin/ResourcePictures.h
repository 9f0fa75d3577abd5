// Picture objects of the library's own icon and bitmap resources, as the IDE
// takes them for its New dialog, menu items and toolbar buttons.
#pragma once

#include "ComPtr.h"

#include <windows.h>
#include <ocidl.h>

namespace cbuilder::addin {

// Null when the library has no such resource.
velkast::com::ComPtr<IPictureDisp> IconPicture(const wchar_t* name);
velkast::com::ComPtr<IPictureDisp> BitmapPicture(const wchar_t* name);

} // namespace cbuilder::addin
