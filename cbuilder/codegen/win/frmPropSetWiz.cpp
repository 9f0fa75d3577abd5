// The property wizard's window: its controls and pages, opening, the tabs,
// resizing, closing and the position kept in "PropWiz.ini".
#include "frmPropSetWiz.h"

#include "PropSetWizShared.h"
#include "MListView.h"

#include "Screen.h"

#include <commctrl.h>

namespace cbuilder::codegen {

using velkast::forms::ControlLayout;

namespace {

// The dialog's size when "PropWiz.ini" has none: width before the "/",
// height after it.
constexpr const wchar_t* kDefaultSize = L"4770/5670";
// In twips; the space left and right of the code preview on the third page.
constexpr double kPageMargin = 120;

} // namespace

// Both sides share one set of handlers, each bound to its ConnectionSide by pointer. The lambdas
// also hold this, so the form must stay at its address while its controls can raise events.
frmPropSetWiz::frmPropSetWiz(const LibraryState& library, IDispatch* documents)
    : Form(L"frmPropSetWiz", velkast::forms::FormDesign{L"Property set wizard", 0, 0, 4770, 5670,
                                                         velkast::forms::vbSizable, false, velkast::forms::vbTwips,
                                                         false}),
      library_(library),
      documents_(documents)
{
    // ReadINISettings splits this text at the "/" and converts both halves with std::stoi, which
    // throws on anything that is no number. Keep the form "width/height".
    Tag = kDefaultSize;
    source.isSource = true;
    cmdClose.Cancel = true;
    tsPages.ToolTips = true;
    tmrHighlight.SetInterval(300);
    // Stays off until highlighting is asked for.
    tmrHighlight.SetEnabled(false);
    tmrHighlight.Elapsed = [this] { tmrHighlight_Timer(); };
    tsPages.Click = [this] { tsPages_Click(); };
    for (ConnectionSide* side : {&source, &dest}) {
        // A drop-down list takes no typed text, so a chosen name is one of the listed entries.
        side->cmbControl.Style = velkast::forms::vbComboDropdownList;
        side->cmbProperty.Style = velkast::forms::vbComboDropdownList;
        side->cmbControl.Click = [this, side] { cmbControl_Click(*side); };
        side->cmbProperty.Click = [this] { cmbProperty_Click(); };
        // Button 1 is the left one; a press of another button starts no drag.
        side->tool.MouseDown = [this, side](int button, int, double, double) {
            if (button == 1)
                Tool_MouseDown(*side);
        };
        side->tool.MouseMove = [this, side](int, int, double x, double y) {
            // The mouse events give the place in the form's scale, while the drag code takes
            // pixels.
            Tool_MouseMove(*side, {ScaleToPixelsX(x), ScaleToPixelsY(y)});
        };
        side->tool.MouseUp = [this, side](int button, int, double, double) {
            if (button == 1)
                Tool_MouseUp(*side);
        };
        // Nothing is painted during a drag, so the icon seems to have left its box with the
        // pointer. The system's shared icons are loaded here and need no DestroyIcon.
        side->tool.Paint = [side](HDC dc) {
            if (!side->dragging)
                DrawIcon(dc, 0, 0, LoadIcon(nullptr, side->isSource ? IDI_INFORMATION : IDI_WARNING));
        };
    }
    cmdConnect.Click = [this] { cmdConnect_Click(); };
    cmdHighlight.Click = [this] { cmdHighlight_Click(); };
    cmdRefresh.Click = [this] { cmdRefresh_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdUp.Click = [this] { cmdUp_Click(); };
    cmdDown.Click = [this] { cmdDown_Click(); };
    cmdFn.Click = [this] { cmdFn_Click(); };
    lvConnections.ItemClick = [this](velkast::forms::ListItem&) { lvConnections_ItemClick(); };
    lvConnections.BeginDrag = [this] { lvConnections_BeginDrag(); };
    lvConnections.MouseMove = [this](int, int, double x, double y) {
        lvConnections_MouseMove({ScaleToPixelsX(x), ScaleToPixelsY(y)});
    };
    lvConnections.MouseUp = [this](int button, int, double x, double y) {
        if (button == 1)
            lvConnections_MouseUp({ScaleToPixelsX(x), ScaleToPixelsY(y)});
    };
    chkHighlight.Click = [this] { chkHighlight_Click(); };
    cmdSaveCode.Click = [this] { cmdSaveCode_Click(); };
    cmdClipboard.Click = [this] { cmdClipboard_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdLoad.Click = [this] { cmdLoad_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// An entry that ends in a picPage has its place relative to that page, and the pages stand ahead
// of the controls they hold. These numbers match a client area of 4650 by 5160 twips, the size
// used in the examples for the resize code.
std::vector<ControlLayout> frmPropSetWiz::Layout()
{
    // The pages are placed on the tab strip's display area and their
    // controls arranged when the dialog is sized.
    return {{&tsPages, L"tsPages", L"", 120, 120, 4410, 4380},
            {&picPage[0], L"picPage(0)", L"", 180, 480, 4290, 3960},
            {&picPage[1], L"picPage(1)", L"", 180, 480, 4290, 3960},
            {&picPage[2], L"picPage(2)", L"", 180, 480, 4290, 3960},
            {&source.lblTool, L"lblSrcTool", L"Get this tool and drag it to the SOURCE control", 120, 120, 1950, 450,
             &picPage[0]},
            {&source.tool, L"picSrcTool", L"", 825, 630, 480, 480, &picPage[0]},
            {&dest.lblTool, L"lblDestTool", L"Get this tool and drag it to the DESTINATION control", 2205, 120, 1950,
             450, &picPage[0]},
            {&dest.tool, L"picDestTool", L"", 2910, 630, 480, 480, &picPage[0]},
            {&source.cmbControl, L"cmbSrcControl", L"", 120, 1260, 2025, 315, &picPage[0]},
            {&source.cmbProperty, L"cmbSrcProperty", L"", 120, 1680, 2025, 315, &picPage[0]},
            {&dest.cmbControl, L"cmbDestControl", L"", 2205, 1260, 2025, 315, &picPage[0]},
            {&dest.cmbProperty, L"cmbDestProperty", L"", 2205, 1680, 2025, 315, &picPage[0]},
            {&cmdHighlight, L"cmdHighlight", L"&Highlight controls", 120, 2160, 2025, 375, &picPage[0]},
            {&cmdConnect, L"cmdConnect", L"&Connect", 2205, 2160, 2025, 375, &picPage[0]},
            {&cmdRefresh, L"cmdRefresh", L"&Refresh form", 2205, 2640, 2025, 375, &picPage[0]},
            {&cmdDelete, L"cmdDelete", L"Del", 120, 60, 495, 330, &picPage[1]},
            {&cmdUp, L"cmdUp", L"Up", 660, 60, 495, 330, &picPage[1]},
            {&cmdDown, L"cmdDown", L"Down", 1200, 60, 495, 330, &picPage[1]},
            {&cmdFn, L"cmdFn", L"Fn.", 1740, 60, 495, 330, &picPage[1]},
            {&lvConnections, L"lvConnections", L"", 120, 480, 4050, 3000, &picPage[1]},
            {&chkHighlight, L"chkHighlight", L"Highlight selected connection", 120, 3585, 4050, 255, &picPage[1]},
            {&cmdSaveCode, L"cmdSaveCode", L"&Save code into file", 120, 60, 1995, 375, &picPage[2]},
            {&cmdClipboard, L"cmdClipboard", L"&Insert code into clipboard", 2175, 60, 1995, 375, &picPage[2]},
            {&cmdSave, L"cmdSave", L"Save", 120, 4680, 1095, 375},
            {&cmdLoad, L"cmdLoad", L"Load", 1275, 4680, 1095, 375},
            {&cmdClose, L"cmdClose", L"Close", 3435, 4680, 1095, 375},
            {&tmrHighlight, L"tmrHighlight", L"", 0, 0, 0, 0}};
}

void frmPropSetWiz::Form_Load()
{
    // The order of the tabs fixes their numbers: tsPages_Click takes tab 3 for the code page, and
    // ShowPage maps tabs 1 to 3 to picPage 0 to 2. The Tag is the tab's tool tip, which WindowProc
    // supplies on request.
    tsPages.AddTab(L"new", L"New connections").Tag = L"Add a new connection to the system";
    tsPages.AddTab(L"connections", L"Connections").Tag = L"Manage existing connections";
    tsPages.AddTab(L"code", L"Code generation").Tag = L"Generates the source code";
    cmdDelete.SetToolTipText(L"Delete connection");
    cmdUp.SetToolTipText(L"Move connection up");
    cmdDown.SetToolTipText(L"Move connection down");
    cmdFn.SetToolTipText(L"Edit function");
    lvConnections.AddColumn(L"Source", 1500);
    lvConnections.AddColumn(L"Dest", 1500);
    lvConnections.AddColumn(L"Func.", 900);
    cmdConnect.SetEnabled(false);
    // Made before InitDialog selects a tab, since the third page and the resize code use the
    // preview when there is one.
    CreatePreview();
    // Not in the task bar, and no minimize or maximize box.
    SetWindowLongPtrW(hWnd(), GWL_STYLE, GetWindowLongPtrW(hWnd(), GWL_STYLE) & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

// Starts from an empty list of connections on each opening, and shows the window only after the
// current form is known and both control lists are filled.
void frmPropSetWiz::InitDialog()
{
    RunHandler(library_, kPropSetWizModule, "InitDialog", [&] {
        Load();
        connections_.Clear();
        lvConnections.Clear();
        changed_ = false;
        tsPages.SetSelectedItem(1);
        // Called directly so that the first page is shown and the highlight is off, whether or not
        // setting the selected tab raises Click.
        tsPages_Click();
        ReadINISettings();
        EndDrags();
        win::DispatchDriver documents(documents_);
        currentForm_ = DesignSurface(win::ObjectOf(win::CallMember(documents, L"GetCurrentForm")).Object());
        // The wizard works on a form's controls, so without one it unloads before it was ever
        // shown.
        if (currentForm_.IsNothing()) {
            library_.ShowMessage("Current window is not FORM object; wizard can't do the task!");
            Unload();
            return;
        }
        for (ConnectionSide* side : {&source, &dest}) {
            side->cmbControl.Clear();
            // Entry 0 stands for no choice and is selected below, so both sides start without a
            // control.
            side->cmbControl.AddItem(kNoControl);
            for (const std::string& name : currentForm_.ControlNames())
                side->cmbControl.AddItem(Wide(name));
            side->cmbControl.SetListIndex(0);
        }
        // After the lists are set, so that the button's state follows from what is selected now.
        EnableConnectionButton();
        velkast::shell::LVSetStyleEx(lvConnections, velkast::shell::LVS_EX_FULLROWSELECT_STYLE, true);
        Show(true);
    });
}

// Takes a page number from 0, one less than the tab's index, and leaves exactly one of the three
// pages visible.
void frmPropSetWiz::ShowPage(int page)
{
    for (int n = 0; n < 3; ++n)
        picPage[n].SetVisible(n == page);
}

void frmPropSetWiz::tsPages_Click()
{
    RunHandler(library_, kPropSetWizModule, "tsPages_Click", [&] {
        // Done on each change of tab, so a highlight doesn't outlast the page it was started from.
        DisableHighlight();
        velkast::forms::Tab* tab = tsPages.SelectedItem();
        // Falls back to the first page when no tab is selected.
        const long page = tab ? tab->Index() : 1;
        // The code is made anew on each visit, before the page appears, so it reflects changes
        // made to the connections on the other pages.
        if (page == 3)
            MakeSourceCode();
        ShowPage(static_cast<int>(page - 1));
        // Tested again after ShowPage, since the preview can be absent; the page then shows just
        // its buttons.
        if (page == 3 && Preview()) {
            win::DispatchDriver preview(Preview());
            win::CallMember(preview, L"RefreshComplete");
            win::CallMember(preview, L"Refresh");
            // Under X11 the editor's window is not drawn again when only its
            // page comes back: it is shown anew.
            ShowWindow(preview_->ControlWindow(), SW_HIDE);
            ShowWindow(preview_->ControlWindow(), SW_SHOW);
        }
    });
}

void frmPropSetWiz::cmdRefresh_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdRefresh_Click", [&] {
        if (!currentForm_.IsNothing())
            currentForm_.Refresh();
    });
}

void frmPropSetWiz::cmdClose_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdClose_Click", [&] {
        // Answering no still closes the dialog, without saving the connections. The window's
        // position is kept in both cases.
        if (changed_ && AskYesNo("Do you want to save changes?"))
            SaveConnections();
        // Before Unload, while the window still has its size and place to read.
        SaveINIFile();
        Unload();
    });
}

// Can run in the middle of a drag, so the mouse and the drag state are given up first, then the
// highlight is removed, and only after that are the connections dropped.
void frmPropSetWiz::Form_Unload(int&)
{
    // The capture is released only when one of this dialog's three drag windows holds it. The
    // first test keeps a null capture from matching a control without a window.
    if (GetCapture() && (GetCapture() == source.tool.hWnd() || GetCapture() == dest.tool.hWnd()
                         || GetCapture() == lvConnections.hWnd()))
        ReleaseCapture();
    EndDrags();
    rowDragging_ = false;
    DisableHighlight();
    connections_.Clear();
    if (preview_)
        preview_->Close();
    // Emptied after Close, so that a later resize finds no preview and leaves it alone.
    preview_ = {};
}

LRESULT frmPropSetWiz::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only a tool tip request that was answered from a tab's Tag ends here; other notifications
    // must reach the base class, which handles the controls' messages.
    if (message == WM_NOTIFY && velkast::forms::AnswerTabToolTipFromTag(tsPages, lParam))
        return 0;
    return Form::WindowProc(message, wParam, lParam);
}

