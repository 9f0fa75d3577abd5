// The control palette: the tool strip on the workspace window's Toolbox page
// from which the user picks what to place on a form (the pointer, five
// shapes, twelve built-in controls and any installed ActiveX controls). Its
// state is the toolbar it drives: button 1 the pointer, 2 to 6 the shapes,
// 7 to 18 the built-in controls, ActiveX tools after them, each button's tag
// the class of what it creates. The pressed button is the tool every form
// designer window has armed. Add-ins reach it as the dispatch interface
// clsToolbox of the type library Velkast.
#pragma once

#include "ComPtr.h"

#include <windows.h>

#include <string>

namespace velkast::forms {
class ImageList;
class PictureBox;
class Toolbar;
class ToolbarButton;
}

namespace velkast::documents {

class clsToolboxObject;
class frmSelectOCX;

class clsToolbox {
public:
    clsToolbox();
    ~clsToolbox();
    clsToolbox(const clsToolbox&) = delete;
    clsToolbox& operator=(const clsToolbox&) = delete;

    // The IDE's one palette while it exists, or null.
    static clsToolbox* Instance();

    // Binds the palette to the workspace window's Toolbox-page box, image
    // list and toolbar, and loads the saved tools.
    void Init(forms::PictureBox& box, forms::ImageList& images, forms::Toolbar& toolbar);
    forms::Toolbar* BoundToolbar() const { return toolbar_; }
    // The palette as add-ins call it.
    IDispatch* Dispatch() const;

    // Removes every button but the pointer, from the last one down.
    void RemoveAllButtons();
    // Removes the first button from position 2 on whose tag is ControlClass
    // (case counts).
    void RemoveButton(const std::wstring& ControlClass);
    // Adds a tool for a catalogued ProgID, tagged with its class id; False
    // when the catalogue has no control of that ProgID.
    bool AddButton(const std::wstring& ControlClass, const std::wstring& TooltipText);
    // Number of buttons.
    long count() const;

    void SetVisible(bool bVisible);
    bool Visible() const { return visible_; }
    // Releases every button and presses the pointer.
    void SelectPointer();
    // The tag of the pressed button; "" for none and for the pointer.
    std::wstring GetCLSID() const;
    // Number of buttons less the pointer and the five shapes.
    long BtnCount() const { return count() - 6; }
    // The tag of button index + 6.
    std::wstring BtnClass(long index) const { return ButtonTag(index + 6); }
    // Rebuilds the built-in tools and reloads the saved ActiveX tools.
    void RestoreOriginalToolbox();
    // Lets the user choose the ActiveX tools in the "ActiveX Components"
    // dialog, and saves the palette.
    void PresentControlDialog();

    // Appends buttons 2 to 18, the shapes and built-in controls, to a
    // toolbar that holds the pointer.
    static void AppendBuiltInTools(forms::Toolbar& toolbar);

    // The tag of the button at a 1-based position; "" for none.
    std::wstring ButtonTag(long position) const;
    // Presses the button at a 1-based position, as a click on it does.
    void PressButton(long position);
    // The position of the pressed button, 0 for none.
    long PressedButton() const;

private:
    void Form_Load();
    void Toolbar_ButtonClick(forms::ToolbarButton& Button);
    void Box_Resize();
    void ResetButtons();
    // Appends an ActiveX tool showing the picture drawn from a toolbox
    // bitmap entry ("file,number").
    void AppendActiveXTool(const std::wstring& tag, const std::wstring& tooltip, const std::wstring& bitmap);
    // The image-list picture drawn from the bitmap entry, appended with the
    // entry as its tag; the fallback picture when it cannot be drawn.
    long DrawToolPicture(const std::wstring& bitmap);
    // Has the buttons take one square size after tools were appended.
    void SquareButtons(SIZE remembered);
    void SaveToolbox();
    // Removes the ActiveX tools the dialog no longer ticks and appends those
    // it newly ticks.
    void ApplyControlDialog(frmSelectOCX& dialog);

    forms::PictureBox* box_ = nullptr;
    forms::ImageList* images_ = nullptr;
    forms::Toolbar* toolbar_ = nullptr;
    bool visible_ = false;
    com::ComPtr<clsToolboxObject> object_;
};

}
