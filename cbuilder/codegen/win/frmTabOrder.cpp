// The tab order window.
#include "frmTabOrder.h"

#include "LateBound.h"

#include "Bstr.h"
#include "FormPlacement.h"
#include "GdiObject.h"

#include <algorithm>

namespace cbuilder::codegen {

using velkast::codegen::TabOrderSort;
using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

namespace {

// The list's margin from the window's sides, and the room left below it.
constexpr double kListMargin = 60;
// Both list measures are in twips, the scale the form is designed in; Form_Resize takes them off
// the window's inner size.
constexpr double kListBottomRoom = 100;
// In pixels, unlike the list measures above.
constexpr int kPictureSize = 16;
// Pixels of this colour turn transparent once the picture is in the image list, so a glyph must
// not contain it.
constexpr COLORREF kPictureMask = RGB(255, 0, 255);

// A toolbar button: its key, its tip, and the frame-control picture drawn
// on it.
struct ButtonDesign {
    // The key names the button and its picture, and tbTools_ButtonClick compares it as text. A key
    // changed here must be changed there too.
    const wchar_t* key;
    const wchar_t* toolTip;
    UINT pictureKind;
    UINT pictureState;
};

// The order here is both the order on the toolbar and the order of the pictures; AddButtons pairs
// the two by position.
const ButtonDesign kButtons[] = {
    {L"Up", L"Move the current control up in the list.", DFC_SCROLL, DFCS_SCROLLUP},
    {L"Down", L"Move the current control down in the list.", DFC_SCROLL, DFCS_SCROLLDOWN},
    {L"TopToBottom", L"List controls in top to bottom order.", DFC_SCROLL, DFCS_SCROLLCOMBOBOX},
    {L"LeftToRight", L"List controls in left to right order.", DFC_SCROLL, DFCS_SCROLLRIGHT},
    {L"Refresh", L"Refresh the list from the form.", DFC_CAPTION, DFCS_CAPTIONRESTORE},
    {L"Apply", L"Apply the changes to the form.", DFC_MENU, DFCS_MENUCHECK},
};

// A button picture: a frame control's glyph on the mask colour.
velkast::win32::UniqueGdiObject<HBITMAP> DrawButtonPicture(const ButtonDesign& button)
{
    // Declared before the device context and the selection, so those are destroyed first and the
    // bitmap is no longer selected when the caller uses it.
    velkast::win32::UniqueGdiObject<HBITMAP> picture = velkast::win32::ScreenBitmap(kPictureSize, kPictureSize);
    velkast::win32::MemoryDeviceContext memory;
    velkast::win32::SelectedObject selected(memory.Get(), picture.get());
    const RECT all{0, 0, kPictureSize, kPictureSize};
    velkast::win32::UniqueGdiObject<HBRUSH> mask(CreateSolidBrush(kPictureMask));
    FillRect(memory.Get(), &all, mask.get());
    // One pixel in from each side: the glyph is 14 by 14 and a rim of mask colour stays around it.
    RECT glyph{1, 1, kPictureSize - 1, kPictureSize - 1};
    DrawFrameControl(memory.Get(), &glyph, button.pictureKind, button.pictureState | DFCS_FLAT);
    return picture;
}

} // namespace

frmTabOrder::frmTabOrder(const LibraryState& library, IDispatch* documents)
    : Form(L"frmTabOrder", velkast::forms::FormDesign{L"Tab order", 0, 0, 3600, 4500, velkast::forms::vbSizable,
                                                      false, velkast::forms::vbTwips, false}),
      library_(library),
      documents_(documents)
{
    // The pictures come first, then the toolbar gets the image list, then the buttons refer to it
    // by number. The handlers capture this, so the form must stay at one address while its
    // controls can raise events.
    AddButtonPictures();
    tbTools.Images = &buttonPictures_;
    AddButtons();
    tbTools.ButtonClick = [this](velkast::forms::ToolbarButton& button) { tbTools_ButtonClick(button); };
    lstControls.MouseDown = [this](int button, int, double, double) { lstControls_MouseDown(button); };
    lstControls.DragDrop = [this](velkast::forms::Control& source, double, double y) {
        lstControls_DragDrop(source, y);
    };
}

void frmTabOrder::AddButtonPictures()
{
    for (const ButtonDesign& button : kButtons)
        buttonPictures_.Add(button.key, DrawButtonPicture(button).get(), kPictureMask);
}

void frmTabOrder::AddButtons()
{
    long picture = 0;
    // Picture numbers count from 1 in the order AddButtonPictures used: Up gets 1, Down 2, and so
    // on to Apply with 6.
    for (const ButtonDesign& button : kButtons)
        tbTools.AddButton(button.key, velkast::forms::tbrDefault, ++picture).ToolTipText = button.toolTip;
}

std::vector<velkast::forms::ControlLayout> frmTabOrder::Layout()
{
    return {{&tbTools, L"tbTools", L"", 0, 0, 3500, 390},
            {&lstControls, L"lstControls", L"", kListMargin, 450, 3360, 3500}};
}

void frmTabOrder::Form_Load()
{
    tbTools.AutoSize();
}

bool frmTabOrder::InitDialog()
{
    win::DispatchDriver documents(documents_);
    currentForm_ = DesignSurface(win::ObjectOf(win::CallMember(documents, L"GetCurrentForm")).Object());
    // Checked before Load, so a false answer leaves no filled window behind.
    if (currentForm_.IsNothing())
        return false;
    // Filling the list and centring work on the loaded window, so both come after Load.
    Load();
    LoadCompleteList(TabOrderSort::byTabIndex);
    velkast::forms::CentreOnScreen(*this);
    return true;
}

// Rebuilds the list from the form's present properties, not from the entries shown. Moves that
// were not applied are therefore lost with each of the three sorts, Refresh included.
void frmTabOrder::LoadCompleteList(TabOrderSort sort)
{
    const std::vector<std::string> names = currentForm_.ControlNames();
    const auto controlCount = static_cast<std::int16_t>(names.size());
    std::vector<velkast::codegen::TabOrderRecord> records;
    for (const std::string& name : names) {
        DesignedObject control = currentForm_.Item(name);
        const velkast::codegen::TabOrderControl texts{name,
                                                      control.GetPropertyValue("Caption"),
                                                      control.GetPropertyValue("Text"),
                                                      control.GetPropertyValue("TabIndex"),
                                                      control.GetPropertyValue("(Left)"),
                                                      control.GetPropertyValue("(Top)")};
        // A control that yields no record stays out of the list, so Apply leaves its TabIndex
        // alone.
        if (std::optional<velkast::codegen::TabOrderRecord> record =
                velkast::codegen::MakeTabOrderRecord(texts, controlCount))
            records.push_back(*record);
    }
    velkast::codegen::SortTabOrder(records, sort);
    lstControls.Clear();
    for (const velkast::codegen::TabOrderRecord& record : records)
        lstControls.AddItem(WideFromAnsi(record.text));
    if (lstControls.ListCount() > 0)
        lstControls.SetListIndex(0);
}

void frmTabOrder::tbTools_ButtonClick(velkast::forms::ToolbarButton& button)
{
    const std::wstring& key = button.Key();
    if (key == L"Up")
        MoveUp();
    else if (key == L"Down")
        MoveDown();
    else if (key == L"TopToBottom")
        LoadCompleteList(TabOrderSort::topToBottom);
    else if (key == L"LeftToRight")
        LoadCompleteList(TabOrderSort::leftToRight);
    else if (key == L"Refresh")
        LoadCompleteList(TabOrderSort::byTabIndex);
    else if (key == L"Apply")
        Apply();
}

void frmTabOrder::MoveUp()
{
    const long selected = lstControls.ListIndex();
    // The index is -1 when nothing is selected and 0 for the top entry; neither can move up.
    if (selected > 0)
        MoveEntry(selected, selected - 1);
}

void frmTabOrder::MoveDown()
{
    const long selected = lstControls.ListIndex();
    // With five entries the last index is 4: an entry at 3 can still move down, one at 4 cannot.
    if (selected >= 0 && selected < lstControls.ListCount() - 1)
        MoveEntry(selected, selected + 1);
}

// The entry ends at position to, and stays selected.
void frmTabOrder::MoveEntry(long from, long to)
{
    const std::wstring text = lstControls.List(from);
    // Removing comes first, so position to counts in the shortened list and is also the final one.
    // In A, B, C, moving 1 to 2 leaves A, C and then gives A, C, B.
    lstControls.RemoveItem(from);
    lstControls.AddItem(text, to);
    lstControls.SetListIndex(to);
}

// The entry under the pointer becomes the one dragged.
void frmTabOrder::lstControls_MouseDown(int Button)
{
    if (Button != 1)
        return;
    POINT pointer;
    GetCursorPos(&pointer);
    ScreenToClient(lstControls.hWnd(), &pointer);
    // The message takes client coordinates, hence the conversion above. It answers the nearest
    // item in the low word and a nonzero high word for a point outside the client area, in which
    // case the selection stays as it was.
    const LRESULT hit = SendMessageW(lstControls.hWnd(), LB_ITEMFROMPOINT, 0, MAKELPARAM(pointer.x, pointer.y));
    if (HIWORD(hit) == 0)
        lstControls.SetListIndex(LOWORD(hit));
    lstControls.Drag();
}

// The dragged entry is inserted at the row under the pointer and its old
// copy removed.
void frmTabOrder::lstControls_DragDrop(velkast::forms::Control& Source, double Y)
{
    const long selected = lstControls.ListIndex();
    if (&Source != &lstControls || selected < 0)
        return;
    const long rowHeight = static_cast<long>(SendMessageW(lstControls.hWnd(), LB_GETITEMHEIGHT, 0, 0));
    // The item height is in pixels, so Y is converted to pixels first; the top index accounts for
    // a scrolled list.
    const long row = velkast::codegen::TabOrderDropRow(ScaleToPixelsY(Y), rowHeight, lstControls.TopIndex(),
                                                       lstControls.ListCount());
    const std::wstring text = lstControls.List(selected);
    lstControls.AddItem(text, row);
    // The insertion pushes the old copy down by one if it happened at or above it. Dragging 3 to
    // row 1: the old copy is at 4, and the entry ends at 1. Dragging 1 to row 4: the old copy
    // stays at 1, and its removal pulls the entry up to 3.
    const long oldCopy = row <= selected ? selected + 1 : selected;
    lstControls.RemoveItem(oldCopy);
    lstControls.SetListIndex(row <= selected ? row : row - 1);
}

void frmTabOrder::Apply()
{
    const std::vector<std::string> names = currentForm_.ControlNames();
    for (long position = 0; position < lstControls.ListCount(); ++position) {
        const std::string name = velkast::codegen::TabOrderControlName(AnsiFromWide(lstControls.List(position)));
        // The names are read afresh, so an entry whose control is gone from the form is skipped.
        // Its position is not reused: if the middle one of three is gone, the others get 0 and 2.
        if (std::find(names.begin(), names.end(), name) == names.end())
            continue;
        currentForm_.Item(name).SetPropertyValue("TabIndex", std::to_string(position), true);
    }
    Hide();
    FocusDesignSurface();
}

void frmTabOrder::Form_Resize()
{
    const double listTop = tbTools.Top() + tbTools.Height() + 60;
    const double width = ScaleWidth() - 2 * kListMargin;
    const double height = ScaleHeight() - listTop - kListBottomRoom;
    // A window too small for the list and its margins keeps the list's last size instead of
    // passing a zero or negative one.
    if (width > 0 && height > 0)
        lstControls.Move(kListMargin, listTop, width, height);
}

void frmTabOrder::Form_Unload(int&)
{
    FocusDesignSurface();
}

void frmTabOrder::FocusDesignSurface()
{
    // InitDialog may have found no form, and unloading must then not ask for its window.
    if (!currentForm_.IsNothing())
        SetFocus(currentForm_.Window());
}

} // namespace cbuilder::codegen