std::string frmPropSetWiz::PositionFile() const
{
    return library_.builderFolder + "\\PropWiz.ini";
}

// Works in two steps: the size is set first, and the centred place that serves as default is
// computed from the size the window really got.
void frmPropSetWiz::ReadINISettings()
{
    const std::string file = PositionFile();
    const std::wstring size = Tag;
    const std::size_t slash = size.find(L'/');
    // For "4770/5670" the slash is at 4, so the halves are "4770" and, from position 5, "5670".
    const int defaultWidth = std::stoi(size.substr(0, slash));
    const int defaultHeight = std::stoi(size.substr(slash + 1));
    const double width = GetPrivateProfileIntA("Position", "Width", defaultWidth, file.c_str());
    const double height = GetPrivateProfileIntA("Position", "Height", defaultHeight, file.c_str());
    Move(Left(), Top(), width, height);
    // On a screen 28800 twips wide, a 4770 wide dialog gets the default left 12015.
    const int centredLeft = static_cast<int>((velkast::forms::Screen::Width() - Width()) / 2);
    const int centredTop = static_cast<int>((velkast::forms::Screen::Height() - Height()) / 2);
    const double left = GetPrivateProfileIntA("Position", "Left", centredLeft, file.c_str());
    const double top = GetPrivateProfileIntA("Position", "Top", centredTop, file.c_str());
    Move(left, top, Width(), Height());
}

