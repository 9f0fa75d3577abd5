// The control palette's buttons: the built-in tools, the ActiveX tools and
// their pictures, the pressed tool, the saved tools and the layout.
#include "clsToolbox.h"

#include "PaletteTools.h"
#include "clsEnumActiveX.h"
#include "clsForms.h"
#include "clsToolboxObject.h"

#include "WindowHelpers.h"
#include "mdlExtractIcon.h"

#include "Application.h"
#include "Bstr.h"
#include "Form.h"
#include "ImageList.h"
#include "PictureBox.h"
#include "Procedure.h"
#include "Screen.h"
#include "Settings.h"
#include "Toolbar.h"

#include <algorithm>

namespace velkast::documents {

namespace {

// Drives the palette's toolbar and treats its buttons as the only record of the tools. Init binds
// the controls, hooks their events and loads the saved tools; until then the count is 0 and loops
// over the buttons do nothing. A click releases the other buttons, presses the chosen one and
// passes its number to the designer windows. ActiveX tools come from the settings, from add-ins or
// from the dialog, and all are appended the same way, with a class tag and a picture whose bitmap
// entry can be read back for saving.
constexpr wchar_t kModule[] = L"clsToolbox.cls";
// Toolbox bitmaps are drawn on light grey, which the image list leaves out.
constexpr COLORREF kToolboxBitmapBackground = RGB(192, 192, 192);

// Set by the constructor and not owned; it points to the palette constructed last, until that one
// is destroyed.
clsToolbox* livePalette = nullptr;

std::wstring ReadToolboxSetting(const std::wstring& key, const std::wstring& defaultValue)
{
    return forms::GetSetting(forms::App().Title, kToolboxSection, key, defaultValue);
}

}

clsToolbox::clsToolbox() : object_(new clsToolboxObject(*this))
{
    livePalette = this;
}

clsToolbox::~clsToolbox()
{
    // Add-ins may still hold references to the dispatch object after the palette is gone, so its
    // back pointer is cleared here.
    object_->Disconnect();
    // A palette constructed later may have taken this place, and must keep it.
    if (livePalette == this)
        livePalette = nullptr;
}

clsToolbox* clsToolbox::Instance()
{
    return livePalette;
}

IDispatch* clsToolbox::Dispatch() const
{
    return static_cast<IDispatch*>(object_.Get());
}

void clsToolbox::Init(forms::PictureBox& box, forms::ImageList& images, forms::Toolbar& toolbar)
{
    box_ = &box;
    images_ = &images;
    toolbar_ = &toolbar;
    // Both handlers capture this, so the palette must outlive the events of the toolbar and the
    // box.
    toolbar.ButtonClick = [this](forms::ToolbarButton& Button) { Toolbar_ButtonClick(Button); };
    // The snippet toolbox shares the box and lays it out too.
    box.Resize = [this, before = box.Resize] {
        // The handler found on the box is kept and runs first, so hooking the palette in does not
        // cut off the earlier layout.
        if (before)
            before();
        Box_Resize();
    };
    // Comes last, because loading tools uses the toolbar and the image list bound above.
    Form_Load();
}

long clsToolbox::count() const
{
    return toolbar_ ? toolbar_->ButtonCount() : 0;
}

std::wstring clsToolbox::ButtonTag(long position) const
{
    // Positions outside 1 to count give an empty text, so callers may pass 0 or an index from an
    // add-in unchecked.
    return position >= 1 && position <= count() ? toolbar_->Buttons(position).Tag : std::wstring();
}

long clsToolbox::PressedButton() const
{
    for (long position = 1; position <= count(); ++position)
        if (toolbar_->Buttons(position).Value())
            return position;
    return 0;
}

std::wstring clsToolbox::GetCLSID() const
{
    const long pressed = PressedButton();
    // Position 1 is the pointer, which creates nothing, so it reads the same as no pressed button.
    return pressed > 1 ? ButtonTag(pressed) : std::wstring();
}

void clsToolbox::ResetButtons()
{
    for (long position = 1; position <= count(); ++position)
        toolbar_->Buttons(position).SetValue(false);
}

// Changes only the button states; passing a tool on to the designer windows is left to
// Toolbar_ButtonClick.
void clsToolbox::SelectPointer()
{
    errors::Procedure proc(kModule, L"SelectPointer");
    proc.Step(1, [&] {
        if (!toolbar_)
            return;
        ResetButtons();
        toolbar_->Buttons(1).SetValue(true);
    });
}

void clsToolbox::PressButton(long position)
{
    if (position >= 1 && position <= count())
        Toolbar_ButtonClick(toolbar_->Buttons(position));
}

void clsToolbox::Toolbar_ButtonClick(forms::ToolbarButton& Button)
{
    errors::Procedure proc(kModule, L"Toolbar_ButtonClick");
    proc.Step(1, [&] {
        ResetButtons();
        Button.SetValue(true);
    });
    // Designers count tools from 0, the toolbar from 1: button 1, the pointer, is passed as 0, and
    // button 7 as 6.
    proc.Step(2, [&] { FormWindows().SetSelectedButton(static_cast<short>(Button.Index() - 1)); });
    shell::SetFocusOnMainForm();
}

void clsToolbox::SetVisible(bool bVisible)
{
    visible_ = bVisible;
    if (toolbar_)
        toolbar_->SetVisible(bVisible);
}

void clsToolbox::RemoveAllButtons()
{
    errors::Procedure proc(kModule, L"RemoveAllButtons");
    proc.Step(1, [&] {
        // Removal moves later buttons down one position, so walking from the end leaves the
        // positions still to visit unchanged. Stopping at 2 keeps the pointer.
        for (long position = count(); position >= 2; --position)
            toolbar_->RemoveButton(position);
    });
}

void clsToolbox::RemoveButton(const std::wstring& ControlClass)
{
    errors::Procedure proc(kModule, L"RemoveButton", ControlClass);
    proc.Step(1, [&] {
        for (long position = 2; position <= count(); ++position) {
            if (toolbar_->Buttons(position).Tag == ControlClass) {
                toolbar_->RemoveButton(position);
                // Leaves after the first match: a second button with the same tag stays, and the
                // loop does not run on over shifted positions.
                return;
            }
        }
    });
}

bool clsToolbox::AddButton(const std::wstring& ControlClass, const std::wstring& TooltipText)
{
    errors::Procedure proc(kModule, L"AddButton", ControlClass);
    bool added = false;
    proc.Step(1, [&] {
        const std::vector<ActiveXEntry>& entries = ActiveXCatalogue().Entries();
        const std::string progId = com::AnsiFromWide(ControlClass);
        // The control is looked up by ProgID, but its button is tagged with the class id, which is
        // the text RemoveButton compares.
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const ActiveXEntry& control) { return control.ProgID == progId; });
        if (!toolbar_ || entry == entries.end())
            return;
        AppendActiveXTool(com::WideFromAnsi(entry->ClsId), TooltipText, com::WideFromAnsi(entry->Bitmap));
        added = true;
    });
    return added;
}

