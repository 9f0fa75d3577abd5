// The resource editor's pictures, drawn here: the tree's folders, closed and
// open, and its resources, and one picture for each toolbar button, under
// the button's key.
#pragma once

#include "ImageList.h"

namespace cbuilder::resources {

// Keys of the tree's pictures; the toolbar's are the buttons' keys.
inline constexpr wchar_t FolderClosedPicture[] = L"FolderClosed";
inline constexpr wchar_t FolderOpenPicture[] = L"FolderOpen";
inline constexpr wchar_t ResourcePicture[] = L"Resource";

// Adds every picture to the list (16 x 16).
void AddResourceEditorPictures(velkast::forms::ImageList& images);

} // namespace cbuilder::resources
