// Key codes and scroll commands the engine understands; their values are
// those of the Windows virtual keys and scroll-bar codes, so the control
// passes them through unchanged.
#pragma once

namespace velkast::hilitor {

enum EditorKey {
    kKeyTab = 0x09,
    kKeyPageUp = 0x21,
    kKeyPageDown = 0x22,
    kKeyEnd = 0x23,
    kKeyHome = 0x24,
    kKeyLeft = 0x25,
    kKeyUp = 0x26,
    kKeyRight = 0x27,
    kKeyDown = 0x28,
    kKeyInsert = 0x2D,
    kKeyDelete = 0x2E,
    kKeyY = 0x59,
    kKeyF2 = 0x71,
};

enum EditorCharacter {
    kCharBackspace = 8,
    kCharTab = 9,
    kCharEnter = 13,
};

enum ScrollCommand {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
};

}  // namespace velkast::hilitor
