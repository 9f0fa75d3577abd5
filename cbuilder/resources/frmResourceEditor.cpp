// The resource editor window's frame: controls and layout, the splitter,
// loading, closing and the settings it keeps.
#include "frmResourceEditor.h"

#include "ResourceEditorLayout.h"
#include "ResourceEditorPictures.h"
#include "ResourcePaneLayouts.h"

#include "DialogHandler.h"

#include "Application.h"
#include "MListView.h"
#include "Screen.h"
#include "Settings.h"

#include <cmath>

namespace cbuilder::resources {

using velkast::forms::ListView;
using win::Wide;

namespace {

// Runs the frame of a resource script editor: a toolbar and a tree, with panes stacked in one
// rectangle on the right. The constructor wires the events, Form_Load adds the list columns and
// then restores the stored sizes, and Form_Unload stores them again. Resizing, restoring and
// releasing the splitter all meet in SizeControls, which places tree, splitter and panes from one
// x position. The model's Dirty mark decides whether closing from the window's own menu or close
// box asks to save.
constexpr wchar_t SettingsSection[] = L"ResEditor";

// The window's design, in twips.
constexpr double DesignLeft = 1000, DesignTop = 1000, DesignWidth = 6500, DesignHeight = 6500;
constexpr double ToolbarHeight = 420;
constexpr double TreeDesignWidth = 2175;
constexpr double SplitterWidth = 150;
// 2175 + 40 = 2215, so the panes begin under the splitter, which covers 2175 to 2325.
constexpr double PanelDesignLeft = TreeDesignWidth + 40;
constexpr double PanelDesignWidth = 4100;
constexpr double PanelDesignHeight = 5500;
constexpr double StringIDDesignWidth = 1500;
constexpr double SymbolIDDesignWidth = 2000;
constexpr double AccelIDDesignWidth = 1500;
constexpr double AccelKeyDesignWidth = 1500;
constexpr long FullRowSelect = velkast::shell::LVS_EX_FULLROWSELECT_STYLE;

const COLORREF SplitterBarColour = RGB(0x80, 0x80, 0x80);

double NumberSetting(const wchar_t* key, double defaultValue)
{
    // Uses the same title and section as SaveNumberSetting below; changing them in one place alone
    // would make stored values unreachable.
    return velkast::forms::GetNumberSetting(Wide(LibraryState::Title), SettingsSection, key, defaultValue);
}

void SaveNumberSetting(const wchar_t* key, double value)
{
    velkast::forms::SaveNumberSetting(Wide(LibraryState::Title), SettingsSection, key, value);
}

} // namespace

frmResourceEditor::frmResourceEditor(LibraryState& library, clsProjectResource& projectResource)
    : Form(L"frmResourceEditor",
           velkast::forms::FormDesign{L"Resource editor", DesignLeft, DesignTop, DesignWidth, DesignHeight,
                                      velkast::forms::vbSizable, false, velkast::forms::vbTwips, false}),
      library_(library),
      projectResource_(projectResource),
      project_(library),
      pictures_(*library.os)
{
    // The pictures must be in the list before AddToolbarButtons looks up their indexes by key.
    AddResourceEditorPictures(imlPictures);
    tbToolBar.Images = &imlPictures;
    tvTreeView.Images = &imlPictures;
    AddToolbarButtons();
    tbToolBar.ButtonClick = [this](velkast::forms::ToolbarButton& Button) { tbToolBar_ButtonClick(Button); };
    tvTreeView.NodeClick = [this](velkast::forms::Node& Node) { tvTreeView_NodeClick(Node); };
    imgSplitter.MousePointer = velkast::forms::vbSizeWE;
    imgSplitter.MouseDown = [this](int Button, int Shift, double X, double Y) {
        imgSplitter_MouseDown(Button, Shift, X, Y);
    };
    imgSplitter.MouseMove = [this](int Button, int Shift, double X, double Y) {
        imgSplitter_MouseMove(Button, Shift, X, Y);
    };
    imgSplitter.MouseUp = [this](int Button, int Shift, double X, double Y) {
        imgSplitter_MouseUp(Button, Shift, X, Y);
    };
    // This is the grey bar that follows the mouse during a drag; imgSplitter is the part that
    // takes the mouse events.
    picSplitter.SetVisible(false);
    picSplitter.Paint = [](HDC dc) {
        RECT area{};
        GetClipBox(dc, &area);
        HBRUSH grey = CreateSolidBrush(SplitterBarColour);
        FillRect(dc, &area, grey);
        // The brush is created for each paint, so it must be deleted here or every repaint would
        // leak a GDI handle.
        DeleteObject(grey);
    };
    // DblClick brings no coordinates, so the mouse press before it records the point from which
    // the row is found.
    lvStringMap.MouseDown = [this](int, int, double X, double Y) { RecordListPoint(X, Y); };
    lvStringMap.DblClick = [this] { lvStringMap_DblClick(); };
    lvStringMap.KeyDown = [this](int& KeyCode, int& Shift) { lvStringMap_KeyDown(KeyCode, Shift); };
    lvIncludeMap.MouseDown = [this](int, int, double X, double Y) { RecordListPoint(X, Y); };
    lvIncludeMap.DblClick = [this] { lvIncludeMap_DblClick(); };
    lvIncludeMap.KeyDown = [this](int& KeyCode, int& Shift) { lvIncludeMap_KeyDown(KeyCode, Shift); };
    WirePicturePane();
    WireMenuPane();
    WireAccelPane();
}

void frmResourceEditor::AddToolbarButtons()
{
    // A null key stands for a separator. Any other key names both the button and its picture in
    // imlPictures, so a new button needs a picture under the same key.
    const struct {
        const wchar_t* key;
        const wchar_t* toolTip;
    } buttons[] = {{L"Open", L"Open resource file"},
                   {L"Save", L"Save changes to resource file"},
                   {nullptr, nullptr},
                   {L"Delete", L""},
                   {nullptr, nullptr},
                   {L"StringData", L"String map"},
                   {L"Cursor", L""},
                   {L"Icon", L""},
                   {L"Bitmap", L""},
                   {L"Menu", L""},
                   {L"Include", L"New symbol"},
                   {L"Accel", L"New accelerator table"}};
    for (const auto& button : buttons) {
        if (!button.key) {
            tbToolBar.AddButton(L"", velkast::forms::tbrSeparator);
            continue;
        }
        tbToolBar.AddButton(button.key, velkast::forms::tbrDefault, imlPictures.IndexOf(button.key)).ToolTipText =
            button.toolTip;
    }
}

// The panes and the splitter carry their names as window texts, which they
// do not show.
std::vector<velkast::forms::ControlLayout> frmResourceEditor::Layout()
{
    const double top = ToolbarHeight;
    const double height = PanelDesignHeight;
    const double left = PanelDesignLeft;
    const double width = PanelDesignWidth;
    std::vector<velkast::forms::ControlLayout> layout = {
        {&tbToolBar, L"tbToolBar", nullptr, 0, 0, DesignWidth, ToolbarHeight},
        {&tvTreeView, L"tvTreeView", nullptr, 0, top, TreeDesignWidth, height},
        {&pctPresent, L"pctPresent", L"pctPresent", left, top, width, height},
        {&pctPicRes, L"pctPicRes", L"pctPicRes", left, top, width, height},
        {&pctMenuRes, L"pctMenuRes", L"pctMenuRes", left, top, width, height},
        {&pctStringRes, L"pctStringRes", L"pctStringRes", left, top, width, height},
        {&lvStringMap, L"lvStringMap", nullptr, 0, 0, width, height, &pctStringRes},
        {&pctIncludeRes, L"pctIncludeRes", L"pctIncludeRes", left, top, width, height},
        {&lvIncludeMap, L"lvIncludeMap", nullptr, 0, 0, width, height, &pctIncludeRes},
        {&pctAccelRes, L"pctAccelRes", L"pctAccelRes", left, top, width, height}};
    // Each pane function returns the controls of its own pane; they are appended after the pane
    // entries above, so containers precede their contents.
    for (auto pane : {&frmResourceEditor::PicturePaneControls, &frmResourceEditor::MenuPaneControls,
                      &frmResourceEditor::AccelPaneControls}) {
        const std::vector<velkast::forms::ControlLayout> controls = (this->*pane)();
        layout.insert(layout.end(), controls.begin(), controls.end());
    }
    layout.push_back({&imgSplitter, L"imgSplitter", L"imgSplitter", TreeDesignWidth, top, SplitterWidth, height});
    layout.push_back(
        {&picSplitter, L"picSplitter", L"picSplitter", TreeDesignWidth, top, SplitterWidth / 2, height - 20});
    return layout;
}

// The pop-ups of the menu pane's "Std." and of the toolbar's "Accel" and
// "Delete"; the window has no menu bar.
std::vector<velkast::forms::MenuLayout> frmResourceEditor::Menus()
{
    std::vector<velkast::forms::MenuLayout> menus = {{&mnuMenuStd, L"mnuMenuStd", L"Std."}};
    const wchar_t* standardMenus[] = {L"&File menu", L"&Edit menu", L"&View menu", L"&Window menu", L"&Help menu"};
    // The array's size drives the loop, so standardMenus needs at least as many texts as
    // mnuMenuStdEntry has entries, five at present.
    for (std::size_t k = 0; k < mnuMenuStdEntry.size(); ++k)
        menus.push_back({&mnuMenuStdEntry[k], L"mnuMenuStdEntry", standardMenus[k], L"mnuMenuStd"});
    const std::vector<velkast::forms::MenuLayout> accelerators = {
        {&mnuAccel, L"mnuAccel", L"Accel"},
        {&mnuAccelNewTable, L"mnuAccelNewTable", L"New Accelerator &Table", L"mnuAccel"},
        {&mnuAccelNewAccel, L"mnuAccelNewAccel", L"New &Accelerator", L"mnuAccel"},
        {&mnuAccel_Delete, L"mnuAccel_Delete", L"Delete"},
        {&mnuAccelDeleteTable, L"mnuAccelDeleteTable", L"Delete Accelerator &Table", L"mnuAccel_Delete"},
        {&mnuAccelDeleteAccel, L"mnuAccelDeleteAccel", L"Delete &Accelerator", L"mnuAccel_Delete"}};
    menus.insert(menus.end(), accelerators.begin(), accelerators.end());
    return menus;
}

// No minimise or maximise box.
HWND frmResourceEditor::CreateFormWindow(DWORD style, DWORD exStyle, RECT place)
{
    return Form::CreateFormWindow(style & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX), exStyle, place);
}

