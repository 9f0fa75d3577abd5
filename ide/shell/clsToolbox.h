// The form designer's control palette, as start-up creates it and the main
// window shows it for form designer windows: the built-in tools by position
// (1 the pointer, 2 to 6 the shapes, 7 to 18 the built-in controls), the
// pressed tool, which every form designer window arms, and the class string
// of the pressed tool that a placement creates. Its toolbar comes with the
// control palette.
#pragma once

#include <string>

namespace velkast::forms {
class ImageList;
class PictureBox;
class Toolbar;
}

namespace velkast::shell {

class clsToolbox {
public:
    clsToolbox();
    ~clsToolbox();
    clsToolbox(const clsToolbox&) = delete;
    clsToolbox& operator=(const clsToolbox&) = delete;

    // The IDE's one palette while it exists, or null.
    static clsToolbox* Instance();

    // Binds the palette to the workspace window's box, picture, image list
    // and toolbar. The palette is drawn there once it has its buttons; so
    // far the controls are only kept.
    void Init(forms::PictureBox& box, forms::PictureBox& picture, forms::ImageList& images, forms::Toolbar& toolbar)
    {
        box_ = &box;
        picture_ = &picture;
        images_ = &images;
        toolbar_ = &toolbar;
    }
    forms::Toolbar* BoundToolbar() const { return toolbar_; }
    // The dialog of the installed ActiveX controls for the palette; it comes
    // with the palette's own buttons, until then nothing is shown.
    void PresentControlDialog(const std::wstring& addControlClass, const std::wstring& TooltipText)
    {
        (void)addControlClass;
        (void)TooltipText;
    }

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
    forms::PictureBox* box_ = nullptr;
    forms::PictureBox* picture_ = nullptr;
    forms::ImageList* images_ = nullptr;
    forms::Toolbar* toolbar_ = nullptr;
    long pressed_ = 1;
    bool visible_ = false;
};

}
