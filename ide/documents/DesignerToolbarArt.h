// The pictures of the form designer's toolbar, under the keys of its image
// list: "ZoomIn", "ZoomOut", "Pane", the four alignments, "Front", "Back"
// and the four sizings.
#pragma once

#include "MenuPictureArt.h"

#include <vector>

namespace velkast::documents {

const std::vector<shell::PictureArt>& DesignerToolbarArt();

}