void frmPropSetWiz::SaveINIFile()
{
    const std::string file = PositionFile();
    const auto write = [&](const char* key, double value) {
        // Stored as whole twips, because ReadINISettings reads the values as integers; 4770.9
        // becomes 4770.
        WritePrivateProfileStringA("Position", key, std::to_string(static_cast<long>(value)).c_str(), file.c_str());
    };
    write("Width", Width());
    write("Height", Height());
    write("Left", Left());
    // Profile key names ignore case, so this is the "Top" that ReadINISettings reads.
    write("top", Top());
}

// Works from the outside in: the button row at the bottom, the tab strip above it, the pages on
// the strip's display area, then the controls by the size of their page.
void frmPropSetWiz::Form_Resize()
{
    // A minimized window has no useful client area; the arrangement is kept for its return.
    if (WindowState() == velkast::forms::vbMinimized)
        return;
    // A client height of 5160 puts the buttons at 4680; with their height of 375, 105 twips stay
    // free below.
    const double buttonsTop = ScaleHeight() - 480;
    for (velkast::forms::CommandButton* button : {&cmdSave, &cmdLoad, &cmdClose})
        button->Move(button->Left(), buttonsTop, button->Width(), button->Height());
    // Lines up the button's right edge with the tab strip's: 4650 - 120 - 1095 = 3435.
    cmdClose.Move(ScaleWidth() - tsPages.Left() - cmdClose.Width(), buttonsTop, cmdClose.Width(), cmdClose.Height());
    const double stripWidth = ScaleWidth() - 2 * tsPages.Left();
    const double stripHeight = buttonsTop - 180 - tsPages.Top();
    // In a very small window the strip and pages keep their last size instead of getting a
    // negative one.
    if (stripWidth <= 0 || stripHeight <= 0)
        return;
    tsPages.Move(tsPages.Left(), tsPages.Top(), stripWidth, stripHeight);
    for (velkast::forms::PictureBox& page : picPage)
        velkast::forms::PlaceOnDisplayArea(tsPages, page);
    // Read after the pages were placed. All three lie on the same display area, so the first one's
    // size serves for each.
    const double width = picPage[0].ScaleWidth();
    const double height = picPage[0].ScaleHeight();
    ArrangePageOne(width);
    ArrangePageTwo(width, height);
    ArrangePageThree(width, height);
}

