// The designer's clipboard commands over the real clipboard: the form
// block of the selected sites is handed over under a private format that
// is registered by name, so that no other program's data that happens to
// use a fixed format number is ever pasted as a form block.
#pragma once

#include "FormDocument.h"

#include <windows.h>

namespace designpad::win {

// The name the private format is registered under.
constexpr const wchar_t* kFormBlockFormatName = L"Velkast DesignPad Form Block";

UINT FormBlockFormat();

// Copy: the block of the selected sites on the clipboard; the memory handle
// given to the clipboard, or null when nothing was copied.
HANDLE CopySelection(FormDocument& form, HWND owner);
// Cut: Copy, then the selected sites deleted when something was copied.
HANDLE CutSelection(FormDocument& form, HWND owner);
// Paste: the sites of the block on the clipboard added and selected; false
// when the clipboard holds no block or the block is refused.
bool PasteFromClipboard(FormDocument& form, HWND owner);
// CanPaste: the clipboard holds a form block.
bool CanPaste();

} // namespace designpad::win