clsResEdit& frmResourceEditor::Model()
{
    if (!model_)
        model_ = std::make_unique<clsResEdit>(ResourceServices{*library_.os, project_, pictures_});
    return *model_;
}

void frmResourceEditor::Form_Load()
{
    // Takes the menu bar off the window. SetMenu does not destroy the menu it replaces, so the
    // pop-ups stay usable.
    SetMenu(hWnd(), nullptr);
    lvStringMap.AddColumn(L"ID", StringIDDesignWidth);
    lvStringMap.AddColumn(L"Text", LastColumnWidth(PanelDesignWidth, StringIDDesignWidth));
    lvIncludeMap.AddColumn(L"ID", SymbolIDDesignWidth);
    lvIncludeMap.AddColumn(L"Value", LastColumnWidth(PanelDesignWidth, SymbolIDDesignWidth));
    lvAccelMap.AddColumn(L"ID", AccelIDDesignWidth);
    lvAccelMap.AddColumn(L"Key", AccelKeyDesignWidth);
    lvAccelMap.AddColumn(L"Type", LastColumnWidth(PanelDesignWidth, AccelIDDesignWidth + AccelKeyDesignWidth));
    MakePresentation(nullptr);
    for (ListView* list : {&lvStringMap, &lvIncludeMap, &lvAccelMap})
        velkast::shell::LVSetStyleEx(*list, FullRowSelect, true);
    // Needs the columns added above, as it sets their widths by number.
    RestoreSettings();
    draggingSplitter_ = false;
}