// Gives each side half of the page. For a width of 4290 the half is 2145 and a list is 2025 wide,
// so the source lists run from 120 to 2145 and the destination lists from 2205 to 4230. Only
// horizontal places change.
void frmPropSetWiz::ArrangePageOne(double width)
{
    const double half = width / 2;
    const double sideWidth = half - 120;
    for (ConnectionSide* side : {&source, &dest}) {
        const double halfLeft = side->isSource ? 0 : half;
        const double listLeft = side->isSource ? side->cmbControl.Left() : half + 60;
        // Centres the caption in its half; the tool below gets the same treatment.
        side->lblTool.Move(halfLeft + (half - side->lblTool.Width()) / 2, side->lblTool.Top(), side->lblTool.Width(),
                           side->lblTool.Height());
        side->tool.Move(halfLeft + (half - side->tool.Width()) / 2, side->tool.Top(), side->tool.Width(),
                        side->tool.Height());
        for (velkast::forms::ComboBox* list : {&side->cmbControl, &side->cmbProperty})
            list->Move(listLeft, list->Top(), sideWidth, list->Height());
    }
    cmdHighlight.Move(cmdHighlight.Left(), cmdHighlight.Top(), sideWidth, cmdHighlight.Height());
    cmdConnect.Move(half + 60, cmdConnect.Top(), sideWidth, cmdConnect.Height());
    // Takes its left and width from cmdConnect, which must therefore have been moved already.
    cmdRefresh.Move(cmdConnect.Left(), cmdRefresh.Top(), cmdConnect.Width(), cmdRefresh.Height());
}

