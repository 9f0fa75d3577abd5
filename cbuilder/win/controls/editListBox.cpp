// The editable list box: the list's members passed through, the in-place
// edit with its wizard and delete buttons, and the stored rows.
#include "editListBox.h"

#include "Screen.h"

#include <algorithm>
#include <string>

namespace cbuilder::controls {

using velkast::com::ComPtr;
using velkast::forms::ControlLayout;
namespace Screen = velkast::forms::Screen;

namespace {

// Widths and positions here are in twips; at 15 twips to the pixel a button is a little over 20
// pixels wide.
constexpr double kButtonWidth = 305;
constexpr double kEditLeft = 30;
// The delete button overlaps the wizard button's left edge by this much.
constexpr double kButtonOverlap = 15;
constexpr long kSelectAllLength = 1024;
// Rows are counted in 16 bits.
constexpr long kMostRows = 32767;

// A cancel counts only as True (-1); any other value lets the change go on.
bool Refused(short Cancel)
{
    // A handler that sets Cancel to 1 has therefore not refused anything.
    return Cancel == -1;
}

// The row index kept in the edit box's tag, when it is a number.
bool RowOfTag(const std::wstring& tag, short& row)
{
    // Only plain digits pass, so an empty tag, a sign or a space is rejected before the
    // conversion. The limit of five digits keeps std::stol from overflowing: "123456" fails here,
    // while "40000" passes and is turned away by the range check below.
    if (tag.empty() || !std::all_of(tag.begin(), tag.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }) ||
        tag.size() > 5)
        return false;
    const long number = std::stol(tag);
    if (number > kMostRows)
        return false;
    // The range check above makes this narrowing lossless; row is left untouched on each failing
    // path.
    row = static_cast<short>(number);
    return true;
}

}

// Wires the parts together. The edit parts start hidden, and their visibility is what later tells
// EndEdit whether an edit is open, so they must be hidden before the first event arrives.
editListBox::editListBox()
{
    for (velkast::forms::Control* part : std::initializer_list<velkast::forms::Control*>{&txtEdit, &cmdWiz, &cmdDel})
        part->SetVisible(false);
    cmdDel.Graphical = true;
    lstBox.DblClick = [this] { StartEdit(); };
    lstBox.Click = [this] {
        if (Click)
            Click();
    };
    lstBox.KeyDown = [this](int& KeyCode, int& Shift) {
        if (KeyDown)
            KeyDown(KeyCode, Shift);
    };
    lstBox.KeyUp = [this](int& KeyCode, int& Shift) {
        if (KeyUp)
            KeyUp(KeyCode, Shift);
    };
    lstBox.KeyPress = [this](int& KeyAscii) {
        if (KeyPress)
            KeyPress(KeyAscii);
    };
    // Unlike the other mouse events this one goes through a method, because an open edit must be
    // ended before the host hears of the click.
    lstBox.MouseDown = [this](int Button, int Shift, double X, double Y) { lstBox_MouseDown(Button, Shift, X, Y); };
    lstBox.MouseMove = [this](int Button, int Shift, double X, double Y) {
        if (MouseMove)
            MouseMove(Button, Shift, X, Y);
    };
    lstBox.MouseUp = [this](int Button, int Shift, double X, double Y) {
        if (MouseUp)
            MouseUp(Button, Shift, X, Y);
    };
    // Filling the box from code can set this flag as well as typing, which is why StartEdit clears
    // it after its own SetText.
    txtEdit.Change = [this] { changed_ = true; };
    txtEdit.KeyDown = [this](int& KeyCode, int& Shift) { txtEdit_KeyDown(KeyCode, Shift); };
    cmdWiz.Click = [this] { cmdWiz_Click(); };
    cmdDel.Click = [this] { cmdDel_Click(); };
}

