// Pictures of the form model (kept as the bytes their own save-to-stream
// writes) turned into picture objects and drawn.
#pragma once

#include "ComPtr.h"
#include "Value.h"

#include <windows.h>
#include <ocidl.h>

#include <optional>
#include <string>

namespace designpad::win {

// The picture object of stored bytes; nothing when they hold no picture.
velkast::com::ComPtr<IPicture> LoadPictureObject(const Picture& picture);

// The bytes a picture object's save-to-stream writes; nothing for no object
// or when it cannot save itself.
std::optional<Picture> SavePictureObject(IUnknown* picture);

// A picture file's bytes as the form keeps them; nothing when the file
// cannot be read or holds no picture.
std::optional<Picture> LoadPictureFile(const std::string& path);

// The picture's natural size in screen pixels; nothing for no picture.
std::optional<SIZE> NaturalPictureSize(const Picture& picture);

// The picture at its natural size (HIMETRIC converted with the screen's
// pixels per inch) from a top-left corner, or stretched over an area.
void DrawPictureAt(HDC dc, const Picture& picture, POINT topLeft);
void DrawPictureStretched(HDC dc, const Picture& picture, const RECT& area);
// A picture object stretched over an area; nothing for no object.
void RenderPicture(HDC dc, IPicture* picture, const RECT& area);

} // namespace designpad::win
