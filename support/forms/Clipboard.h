// The clipboard as the windows use it: emptied and given a text.
#pragma once

#include <windows.h>

#include <string>

namespace velkast::forms {

// Empties the clipboard and puts the text on it, with the owner window as
// the clipboard's owner.
void PutOnClipboard(HWND owner, const std::wstring& text);

}
