// The pictures of the main window's image list: one small drawn image per
// key, shared by the menu decoration and the toolbar.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velkast::shell {

constexpr COLORREF kMenuImageMask = RGB(255, 0, 255);

// The keys of the main window's image list, in its order.
const std::vector<std::wstring>& MenuImageKeys();

// A 16 x 16 picture for the key: a tinted square with the key's initial.
HBITMAP MakeMenuImage(const std::wstring& key);

}