// The check box keeps to the bottom and the list takes the space between the buttons and it. A
// height of 3960 puts the box at 3585 and makes the list 3585 - 60 - 480 = 3045 high.
void frmPropSetWiz::ArrangePageTwo(double width, double height)
{
    const double checkTop = height - 375;
    chkHighlight.Move(chkHighlight.Left(), checkTop, width - 2 * chkHighlight.Left(), chkHighlight.Height());
    const double listHeight = checkTop - 60 - lvConnections.Top();
    // On a page too low for the list, it keeps its last place and size.
    if (listHeight > 0)
        lvConnections.Move(lvConnections.Left(), lvConnections.Top(), width - 2 * lvConnections.Left(), listHeight);
}

void frmPropSetWiz::ArrangePageThree(double width, double height)
{
    // No preview exists before CreatePreview or after Form_Unload, and a resize can come at either
    // time.
    if (!preview_)
        return;
    const double top = cmdSaveCode.Top() + cmdSaveCode.Height() + 60;
    const double previewHeight = height - 60 - top;
    if (previewHeight <= 0)
        return;
    // The preview is placed in pixels, unlike the controls. On a page of 4290 by 3960 twips, at 15
    // to the pixel, it runs from 8 to 278 across and from 33 to 260 down.
    const RECT place{ScaleToPixelsX(kPageMargin), ScaleToPixelsY(top), ScaleToPixelsX(width - kPageMargin),
                     ScaleToPixelsY(top + previewHeight)};
    preview_->Move(place);
}

} // namespace cbuilder::codegen
