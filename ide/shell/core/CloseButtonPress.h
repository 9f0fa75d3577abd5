// The close button of a caption bar as the left mouse button works it: a
// press on it, moves while held (drawn pushed only while inside), and a
// release that closes only when it lands on the button again.
#pragma once

#include "CaptionBarLayout.h"

#include <optional>

namespace velkast::shell {

class CloseButtonPress {
public:
    // A press inside the button starts the press (true); elsewhere nothing.
    bool Press(const CloseButtonRect& button, long x, long y);
    // While pressed: whether the button is to be drawn pushed; nothing when
    // no press is held.
    std::optional<bool> Move(const CloseButtonRect& button, long x, long y) const;

    struct Release {
        bool handled = false;  // the release ended a press on the button
        bool close = false;    // and landed on it: the bar raises CloseButton
    };
    Release Up(const CloseButtonRect& button, long x, long y);
    bool Pressed() const { return pressed_; }
    // The press ends without a click (the mouse capture was lost).
    void Cancel() { pressed_ = false; }

private:
    bool pressed_ = false;
};

}
