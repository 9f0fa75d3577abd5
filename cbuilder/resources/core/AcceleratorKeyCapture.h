// What a key pressed in the "Press accelerator key" dialog makes of an
// accelerator: its key as the script writes it and the modifiers held.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace cbuilder::resources {

// The key-name table: the builder's string resource 12288 + a virtual-key
// code holds that code's name ("VK_F5"); codes without a name have none.
constexpr std::uint32_t kFirstKeyNameString = 12288;
using KeyNameTable = std::function<std::optional<std::string>(std::uint32_t stringId)>;

struct CapturedAcceleratorKey {
    std::string Key;      // a "VK_" name, or a character in double quotes
    bool keyControl = false;
    bool keyShift = false;
    bool keyAlt = false;
    std::string display;  // "Ctrl+", "Shift+", "Alt+" as held, then the key
};

// The accelerator a key-down gives (a virtual-key code and the Shift, Ctrl
// and Alt bits 1, 2 and 4); nothing for code 0 and for the keys that only
// modify or lock others (Shift, Ctrl, Alt, Caps Lock, Num Lock).
std::optional<CapturedAcceleratorKey> CaptureAcceleratorKey(int keyCode, int shift, const KeyNameTable& keyNames);

} // namespace cbuilder::resources