std::vector<ControlLayout> editListBox::Parts()
{
    // In the starting layout the wizard button spans 4495 to 4800 and the delete button 4205 to
    // 4510, which gives the overlap of 15. StartEdit places the three edit parts anew for each
    // edit.
    return {{&lstBox, L"lstBox", L"", 0, 0, 4800, 3600},
            {&txtEdit, L"txtEdit", L"", kEditLeft, 0, 4800 - kEditLeft, 285},
            {&cmdWiz, L"cmdWiz", L"...", 4800 - kButtonWidth, 0, kButtonWidth, 375},
            {&cmdDel, L"cmdDel", L"X", 4800 - 2 * kButtonWidth + kButtonOverlap, 0, kButtonWidth, 375}};
}

void editListBox::AfterCreate()
{
    StoredControl::AfterCreate();
    font_ = AmbientFont();
    ApplyFont(lstBox, font_.Get());
}

void editListBox::UserControl_Resize()
{
    // Only the list follows the control's size; the edit parts get their places from the row when
    // an edit starts.
    PlacePart(lstBox, 0, 0, ScaleWidth(), ScaleHeight());
}

LRESULT editListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows asks the parent for a list's colours with this message and paints with the brush
    // returned. Requests for other windows go on to the base class.
    if (message == WM_CTLCOLORLISTBOX && reinterpret_cast<HWND>(lParam) == lstBox.hWnd())
        return colors_.Apply(reinterpret_cast<HDC>(wParam));
    return StoredControl::WindowProc(message, wParam, lParam);
}

// Opens the edit over the selected row. It measures the row, places and shows the parts, and only
// then tells the host, whose DblClick handler thus finds the edit already open.
void editListBox::StartEdit()
{
    RECT client{};
    GetClientRect(lstBox.hWnd(), &client);
    const double clientWidth = client.right * Screen::TwipsPerPixelX();
    // ListIndex is -1 when no row is selected, and then no edit opens and DblClick is not raised.
    const short row = ListIndex();
    if (row < 0)
        return;
    const std::wstring text = lstBox.List(row);
    // The row's height is that of its text in the control's font, as high
    // as the list's rows when the list shows that font.
    HFONT font = nullptr;
    // The handle belongs to the font object, so it must not be deleted here. Without a font the
    // stock GUI font is measured instead.
    if (font_)
        font_->get_hFont(&font);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    // An empty text is measured as one space, so that the edit box still gets the height of a row.
    if (text.empty())
        GetTextExtentPoint32W(screen, L" ", 1, &extent);
    // The previous font has to be back in the device context before it is released.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    const double rowHeight = static_cast<long>(extent.cy * Screen::TwipsPerPixelY());
    // The position counts from the first visible row. With rows of 240 twips, row 5 in a list
    // scrolled to row 2 gives 240 * 3 = 720.
    const double top = rowHeight * (row - lstBox.TopIndex());

    // The tag ties the edit to its row. EndEdit writes to this row and not to the selected one, as
    // a click may have moved the selection by then.
    txtEdit.Tag = std::to_wstring(row);
    txtEdit.SetText(text);
    PlacePart(txtEdit, kEditLeft, top, clientWidth, rowHeight);
    // The wizard button ends flush with the edit box. For a client width of 4740 the box spans 30
    // to 4770, the wizard button 4465 to 4770 and the delete button 4175 to 4480.
    const double wizardLeft = clientWidth + kEditLeft - kButtonWidth;
    PlacePart(cmdWiz, wizardLeft, top, kButtonWidth, rowHeight);
    PlacePart(cmdDel, wizardLeft - kButtonWidth + kButtonOverlap, top, kButtonWidth, rowHeight);
    // The edit box comes first and the buttons after it, so that they lie on top of its right end.
    for (velkast::forms::Control* part : std::initializer_list<velkast::forms::Control*>{&txtEdit, &cmdWiz, &cmdDel}) {
        part->SetVisible(true);
        part->ZOrder(0);
    }
    txtEdit.SetFocus();
    txtEdit.SetSelection(0, kSelectAllLength);
    // This must follow SetText, or an edit closed without typing would count as a change and raise
    // BeforeEdit and AfterEdit.
    changed_ = false;
    if (DblClick)
        DblClick();
}

