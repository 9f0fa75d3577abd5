// The COM export windows' pictures, drawn here: the wizard's tree and list
// pictures at the indexes its nodes name (12 the project, 13 the project
// expanded, 14 a class, 15 a method or property, 16 a parameter, 18 an
// event; the places before and 17 stay empty), and the four pictures of the
// member dialog's parameter buttons.
#pragma once

#include "GdiObject.h"
#include "ImageList.h"

namespace cbuilder::comexport {

void AddClassWizPictures(velkast::forms::ImageList& images);

enum class ParameterButton { add = 0, remove = 1, up = 2, down = 3 };
velkast::win32::UniqueGdiObject<HBITMAP> ParameterButtonPicture(ParameterButton button);

} // namespace cbuilder::comexport