void frmResourceEditor::RestoreSettings()
{
    // The window is sized first because SizeControls, at the end, computes the layout from the
    // window's current size. A resize event raised by this Move uses the old splitter position,
    // which that last call then replaces.
    Move(NumberSetting(L"MainLeft", DesignLeft), NumberSetting(L"MainTop", DesignTop),
         NumberSetting(L"MainWidth", DesignWidth), NumberSetting(L"MainHeight", DesignHeight));
    // Columns count from 1. The last column of a list is not stored, since its width is derived
    // from the others.
    lvStringMap.SetColumnWidth(1, NumberSetting(L"StrMapWidth", StringIDDesignWidth));
    lvIncludeMap.SetColumnWidth(1, NumberSetting(L"IncMapWidth", SymbolIDDesignWidth));
    lvAccelMap.SetColumnWidth(1, NumberSetting(L"Accel1Width", AccelIDDesignWidth));
    lvAccelMap.SetColumnWidth(2, NumberSetting(L"Accel2Width", AccelKeyDesignWidth));
    // Follows the column widths, because PlaceListColumns subtracts them from the list's width to
    // get the last column.
    SizeControls(NumberSetting(L"SplitWidth", TreeDesignWidth));
}

void frmResourceEditor::StoreSettings()
{
    SaveNumberSetting(L"MainLeft", Left());
    SaveNumberSetting(L"MainTop", Top());
    SaveNumberSetting(L"MainWidth", Width());
    SaveNumberSetting(L"MainHeight", Height());
    // SizeControls puts the splitter at the tree's right edge, so the tree's width is also the
    // splitter position that RestoreSettings passes back as x.
    SaveNumberSetting(L"SplitWidth", tvTreeView.Width());
    SaveNumberSetting(L"StrMapWidth", lvStringMap.ColumnWidth(1));
    SaveNumberSetting(L"IncMapWidth", lvIncludeMap.ColumnWidth(1));
    SaveNumberSetting(L"Accel1Width", lvAccelMap.ColumnWidth(1));
    SaveNumberSetting(L"Accel2Width", lvAccelMap.ColumnWidth(2));
}

