// Draws the toolbox bitmap of an ActiveX control, named the way the registry
// names it ("file, resource number"), into a picture box sized to it.
#pragma once

#include "GdiObject.h"
#include "PixelPictureBox.h"

#include <string>

namespace velkast::shell {

// True when the bitmap was drawn; the box is cleared first and stays empty
// when the file or its bitmap cannot be loaded. The file is opened as an
// image resource only: no code of it runs.
bool DrawIconFromFile(const std::wstring& szFileName, forms::PixelPictureBox& Ctrl);

// The bitmap that such a text names, read the same way; null when the file
// or its bitmap cannot be loaded.
win32::UniqueGdiObject<HBITMAP> LoadToolboxBitmap(const std::wstring& szFileName);

}