// Closes an open edit and writes its text if changed_ is set. Callers that want the text dropped
// clear the flag first. With no edit open, nothing happens, so it can be called at any time.
void editListBox::EndEdit()
{
    if (txtEdit.Visible()) {
        short row = 0;
        if (changed_ && RowOfTag(txtEdit.Tag, row)) {
            short Cancel = 0;
            if (BeforeEdit)
                BeforeEdit(txtEdit.Text(), Cancel);
            // A refused change still closes the edit; the row just keeps its old text.
            if (!Refused(Cancel)) {
                lstBox.SetList(row, txtEdit.Text());
                if (AfterEdit)
                    AfterEdit(row);
            }
        }
        // The focus is looked up before the box is hidden. If it is already elsewhere, it is not
        // pulled back to the list.
        const bool hadFocus = GetFocus() == txtEdit.hWnd();
        txtEdit.SetVisible(false);
        // The focus stays with the list rather than on the hidden box.
        if (hadFocus)
            lstBox.SetFocus();
    }
    for (velkast::forms::CommandButton* button : {&cmdWiz, &cmdDel}) {
        if (button->Visible())
            button->SetVisible(false);
    }
}

void editListBox::txtEdit_KeyDown(int& KeyCode, int&)
{
    if (KeyCode == VK_RETURN) {
        KeyCode = 0;
        EndEdit();
    } else if (KeyCode == VK_ESCAPE) {
        // With the flag cleared, EndEdit hides the parts without asking the host or writing the
        // row.
        KeyCode = 0;
        changed_ = false;
        EndEdit();
    }
}

void editListBox::lstBox_MouseDown(int Button, int Shift, double X, double Y)
{
    // Pressing the mouse in the list commits the open edit, whereas leaving the whole control
    // drops it.
    EndEdit();
    if (MouseDown)
        MouseDown(Button, Shift, X, Y);
}

void editListBox::UserControl_ExitFocus()
{
    // An edit left unfinished is dropped.
    changed_ = false;
    EndEdit();
}

// Removes the selected row unless the host refuses. After a refusal changed_ is left alone, so
// text already typed is still committed by EndEdit through BeforeEdit.
void editListBox::cmdDel_Click()
{
    short Cancel = 0;
    if (BeforeDelete)
        BeforeDelete(Cancel);
    if (!Refused(Cancel)) {
        const short row = ListIndex();
        lstBox.RemoveItem(row);
        // Without this, EndEdit would write the typed text into the row that moved up: after row 2
        // is deleted, the former row 3 has index 2. The index given to AfterEdit likewise names
        // the place of the deleted row.
        changed_ = false;
        if (AfterEdit)
            AfterEdit(row);
    }
    EndEdit();
}

void editListBox::cmdWiz_Click()
{
    // The handler works on a copy of the text in the edit box, including typing not yet committed.
    // With no handler that text is written as it stands.
    std::wstring Text = txtEdit.Text();
    short Cancel = 0;
    if (WizardClick)
        WizardClick(Text, Cancel);
    if (!Refused(Cancel)) {
        const short row = ListIndex();
        lstBox.SetList(row, Text);
        // The wizard's value is already in the row; clearing the flag keeps EndEdit from
        // overwriting it with the edit box's text. BeforeEdit is not raised for this value.
        changed_ = false;
        if (AfterEdit)
            AfterEdit(row);
    }
    EndEdit();
}

std::wstring editListBox::List(short Index) const { return lstBox.List(Index); }

void editListBox::SetList(short Index, const std::wstring& value)
{
    // Setting a row from outside reports a property change; the in-place edit writes to lstBox
    // directly and raises AfterEdit instead.
    lstBox.SetList(Index, value);
    NotifyChanged(L"List");
}

long editListBox::ItemData(short Index) const { return static_cast<long>(lstBox.ItemData(Index)); }

void editListBox::SetItemData(short Index, long value)
{
    lstBox.SetItemData(Index, value);
    NotifyChanged(L"ItemData");
}

short editListBox::ListIndex() const { return static_cast<short>(lstBox.ListIndex()); }

void editListBox::SetListIndex(short value)
{
    lstBox.SetListIndex(value);
    NotifyChanged(L"ListIndex");
}

short editListBox::ListCount() const { return static_cast<short>(lstBox.ListCount()); }

std::wstring editListBox::Text() const { return lstBox.Text(); }

