// The output window's panes, rows, jumps and clipboard menu.
#include "frmOutput.h"

#include "AddInEvents.h"
#include "MListView.h"
#include "OutputRows.h"
#include "WindowHelpers.h"

#include "clsDocuments.h"
#include "frmDocument.h"

#include "Application.h"
#include "Clipboard.h"
#include "MDIForm.h"
#include "Screen.h"

#include <commctrl.h>

#include <algorithm>

namespace velkast::shell {

namespace {

// The Build pane keeps the last lines printed: rows go from the top while
// more than this many are held.
constexpr long kBuildRowLimit = 500;

// Any text other than exactly "0" counts as dockable, an empty one included.
bool DockableSetting()
{
    return documents::Documents().GetSettings(L"OUTPUT_WINDOW_DOCKABLE") != L"0";
}

// A list of one text a row, the column as wide as the list.
void PrepareList(forms::ListView& list)
{
    list.AddColumn(L"", 1440);
    // The header style is added to the bits already there; writing it alone would drop the list's
    // other styles.
    SetWindowLongPtrW(list.hWnd(), GWL_STYLE, GetWindowLongPtrW(list.hWnd(), GWL_STYLE) | LVS_NOCOLUMNHEADER);
}

}

frmOutput::frmOutput()
    : Form(L"frmOutput", forms::FormDesign{L"", 1140, 7485, 6615, 4425, forms::vbSizableToolWindow})
{
    dckForm.SetCaption(L"Output");
    dckForm.SetFont(L"MS Sans Serif", 8.25);
    dckForm.SetSizeableFrame(false);
    mnuPopup.SetVisible(false);
    tStrip.Click = [this] { tStrip_Click(); };
    lstView.DblClick = [this] { lstView_DblClick(); };
    lstView.KeyDown = [this](int& KeyCode, int& Shift) { BaseClass.OnKeyDown(KeyCode, Shift); };
    lstView.KeyPress = [this](int& KeyAscii) { lstView_KeyPress(KeyAscii); };
    // Button 2 is the right button. Only the Build list opens the menu, and the menu's copy and
    // clear commands work on that list alone.
    lstView.MouseDown = [this](int Button, int, double, double) {
        if (Button == 2)
            PopupMenu(mnuPopup);
    };
    // The index is captured by value, so each handler keeps its own pane number after the loop
    // ends.
    for (int index = 0; index < 2; ++index) {
        lvFind[index].DblClick = [this, index] { lvFind_DblClick(index); };
    }
    mnuCopy.Click = [this] { mnuCopy_Click(); };
    mnuCopyAll.Click = [this] { mnuCopyAll_Click(); };
    mnuClear.Click = [this] { mnuClear_Click(); };
    dckForm.Docked = [this](const std::wstring& DockSide, short DockIndex) { dckForm_Docked(DockSide, DockIndex); };
    dckForm.CloseButton = [this] { dckForm_CloseButton(); };
}

frmOutput* frmOutput::Instance()
{
    // The open forms are searched on each call, so no pointer is kept that could outlive the
    // window. The result is null while no output window is loaded, and callers must check for it.
    for (forms::Form* form : forms::Forms()) {
        if (auto* output = dynamic_cast<frmOutput*>(form))
            return output;
    }
    return nullptr;
}

std::vector<forms::ControlLayout> frmOutput::Layout()
{
    return {{&dckForm, L"dckForm", L"", 0, 0, 6500, 255},
            {&tStrip, L"tStrip", L"", 0, 255, 6500, 3900},
            {&lstView, L"lstView", L"", 60, 600, 6400, 3400},
            {&lvFind[0], L"lvFind", L"", 60, 600, 6400, 3400},
            {&lvFind[1], L"lvFind", L"", 60, 600, 6400, 3400}};
}

std::vector<forms::MenuLayout> frmOutput::Menus()
{
    return {{&mnuPopup, L"mnuPopup", L"Popup"},
            {&mnuCopy, L"mnuCopy", L"Copy line", L"mnuPopup"},
            {&mnuCopyAll, L"mnuCopyAll", L"Copy all...", L"mnuPopup"},
            {&mnuClear, L"mnuClear", L"Clear output window", L"mnuPopup"}};
}

void frmOutput::Form_Load()
{
    // The context menu is popped up only: the window has no menu bar.
    SetMenu(hWnd(), nullptr);
    // The order matters: tStrip_Click and StartSearh rely on Build being tab 1 and the find panes
    // being tabs 2 and 3.
    for (const wchar_t* caption : {L"Build", L"Find in files (1)", L"Find in files (2)"})
        tStrip.AddTab(caption, caption);
    for (forms::ListView* list : {&lstView, &lvFind[0], &lvFind[1]})
        PrepareList(*list);
    lvFind[0].SetVisible(false);
    lvFind[1].SetVisible(false);
    for (forms::ListView& list : lvFind)
        LVSetStyleEx(list, LVS_EX_FULLROWSELECT_STYLE, true);
    BaseClass.Init(*this, DockableSetting(), &dckForm);
    lstView.Clear();
    if (forms::MDIForm::Instance())
        SetFocusOnMainForm();
    LVSetStyleEx(lstView, LVS_EX_FULLROWSELECT_STYLE, true);
    tStrip.SetSelectedItem(1);
    tStrip_Click();
}

void frmOutput::Form_Resize()
{
    const double width = ScaleWidth(), height = ScaleHeight();
    // A resize can arrive before the caption control has its window; there is nothing to lay out
    // until then.
    if (dckForm.hWnd() == nullptr)
        return;
    // In this look the caption is a strip down the left side at full height; otherwise it lies
    // across the top. With a 255 high caption in a 4000 high form, the tab strip starts at 255 and
    // is 3745 high. The max keeps the size from going negative in a tiny window.
    if (dckForm.Look() == lookTopBottom) {
        dckForm.Move(0, 0, dckForm.Width(), height);
        tStrip.Move(dckForm.Width(), 0, std::max(0.0, width - dckForm.Width()), height);
    } else {
        dckForm.Move(0, 0, width, dckForm.Height());
        tStrip.Move(0, dckForm.Height(), width, std::max(0.0, height - dckForm.Height()));
    }
    // The lists fill the tab strip's client area.
    RECT area{};
    GetClientRect(tStrip.hWnd(), &area);
    // FALSE turns the strip's whole rectangle into the area below its tabs. That area is still in
    // the strip's own coordinates, so the next call converts its two corner points to the form's.
    TabCtrl_AdjustRect(tStrip.hWnd(), FALSE, &area);
    MapWindowPoints(tStrip.hWnd(), hWnd(), reinterpret_cast<POINT*>(&area), 2);
    // Hidden lists are sized too, so changing tabs only has to switch visibility. HWND_TOP keeps
    // the lists above the tab strip they overlap.
    for (forms::ListView* list : {&lstView, &lvFind[0], &lvFind[1]}) {
        SetWindowPos(list->hWnd(), HWND_TOP, area.left, area.top, std::max(0L, area.right - area.left),
                     std::max(0L, area.bottom - area.top), SWP_NOACTIVATE);
        // For the last column, this width means the rest of the list, so the single column follows
        // each resize.
        ListView_SetColumnWidth(list->hWnd(), 0, LVSCW_AUTOSIZE_USEHEADER);
    }
}

void frmOutput::dckForm_Docked(const std::wstring&, short)
{
    Form_Resize();
}

void frmOutput::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The user's close only hides the window, which keeps its rows.
    if (UnloadMode == forms::vbFormControlMenu) {
        BaseClass.ShowWindow(false);
        // Cancelling keeps the form loaded; other unload modes pass through.
        Cancel = 1;
    }
}

