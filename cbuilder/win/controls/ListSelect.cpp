// The two-list chooser: its parts, the moves between the lists, the hover
// marking of its buttons and its stored properties.
#include "ListSelect.h"

namespace cbuilder::controls {

using velkast::forms::ControlLayout;
using velkast::forms::ListBox;

namespace {

// In twips, shared by the first layout and by UserControl_Resize, so both lists keep the same top
// edge below the captions when the control changes size.
constexpr double kListTop = 240;

// The buttons' font: "Arial" 9.75 points, bold.
HFONT ButtonFont()
{
    // The screen's device context is needed only for its dots per inch and goes back at once.
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The size is in hundredths of a point, hence 7200 for 72 points to the inch. At 96 dots per
    // inch 975 * 96 / 7200 gives 13, and the minus sign asks for a character height of 13 pixels,
    // not a cell height.
    return CreateFontW(-MulDiv(975, dotsPerInch, 7200), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
}

// A caption label keeps its width and grows or shrinks to the height its
// wrapped text needs.
void FitCaption(velkast::forms::Label& label)
{
    const HWND window = label.hWnd();
    // Without a window there is nothing to measure, so a caption set that early keeps its laid-out
    // height.
    if (!window)
        return;
    RECT place{};
    GetClientRect(window, &place);
    const std::wstring caption = label.Caption();
    const HDC dc = GetDC(window);
    // A window's common device context does not come with the label's font. The text has to be
    // measured in the font the label draws with, or the lines would break at other places; the
    // previous font goes back before the release.
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    // DT_CALCRECT draws nothing: it takes the client width as the wrapping width and moves the
    // bottom of the rectangle to the end of the last line. An empty caption is measured as one
    // blank, so the label stays one line high.
    DrawTextW(dc, caption.empty() ? L" " : caption.c_str(), -1, &place, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    RECT outer{};
    GetWindowRect(window, &outer);
    // The width comes from the window's outer rectangle and only the height from the measured
    // text; position and stacking order stay as they are.
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}

// Sets up the parts before their windows exist: sorting and multiple selection of the lists, the
// moves behind buttons and double-clicks, and the hover handlers. Lists and captions clear the
// hover mark because the mouse has left a button once it moves over them.
ListSelect::ListSelect()
{
    for (ListBox* list : {&lstAll, &lstSelected}) {
        list->Sorted = true;
        list->MultiSelect = velkast::forms::vbMultiSelectExtended;
        list->MouseMove = [this](int, int, double, double) { MarkControls(0); };
    }
    // A double-click goes through the same move as the ">" or "<" button, so it takes every
    // highlighted row of that list and also raises Change.
    lstAll.DblClick = [this] { MoveSelected(lstAll, lstSelected); };
    lstSelected.DblClick = [this] { MoveSelected(lstSelected, lstAll); };
    for (velkast::forms::Label* label : {&lblCaption1, &lblCaption2})
        label->MouseMove = [this](int, int, double, double) { MarkControls(0); };

    cmdSelectOne.SetToolTipText(L"Select \"blue\" item(s)");
    cmdSelectAll.SetToolTipText(L"Select all items");
    cmdDeselectOne.SetToolTipText(L"Deselect \"blue\" item(s)");
    cmdDeselectAll.SetToolTipText(L"Deselect all items");
    cmdSelectOne.Click = [this] { cmdSelectOne_Click(); };
    cmdSelectAll.Click = [this] { cmdSelectAll_Click(); };
    cmdDeselectOne.Click = [this] { cmdDeselectOne_Click(); };
    cmdDeselectAll.Click = [this] { cmdDeselectAll_Click(); };
    const std::pair<velkast::forms::CommandButton*, short> marks[] = {
        {&cmdSelectAll, 1}, {&cmdSelectOne, 2}, {&cmdDeselectAll, 3}, {&cmdDeselectOne, 4}};
    for (const auto& [button, mark] : marks) {
        // Graphical, so that the hover marking can colour them.
        button->Graphical = true;
        // The handler outlives this loop, so it takes its own copy of the number. The named copy
        // is needed because a C++17 lambda cannot capture a structured binding directly.
        button->MouseMove = [this, mark = mark](int, int, double, double) { MarkControls(mark); };
    }
}

std::vector<ControlLayout> ListSelect::Parts()
{
    return {{&lblCaption1, L"lblCaption1", L"", 60, 0, 2085, 195},
            {&lblCaption2, L"lblCaption2", L"", 2700, 0, 3285, 195},
            {&lstAll, L"lstAll", L"", 60, kListTop, 2055, 3180},
            {&cmdSelectOne, L"cmdSelectOne", L">", 2160, 240, 435, 375},
            {&cmdSelectAll, L"cmdSelectAll", L">>", 2160, 780, 435, 375},
            {&cmdDeselectOne, L"cmdDeselectOne", L"<", 2160, 1800, 435, 375},
            {&cmdDeselectAll, L"cmdDeselectAll", L"<<", 2160, 2280, 435, 375},
            {&lstSelected, L"lstSelected", L"", 2640, kListTop, 2055, 3180}};
}

void ListSelect::AfterCreate()
{
    StoredControl::AfterCreate();
    // WM_SETFONT hands over no ownership: the buttons go on using this handle, so the member keeps
    // the font alive beyond this call.
    buttonFont_.reset(ButtonFont());
    for (velkast::forms::CommandButton* button : {&cmdSelectOne, &cmdSelectAll, &cmdDeselectOne, &cmdDeselectAll})
        SendMessageW(button->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_.get()), TRUE);
}

void ListSelect::UserControl_Resize()
{
    // A control lower than the list top would give a negative height, so it stops at 0. With a
    // scale height of 3420 the lists become 3420 - 240 = 3180 high, their height in the first
    // layout.
    const double height = std::max(0.0, ScaleHeight() - kListTop);
    PlacePart(lstAll, 60, kListTop, 2055, height);
    PlacePart(lstSelected, 2640, kListTop, 2055, height);
}

LRESULT ListSelect::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The parts receive their own mouse messages, so this one comes from the bare area between
    // them. Together with the handlers set in the constructor it clears the mark when the mouse
    // leaves a button for another place in the control.
    if (message == WM_MOUSEMOVE)
        MarkControls(0);
    return StoredControl::WindowProc(message, wParam, lParam);
}

// Keeps the string for the host and for storing, and its parsed form for filling the lists. The
// reload starts again from chosen_, which the buttons do not update, so moves made by the user
// since then are dropped.
void ListSelect::SetCompleteList(const std::wstring& value)
{
    completeList_ = value;
    complete_ = ParseString(value);
    LoadListBoxes();
    NotifyChanged(L"CompleteList");
}

// Works in either order with SetCompleteList, as each of them reloads both lists from the two
// parsed members.
void ListSelect::SetSelectedItems(const std::wstring& value)
{
    selectedItems_ = value;
    chosen_ = ParsePartialString(value);
    LoadListBoxes();
    NotifyChanged(L"SelectedItems");
}

void ListSelect::LoadListBoxes()
{
    lstAll.Clear();
    lstSelected.Clear();
    // The namespace has to be named: inside the class the plain name finds this member, which
    // takes no arguments. The function of that name divides the entries into the rows of the two
    // lists.
    const ListBoxRows rows = cbuilder::LoadListBoxes(complete_, chosen_);
    for (const std::wstring& row : rows.all)
        lstAll.AddItem(row);
    for (const std::wstring& row : rows.selected)
        lstSelected.AddItem(row);
}

short ListSelect::SelectedItemsCount() const
{
    return static_cast<short>(lstSelected.ListCount());
}

std::wstring ListSelect::SelectedItem(short Index) const
{
    if (Index < 1 || Index > lstSelected.ListCount())
        return {};
    // The host counts from 1 and the list box from 0, so Index 1 reads row 0.
    return lstSelected.List(Index - 1);
}

// Reads the right list itself, so the user's moves are included, unlike in SelectedItems. With the
// entries A, B and C and the rows A and C on the right the answer is "A;C;"; an empty right list
// gives "".
std::wstring ListSelect::GetChangedData() const
{
    std::wstring data;
    for (long row = 0; row < lstSelected.ListCount(); ++row) {
        const std::wstring text = lstSelected.List(row);
        for (const Coded_tag& entry : complete_) {
            if (entry.Item == text) {
                data += entry.Item + L";";
                // Stops at the first entry with this text, so a duplicate in the complete list
                // does not add the row twice.
                break;
            }
        }
    }
    return data;
}

std::wstring ListSelect::Caption1() const { return lblCaption1.Caption(); }

void ListSelect::SetCaption1(const std::wstring& value)
{
    lblCaption1.SetCaption(value);
    FitCaption(lblCaption1);
    NotifyChanged(L"Caption1");
}

std::wstring ListSelect::Caption2() const { return lblCaption2.Caption(); }

void ListSelect::SetCaption2(const std::wstring& value)
{
    lblCaption2.SetCaption(value);
    FitCaption(lblCaption2);
    NotifyChanged(L"Caption2");
}

bool ListSelect::Enabled() const { return lstSelected.Enabled(); }

void ListSelect::SetEnabled(bool value)
{
    // The parts are of different classes, so the list has to name their common base. The control's
    // own window is left alone here.
    for (velkast::forms::Control* part : std::initializer_list<velkast::forms::Control*>{
             &lstAll, &lstSelected, &lblCaption1, &lblCaption2, &cmdSelectOne, &cmdSelectAll, &cmdDeselectOne,
             &cmdDeselectAll})
        part->SetEnabled(value);
    NotifyChanged(L"Enabled");
}

void ListSelect::cmdSelectOne_Click() { MoveSelected(lstAll, lstSelected); }
void ListSelect::cmdSelectAll_Click() { MoveAll(lstAll, lstSelected); }
void ListSelect::cmdDeselectOne_Click() { MoveSelected(lstSelected, lstAll); }
void ListSelect::cmdDeselectAll_Click() { MoveAll(lstSelected, lstAll); }

void ListSelect::MoveSelected(ListBox& source, ListBox& target)
{
    // Taken before the move, because removing rows changes the list's current row.
    const long focusRow = source.ListIndex();
    int moved = 0;
    // Starting over ends in any case, since each restart follows a removal and the list gets one
    // row shorter.
    long row = 0;
    // Each move shifts the rows below it, so the scan starts over.
    while (row < source.ListCount()) {
        if (source.Selected(row)) {
            target.AddItem(source.List(row));
            source.RemoveItem(row);
            ++moved;
            row = 0;
        } else {
            ++row;
        }
    }
    // A single move leaves a new highlight, so repeated clicks can walk through the list. With A,
    // B, C and B moved from row 1, C is now row 1 and is highlighted; with C moved from row 2,
    // only two rows remain and the highlight goes to A. After several moved rows nothing new is
    // highlighted.
    if (moved == 1) {
        // The row that followed the moved one, else the first.
        if (focusRow >= 0 && focusRow < source.ListCount())
            source.SetSelected(focusRow, true);
        else if (source.ListCount() > 0)
            source.SetSelected(0, true);
    }
    if (Change)
        Change();
}

void ListSelect::MoveAll(ListBox& source, ListBox& target)
{
    // Copies all rows first and clears the source afterwards, so the row numbers stay valid during
    // the loop.
    for (long row = 0; row < source.ListCount(); ++row)
        target.AddItem(source.List(row));
    source.Clear();
    // Row 0 of the target is its first row after the move, which may be one that was there before.
    if (target.ListCount() > 0)
        target.SetSelected(0, true);
    if (Change)
        Change();
}

// Gives one button the shadow colour and the others the normal face colour. The numbers must agree
// with those the constructor gives the buttons' handlers.
void ListSelect::MarkControls(short nCtrl)
{
    const std::pair<velkast::forms::CommandButton*, short> marks[] = {
        {&cmdSelectAll, 1}, {&cmdSelectOne, 2}, {&cmdDeselectAll, 3}, {&cmdDeselectOne, 4}};
    for (const auto& [button, mark] : marks) {
        const COLORREF wanted = GetSysColor(mark == nCtrl ? COLOR_BTNSHADOW : COLOR_BTNFACE);
        // This runs on every mouse move, so a colour is set only when it differs, which avoids
        // needless repainting.
        if (button->BackColor() != wanted)
            button->SetBackColor(wanted);
    }
}

// Serves both directions: a reading exchange fills the variables, a writing one takes their
// values. The captions live in the labels, so they pass through local copies.
void ListSelect::ExchangeProperties(velkast::activex::PropertyExchange& exchange)
{
    std::wstring caption1 = Caption1(), caption2 = Caption2();
    exchange.Text(L"CompleteList", completeList_, L"");
    exchange.Text(L"SelectedItems", selectedItems_, L"");
    exchange.Text(L"Caption1", caption1, L"What employee could do:");
    exchange.Text(L"Caption2", caption2, L"What employee can do:");
    // The loaded strings do not go through the setters, so no change notice goes out for them. The
    // lists are filled once, after both strings have been parsed.
    if (exchange.IsLoading()) {
        lblCaption1.SetCaption(caption1);
        lblCaption2.SetCaption(caption2);
        FitCaption(lblCaption1);
        FitCaption(lblCaption2);
        complete_ = ParseString(completeList_);
        chosen_ = ParsePartialString(selectedItems_);
        LoadListBoxes();
    }
    // The control window's own state, which blocks input to every part at
    // once; the parts' state set through Enabled is not stored.
    bool enabled = Control::Enabled();
    exchange.Bool(L"Enabled", enabled, true);
    if (exchange.IsLoading())
        Control::SetEnabled(enabled);
}

}
