// The form designer's control palette, as start-up creates it and the main
// window shows it for form designer windows. Its palette buttons come with
// the control palette.
#pragma once

namespace velkast::shell {

class clsToolbox {
public:
    void SetVisible(bool visible) { visible_ = visible; }
    bool Visible() const { return visible_; }
    // Rebuilds the built-in palette.
    void RestoreOriginalToolbox() {}

private:
    bool visible_ = false;
};

}