void frmOutput::Clear()
{
    lstView.Clear();
    SetFocusOnMainForm();
}

void frmOutput::SelectBuildPane()
{
    tStrip.SetSelectedItem(1);
    tStrip_Click();
}

void frmOutput::DockablePropChanged()
{
    BaseClass.SetDockable(DockableSetting());
}

void frmOutput::tStrip_Click()
{
    const forms::Tab* selected = tStrip.SelectedItem();
    // With no tab selected, the Build pane is shown.
    const long tab = selected ? selected->Index() : 1;
    lstView.SetVisible(tab == 1);
    lvFind[0].SetVisible(tab == 2);
    lvFind[1].SetVisible(tab == 3);
}

void frmOutput::AddRow(forms::ListView& list, const std::wstring& text)
{
    forms::ListItem& item = list.AddItem(L"", text);
    item.SetSelected(true);
    // The control counts rows from 0 while the collection counts from 1, so after a third row is
    // added the index is 2.
    ListView_EnsureVisible(list.hWnd(), static_cast<int>(list.ItemCount() - 1), FALSE);
}

void frmOutput::Output(const std::wstring& szString)
{
    // Trimming comes before adding: 501 rows are cut to 500, and the new one makes 501 again. Row
    // 1 is the oldest.
    while (lstView.ItemCount() > kBuildRowLimit)
        lstView.RemoveItem(1);
    AddRow(lstView, OutputRowText(szString));
    InvalidateRect(lstView.hWnd(), nullptr, TRUE);
}

