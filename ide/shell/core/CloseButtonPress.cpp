// Press, move and release on a caption bar's close button.
#include "CloseButtonPress.h"

namespace velkast::shell {

bool CloseButtonPress::Press(const CloseButtonRect& button, long x, long y)
{
    if (!button.InRect(x, y))
        return false;
    pressed_ = true;
    return true;
}

std::optional<bool> CloseButtonPress::Move(const CloseButtonRect& button, long x, long y) const
{
    if (!pressed_)
        return std::nullopt;
    // False means held but outside the button, which differs from the empty answer for no press.
    return button.InRect(x, y);
}

CloseButtonPress::Release CloseButtonPress::Up(const CloseButtonRect& button, long x, long y)
{
    if (!pressed_)
        return {};
    // The press ends wherever the release lands, so a release outside does not close and later
    // moves answer nothing.
    pressed_ = false;
    return {true, button.InRect(x, y)};
}

}