void editListBox::SetText(const std::wstring& value)
{
    // The list selects the row showing the text, as a list box's own text
    // does; no row shows it, nothing changes.
    const LRESULT row = SendMessageW(lstBox.hWnd(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(value.c_str()));
    if (row != LB_ERR)
        lstBox.SetListIndex(static_cast<long>(row));
}

ComPtr<IFont> editListBox::Font() const { return font_; }

void editListBox::SetFont(IFont* value)
{
    // A null font keeps the current one, though the change is reported all the same.
    if (value) {
        font_ = ComPtr<IFont>(value);
        ApplyFont(lstBox, font_.Get());
    }
    NotifyChanged(L"Font");
}

void editListBox::SetBackColor(OLE_COLOR value)
{
    // The new colour shows only when the list asks for its colours again, hence the repaint.
    colors_.SetBack(value);
    Refresh();
    NotifyChanged(L"BackColor");
}

void editListBox::SetForeColor(OLE_COLOR value)
{
    colors_.SetFore(value);
    Refresh();
    NotifyChanged(L"ForeColor");
}

bool editListBox::Enabled() const { return lstBox.Enabled(); }

void editListBox::SetEnabled(bool value)
{
    lstBox.SetEnabled(value);
    NotifyChanged(L"Enabled");
}

void editListBox::AddItem(const std::wstring& Item, short Index)
{
    // The index comes from the list and not from the argument, since -1 only means "append".
    newIndex_ = static_cast<short>(lstBox.AddItem(Item, Index));
}

void editListBox::RemoveItem(short Index) { lstBox.RemoveItem(Index); }
void editListBox::Clear() { lstBox.Clear(); }

void editListBox::Refresh()
{
    if (lstBox.hWnd())
        InvalidateRect(lstBox.hWnd(), nullptr, TRUE);
}

// One routine both loads and saves. The locals start with the current values, which are what gets
// saved; when loading, the exchange overwrites them and they are then applied.
void editListBox::ExchangeProperties(velkast::activex::PropertyExchange& exchange)
{
    const bool loading = exchange.IsLoading();
    OLE_COLOR back = colors_.Back(), fore = colors_.Fore();
    bool enabled = Enabled();
    const ComPtr<IFont> ambient = AmbientFont();
    exchange.Color(L"BackColor", back, 0x80000005);
    exchange.Bool(L"Enabled", enabled, true);
    exchange.Font(L"Font", font_, ambient.Get());
    long count = ListCount();
    exchange.Long(L"ItemCount", count, 0);
    if (loading) {
        colors_.SetBack(back);
        lstBox.SetEnabled(enabled);
        ApplyFont(lstBox, font_.Get());
        // The old rows must go first, because the loop below appends.
        lstBox.Clear();
        // A count the rows cannot reach is cut to what a list holds.
        count = std::clamp(count, 0L, kMostRows);
    }
    // Each row is stored under two numbered names, so two rows give ItemData0, List0, ItemData1
    // and List1. A negative stored count was raised to 0 above and reads no rows.
    for (long row = 0; row < count; ++row) {
        const std::wstring number = std::to_wstring(row);
        long data = loading ? 0 : ItemData(static_cast<short>(row));
        std::wstring text = loading ? std::wstring() : List(static_cast<short>(row));
        exchange.Long((L"ItemData" + number).c_str(), data, 0);
        exchange.Text((L"List" + number).c_str(), text, L"");
        if (loading) {
            // The data goes to the index the list reports, which keeps it with its text wherever
            // the row was put.
            const long added = lstBox.AddItem(text);
            lstBox.SetItemData(added, data);
        }
    }
    // The selection is exchanged after the rows, because a loaded index can only be checked and
    // selected once they exist.
    long selected = ListIndex();
    exchange.Long(L"ListIndex", selected, 0);
    exchange.Color(L"ForeColor", fore, 0x80000008);
    if (loading) {
        // A stored index that names no row leaves nothing selected.
        lstBox.SetListIndex(selected >= 0 && selected < ListCount() ? selected : -1);
        colors_.SetFore(fore);
        Refresh();
    }
}

}
