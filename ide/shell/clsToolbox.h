// The form designer's control palette, as start-up creates it and the main
// window shows it for form designer windows: the built-in tools by position
// (1 the pointer, 2 to 6 the shapes, 7 to 18 the built-in controls), the
// pressed tool, which every form designer window arms, and the class string
// of the pressed tool that a placement creates. Its toolbar comes with the
// control palette.
#pragma once

#include <string>

namespace velkast::shell {

class clsToolbox {
public:
    clsToolbox();
    ~clsToolbox();
    clsToolbox(const clsToolbox&) = delete;
    clsToolbox& operator=(const clsToolbox&) = delete;

    // The IDE's one palette while it exists, or null.
    static clsToolbox* Instance();

    void SetVisible(bool visible) { visible_ = visible; }
    bool Visible() const { return visible_; }
    // Rebuilds the built-in palette.
    void RestoreOriginalToolbox() {}

    // Number of tools.
    long count() const;
    // The tag of the tool at a 1-based position: the kind of object it
    // creates; "" for the pointer and for a position without a tool.
    std::wstring ButtonTag(long position) const;
    // Presses the tool at a 1-based position and arms it in every form
    // designer window (their surfaces' UserPointer = position - 1).
    void PressButton(long position);
    long PressedButton() const { return pressed_; }
    // Releases every tool and presses the pointer.
    void SelectPointer();
    // The tag of the pressed tool; "" while the pointer is pressed.
    std::wstring GetCLSID() const;

private:
    long pressed_ = 1;
    bool visible_ = false;
};

}
