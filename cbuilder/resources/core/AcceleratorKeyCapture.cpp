// Key-downs turned into accelerator keys.
#include "AcceleratorKeyCapture.h"

namespace cbuilder::resources {

namespace {

// Turns a key-down into an accelerator: keys that only modify others yield nothing, the shift bits
// become the three flags and the display prefix, and KeyOfCode supplies the key, by its table name
// or as a quoted character.
constexpr int kShiftBit = 1, kCtrlBit = 2, kAltBit = 4;

bool OnlyModifiesOtherKeys(int keyCode)
{
    switch (keyCode) {
    case 16:   // Shift
    case 17:   // Ctrl
    case 18:   // Alt
    case 20:   // Caps Lock
    case 144:  // Num Lock
        return true;
    default:
        return false;
    }
}

std::string KeyOfCode(int keyCode, const KeyNameTable& keyNames)
{
    // Code 116 asks for string 12288 + 116 = 12404. A missing or empty name falls through to the
    // quoted character, so 65 without a name gives "A", quotes included.
    if (keyCode >= 1 && keyCode <= 254) {
        if (std::optional<std::string> name = keyNames(kFirstKeyNameString + static_cast<std::uint32_t>(keyCode));
            name && !name->empty())
            return *name;
    }
    return std::string("\"") + static_cast<char>(keyCode) + "\"";
}

} // namespace

std::optional<CapturedAcceleratorKey> CaptureAcceleratorKey(int keyCode, int shift, const KeyNameTable& keyNames)
{
    if (keyCode == 0 || OnlyModifiesOtherKeys(keyCode))
        return std::nullopt;
    CapturedAcceleratorKey captured;
    captured.keyControl = (shift & kCtrlBit) != 0;
    captured.keyShift = (shift & kShiftBit) != 0;
    captured.keyAlt = (shift & kAltBit) != 0;
    if (captured.keyControl)
        captured.display += "Ctrl+";
    if (captured.keyShift)
        captured.display += "Shift+";
    if (captured.keyAlt)
        captured.display += "Alt+";
    captured.Key = KeyOfCode(keyCode, keyNames);
    captured.display += captured.Key;
    return captured;
}

} // namespace cbuilder::resources