void clsToolbox::AppendActiveXTool(const std::wstring& tag, const std::wstring& tooltip, const std::wstring& bitmap)
{
    forms::ToolbarButton& button = toolbar_->AddButton();
    button.Tag = tag;
    button.ToolTipText = tooltip;
    button.SetImage(DrawToolPicture(bitmap));
}

// Turns a bitmap entry into an image list index. The GDI bitmap is owned here and released on
// return, after the image list has been given it.
long clsToolbox::DrawToolPicture(const std::wstring& bitmap)
{
    const win32::UniqueGdiObject<HBITMAP> picture = shell::LoadToolboxBitmap(bitmap);
    if (!picture)
        return kFallbackPicture;
    const long index = images_->Add(L"", picture.get(), kToolboxBitmapBackground);
    if (index <= 0)
        return kFallbackPicture;
    // The entry is kept as the picture's tag because SaveToolbox reads it back from there; the
    // button itself holds only the index.
    images_->SetTag(index, bitmap);
    return index;
}

void clsToolbox::SquareButtons(SIZE remembered)
{
    // The height is used for both sides: a remembered size of 24 by 22 becomes 22 by 22.
    toolbar_->SetButtonSize({remembered.cy, remembered.cy});
    InvalidateRect(toolbar_->hWnd(), nullptr, TRUE);
    Box_Resize();
}

void clsToolbox::Form_Load()
{
    errors::Procedure proc(kModule, L"Form_Load");
    proc.Step(1, [&] {
        const std::vector<SavedTool> tools = ReadSavedTools(ReadToolboxSetting);
        // Leaves only this step, so the pointer is still selected below when no tools are saved.
        if (tools.empty())
            return;
        // Read before the first tool is appended, so that SquareButtons works from the size the
        // buttons had without the new pictures.
        const SIZE remembered = toolbar_->ButtonSize();
        for (const SavedTool& tool : tools)
            AppendActiveXTool(tool.tag, tool.tooltip, tool.picture);
        SquareButtons(remembered);
    });
    SelectPointer();
}

void clsToolbox::RestoreOriginalToolbox()
{
    errors::Procedure proc(kModule, L"RestoreOriginalToolbox");
    proc.Step(1, [&] {
        if (!toolbar_)
            return;
        // The order fixes the positions: the pointer stays at 1, the built-in tools follow it, and
        // the saved ActiveX tools go after them.
        RemoveAllButtons();
        AppendBuiltInTools(*toolbar_);
        Form_Load();
    });
}

void clsToolbox::AppendBuiltInTools(forms::Toolbar& toolbar)
{
    for (const BuiltInTool& tool : BuiltInTools()) {
        forms::ToolbarButton& button = toolbar.AddButton(tool.key, forms::tbrDefault, tool.picture);
        button.ToolTipText = tool.tooltip;
        button.Tag = tool.tag;
    }
}

// The toolbar fills the box: one button high first, so that it wraps its
// buttons to the box's width, then as high as the box.
void clsToolbox::Box_Resize()
{
    if (!toolbar_ || !box_ || !toolbar_->hWnd())
        return;
    const double twipsPerPixelY = forms::Screen::TwipsPerPixelY();
    // The button size is in pixels and Move takes twips, so the height is converted: 22 pixels at
    // 15 twips each give 330.
    toolbar_->Move(0, 0, box_->ScaleWidth(), toolbar_->ButtonSize().cy * twipsPerPixelY);
    // Lets the toolbar handle the messages of the first move before it gets its full height.
    forms::DoEvents();
    toolbar_->Move(0, 0, box_->ScaleWidth(), box_->ScaleHeight());
    toolbar_->AutoSize();
}

// Saved as positions: keys of a position beyond the count are left behind
// and ignored.
void clsToolbox::SaveToolbox()
{
    std::vector<SavedTool> buttons;
    for (long position = 1; position <= count(); ++position) {
        const forms::ToolbarButton& button = toolbar_->Buttons(position);
        const long image = button.Image();
        buttons.push_back({button.Tag, button.ToolTipText,
                           image >= 1 && image <= images_->Count() ? images_->Tag(image) : std::wstring()});
    }
    for (const auto& [key, value] : SavedToolboxValues(buttons))
        forms::SaveSetting(forms::App().Title, kToolboxSection, key, value);
}

}