forms::ListView* frmOutput::FindPane(int Pane)
{
    // Pane 1 is lvFind[0] and pane 2 is lvFind[1]. Any other number gives null, which the search
    // methods take as nothing to do.
    return Pane == 1 || Pane == 2 ? &lvFind[Pane - 1] : nullptr;
}

void frmOutput::StartSearh(int Pane, const std::wstring& msg)
{
    forms::ListView* pane = FindPane(Pane);
    if (!pane)
        return;
    pane->Clear();
    // Find pane 1 sits on tab 2, hence the added one.
    tStrip.SetSelectedItem(Pane + 1);
    tStrip_Click();
    pane->AddItem(L"", msg);
}

void frmOutput::FoundInFile(int Pane, const std::wstring& FileName, long FileLine, const std::wstring& FileLineText)
{
    // The row's text is all that is stored of a hit: a double-click hands it to JumpIntoFile, so
    // HitRow and ReadJumpTarget must agree on the format.
    if (forms::ListView* pane = FindPane(Pane))
        AddRow(*pane, HitRow(FileName, FileLine, FileLineText));
}

void frmOutput::EndSearch(int Pane, const std::wstring& msg)
{
    if (forms::ListView* pane = FindPane(Pane))
        AddRow(*pane, msg);
}

void frmOutput::JumpIntoFile(const std::wstring& szLine)
{
    // Rows that name no file and line, as a search message may, end here without effect.
    const auto target = ReadJumpTarget(szLine);
    if (!target)
        return;
    documents::clsDocuments& manager = documents::Documents();
    manager.OpenExternalFile(target->file);
    // The document is looked up after the open request, and the jump is skipped if none is found.
    if (documents::frmDocument* document = manager.GetDoc(target->file, true))
        document->GotoLine(target->line);
    forms::Screen::SetMousePointer(forms::vbDefault);
}

void frmOutput::lstView_DblClick()
{
    const forms::ListItem* selected = lstView.SelectedItem();
    if (!selected)
        return;
    // The text is copied first because DoEvents can run code that clears or trims the list, after
    // which the selected item may no longer exist.
    const std::wstring row = selected->Text();
    SetFocusOnMainForm();
    forms::DoEvents();
    // A row with a readable target is opened here; any other goes whole to the add-in event.
    if (const auto jump = FoundInRowTarget(row))
        JumpIntoFile(*jump);
    else
        DispatchAddInEvent(132, com::Variant(row));
}

void frmOutput::lvFind_DblClick(int Index)
{
    const forms::ListItem* selected = lvFind[Index].SelectedItem();
    if (!selected)
        return;
    // Copied before DoEvents for the same reason as in the Build pane, since a new search can
    // empty this list.
    const std::wstring row = selected->Text();
    SetFocusOnMainForm();
    forms::DoEvents();
    JumpIntoFile(row);
}

void frmOutput::lstView_KeyPress(int& KeyAscii)
{
    // Enter acts as a double-click; any other character moves the focus to the main form.
    if (KeyAscii == 13)
        lstView_DblClick();
    else
        SetFocusOnMainForm();
}

void frmOutput::mnuCopy_Click()
{
    // With no row selected the clipboard is left as it was.
    if (const forms::ListItem* selected = lstView.SelectedItem())
        forms::PutOnClipboard(hWnd(), selected->Text());
}

void frmOutput::mnuCopyAll_Click()
{
    std::wstring all;
    // Rows count from 1, and each ends with a line break, the last included: rows "a" and "b" give
    // two full lines.
    for (long index = 1; index <= lstView.ItemCount(); ++index)
        all += lstView.ListItems(index).Text() + L"\r\n";
    forms::PutOnClipboard(hWnd(), all);
}

}
