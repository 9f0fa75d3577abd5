// The keys of the property grid: what a key pressed in the grid does, the
// text a keypad key puts in the text editor, and the list editor's jump to
// the entry a typed character names.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkast::documents {

// What a key pressed down in the grid does, tried from the top.
enum class GridKeyAction {
    Help,         // F1
    GoDown,       // Down, Up, Home, End, Page Down, Page Up: an open editor
    GoUp,         // is hidden, then the grid moves
    GoStart,
    GoEnd,
    PageDown,
    PageUp,
    ShowList,     // F4: the list editor's drop-down list
    Swallow,      // codes below 32 or above 255
    Accelerator,  // Shift, Ctrl or Alt held, or codes up to 90
    Edit,         // any other: the editor of the selected value opens
};

// Bits of the shift state that comes with a key.
constexpr long kShiftMask = 1;
constexpr long kCtrlMask = 2;
constexpr long kAltMask = 4;

GridKeyAction GridKeyDownAction(long keyCode, long shift);

// The whole text a keypad key puts in the text editor: the digits (codes 96
// to 105) and "*", "+", "-", ".", "/" (106, 107, 109, 110, 111); nothing for
// other keys, which leave the text as it is.
std::optional<std::wstring> KeypadText(long keyCode);

// The caret position that puts the caret after any text the editor holds.
constexpr long kCaretAtEnd = 1024;

// The entry of the list editor that a typed key chooses: from the current
// entry (the first when none is chosen, listIndex -1) on, wrapping once, the
// first entry whose first character is the key, compared in upper case. An
// entry's leading "-" is dropped; for a key that is not a digit only the
// text after an entry's first " - " counts, without a leading "(". Without a
// match the choice stays: answers listIndex.
long ChooseLBFromTheKey(const std::vector<std::wstring>& entries, long listIndex, wchar_t key);

}
