// The pictures of the main window's image list: one small picture per key,
// shared by the menu decoration and the toolbar.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velkast::shell {

constexpr COLORREF kMenuImageMask = RGB(255, 0, 255);

// The keys of the main window's image list, in its order.
const std::vector<std::wstring>& MenuImageKeys();

// The 16 x 16 picture of the key, the mask colour where it is transparent;
// null for a key the list does not hold. The caller deletes it.
HBITMAP MakeMenuImage(const std::wstring& key);

}
