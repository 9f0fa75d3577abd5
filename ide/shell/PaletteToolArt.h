// The pictures of the control palette's tools in the workspace window's
// image list, numbered as the palette's buttons use them: 1 the pointer, 2 to
// 12 the built-in controls, 15 to 19 the shapes, 20 the user-defined window.
#pragma once

#include "MenuPictureArt.h"

#include <vector>

namespace velkast::shell {

// Every picture in the list's order; 13 and 14 are empty, kept so that the
// later pictures keep their numbers.
const std::vector<PictureArt>& PaletteToolArt();

}
