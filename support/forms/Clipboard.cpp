/*
 * Replaces the clipboard's content with a text, copied into movable memory that belongs to the
 * system once accepted and is freed here if refused; a clipboard that cannot be opened stays
 * unchanged.
 */
#include "Clipboard.h"

#include <cstring>

namespace velkast::forms {

void PutOnClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

}