void frmResourceEditor::ShowWindow()
{
    // Show(true) returns after the window has closed, so a pointer shape set earlier has to be
    // reset before it.
    velkast::forms::Screen::SetMousePointer(velkast::forms::vbDefault);
    Show(true);
}

void frmResourceEditor::Form_Resize()
{
    if (WindowState() == velkast::forms::vbMinimized)
        return;
    // Should this Move raise another resize event, the width is then no longer below the minimum
    // and the branch is not taken again. The height has no such limit here.
    if (Width() < ResourceEditorMinimumWidth)
        Move(Left(), Top(), ResourceEditorMinimumWidth, Height());
    tbToolBar.AutoSize();
    // Passing the splitter's present position lets the panes, rather than the tree, take up a
    // change of window width as far as the layout permits.
    SizeControls(imgSplitter.Left());
}

// Errors of the layout are passed over: the window keeps its last layout.
void frmResourceEditor::SizeControls(double x)
{
    // A resize can arrive while the window is still being created, before there are controls to
    // move.
    if (!Loaded())
        return;
    try {
        const double toolbarHeight = tbToolBar.Visible() ? tbToolBar.Height() : 0;
        // The x passed in is a request. Tree and splitter are both placed from the treeWidth that
        // comes back, so they stay aligned if the layout changes it.
        const ResourceEditorPlaces places = ResourceEditorLayout(x, Width(), ScaleWidth(), ScaleHeight(), toolbarHeight);
        tvTreeView.Move(0, places.top, places.treeWidth, places.height);
        imgSplitter.Move(places.treeWidth, places.top, imgSplitter.Width(), places.height);
        pctPresent.Move(places.panelLeft, places.top, places.panelWidth, places.height);
        // Splitter and panes overlap, so the splitter must be in front to receive the mouse.
        imgSplitter.ZOrder(0);
        picSplitter.ZOrder(0);
        for (velkast::forms::PictureBox* pane : {&pctPicRes, &pctMenuRes, &pctStringRes, &pctIncludeRes, &pctAccelRes})
            pane->Move(places.panelLeft, places.top, places.panelWidth, places.height);
        // The lists fill their panes, so they are sized after the panes have moved and the inner
        // sizes are current.
        lvStringMap.Move(0, 0, pctStringRes.ScaleWidth(), pctStringRes.ScaleHeight());
        lvIncludeMap.Move(0, 0, pctIncludeRes.ScaleWidth(), pctIncludeRes.ScaleHeight());
        // Comes after the list's own Move, as the last column is computed from the new list width.
        PlaceListColumns(lvStringMap);
        PlaceListColumns(lvIncludeMap);
    } catch (...) {
    }
    // A list that moved and changed its columns at once keeps parts of its
    // old picture unless it is drawn again whole.
    RedrawWindow(hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The last column takes what the others leave of the list's width.
void frmResourceEditor::PlaceListColumns(ListView& list)
{
    double others = 0;
    // Stops before the last column. In a three-column list with widths 1500, 1500 and 1100, others
    // becomes 3000.
    for (int column = 1; column < list.ColumnCount(); ++column)
        others += list.ColumnWidth(column);
    list.SetColumnWidth(list.ColumnCount(), LastColumnWidth(list.Width(), others));
}

void frmResourceEditor::imgSplitter_MouseDown(int, int, double, double)
{
    // The bar starts at the splitter's left edge with half its width, 75 of 150 twips by design,
    // so a click without movement leaves the layout where it was.
    picSplitter.Move(imgSplitter.Left(), imgSplitter.Top(), imgSplitter.Width() / 2, imgSplitter.Height() - 20);
    picSplitter.SetVisible(true);
    picSplitter.ZOrder(0);
    draggingSplitter_ = true;
}

void frmResourceEditor::imgSplitter_MouseMove(int, int, double X, double)
{
    if (!draggingSplitter_)
        return;
    // imgSplitter stays in place during the drag and just the bar moves, so each X is measured
    // from the same origin and the steps do not add up.
    picSplitter.Move(SplitterBarLeft(imgSplitter.Left(), X, Width()), picSplitter.Top(), picSplitter.Width(),
                     picSplitter.Height());
}

void frmResourceEditor::imgSplitter_MouseUp(int, int, double, double)
{
    if (!draggingSplitter_)
        return;
    // The panes are laid out once, on release, from where the bar ended; it must be read before
    // another drag moves it.
    SizeControls(picSplitter.Left());
    picSplitter.SetVisible(false);
    draggingSplitter_ = false;
}

void frmResourceEditor::EnterTextBox()
{
    // GetFocus gives null when the focus is in a window of another thread. IsChild accepts
    // descendants at any depth, so fields inside the panes count too.
    const HWND focus = GetFocus();
    if (!focus || !IsChild(hWnd(), focus))
        return;
    wchar_t className[32] = {};
    GetClassNameW(focus, className, 32);
    // In a combo box with an edit field the focus usually lies in its inner Edit window, which
    // this branch handles; the next one covers focus on the combo box itself. Text beyond 1024
    // characters stays unselected.
    if (_wcsicmp(className, L"Edit") == 0)
        SendMessageW(focus, EM_SETSEL, 0, 1024);
    else if (_wcsicmp(className, L"ComboBox") == 0)
        SendMessageW(focus, CB_SETEDITSEL, 0, MAKELPARAM(0, 1024));
}

void frmResourceEditor::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The question is asked when the user closes the window from its control menu or close box.
    // Unloading for another reason, such as from code, goes ahead without it.
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    HandleEvent("Form_QueryUnload", [&] {
        // A nonzero Cancel keeps the window open, both after Cancel in the question and after a
        // failed save.
        if (!SaveChangesFirst())
            Cancel = 1;
    });
}

bool frmResourceEditor::SaveChangesFirst()
{
    if (!Model().Dirty)
        return true;
    switch (velkast::forms::MsgBox(L"Do you want to save changes?",
                                   velkast::forms::vbYesNoCancel | velkast::forms::vbQuestion,
                                   Wide(LibraryState::Title))) {
    case velkast::forms::vbYes:
        // A save that failed keeps the script, and its changes, shown.
        return SaveAll();
    // The caller may go on, but nothing is written and the model's Dirty mark is left as it is.
    case velkast::forms::vbNo:
        return true;
    // Takes in Cancel, and any unexpected answer too, so that doubt keeps the changes.
    default:
        return false;
    }
}

void frmResourceEditor::Form_Unload(int&)
{
    // A minimised window does not have its working position and size, so the values stored earlier
    // are kept instead.
    if (WindowState() != velkast::forms::vbMinimized)
        StoreSettings();
}

// Adds the window's name for the shared handler runner, so each event supplies its procedure's
// name and its work.
void frmResourceEditor::HandleEvent(const char* procedure, const std::function<void()>& body)
{
    win::RunHandler(library_, "frmResourceEditor", procedure, body);
}

} // namespace cbuilder::resources
