// The pictures of the main window's image list, drawn as text, one
// character a pixel.
#pragma once

#include "ToolbarImages.h"

#include <windows.h>

#include <vector>

namespace velkast::shell {

// A 16 x 16 picture: sixteen rows of sixteen characters.
struct PictureArt {
    const wchar_t* key;
    const char* rows[16];
};

// Every picture of the image list, in the list's order.
const std::vector<PictureArt>& MenuPictureArt();

// The colour of a picture's character; the mask colour for '.' (transparent).
COLORREF ArtColour(char pixel);

// The picture as a 16 x 16 bitmap, the mask colour where it is transparent.
// The caller deletes it.
HBITMAP MakeArtImage(const PictureArt& picture);

}
