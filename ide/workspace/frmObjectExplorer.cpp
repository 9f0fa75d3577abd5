// The object viewer window: its controls, layout, splitter and toolbar, its
// life cycle, and the one instance the main window keeps.
#include "frmObjectExplorer.h"

#include "ObjectViewerPictures.h"
#include "frmMain.h"

#include "Application.h"
#include "MDIForm.h"
#include "Settings.h"

#include <commctrl.h>

namespace velkast::workspace {

namespace {

constexpr wchar_t kSettingsSection[] = L"ObjExplorerSettings";
constexpr wchar_t kLeftPaneKey[] = L"LeftPane";
// In twips, like the other sizes here. It serves as the design width, the start of the splitter
// and the fallback when no usable width is saved.
constexpr double kDesignLeftWidth = 2355;
constexpr double kMinimumWindowWidth = 3000;
constexpr double kStatusHeight = 660;
constexpr double kToolbarHeight = 420;

// Holds the single viewer, empty until ObjectExplorer first makes one. It returns a reference to
// the pointer itself so that callers can replace or reset it.
std::unique_ptr<frmObjectExplorer>& Instance()
{
    static std::unique_ptr<frmObjectExplorer> viewer;
    return viewer;
}

// The list message wants pixels, so the width in twips is converted by the form. A list without a
// window is left alone.
void SetFirstColumnWidth(forms::ListView& list, const forms::Form& form, double width)
{
    if (list.hWnd())
        SendMessageW(list.hWnd(), LVM_SETCOLUMNWIDTH, 0, form.ScaleToPixelsX(width));
}

}

frmObjectExplorer::frmObjectExplorer()
    : Form(L"frmObjectExplorer", forms::FormDesign{L"Object viewer", 60, 345, 8895, 6210, forms::vbSizable, true}),
      splitterDrag_(imgSplitter, picSplitter,
                    [this](double handleLeft, double x) { return SplitterBarLeft(handleLeft, x, Width()); },
                    [this](double left) { SizeControls(left); })
{
    Tag = L"viewer";
    FillViewerImages(imlIcons);
    tbToolBar.Images = &imlIcons;
    // The keys are compared as text in tbToolBar_ButtonClick, so a key changed here must be
    // changed there too.
    const struct {
        const wchar_t* key;
        long picture;
        const wchar_t* tip;
    } buttons[] = {{L"Open", kOpenPicture, L"Open TypeLib"},
                   {L"Toolbox", kToolboxPicture, L"Toolbox controls"},
                   {L"Project", kProjectPicture, L"ActiveX components in the project"},
                   {L"Help", kHelpPicture, L"Help of the ActiveX component"}};
    for (const auto& button : buttons)
        tbToolBar.AddButton(button.key, forms::tbrDefault, button.picture).ToolTipText = button.tip;
    tbToolBar.ButtonClick = [this](forms::ToolbarButton& Button) { tbToolBar_ButtonClick(Button); };
    pBar.SetVisible(false);
    lvInterfaceView.SmallIcons = &imlIcons;
    lvMethodView.SmallIcons = &imlIcons;
    lvInterfaceView.ItemClick = [this](forms::ListItem& Item) { lvInterfaceView_ItemClick(Item); };
    lvMethodView.ItemClick = [this](forms::ListItem& Item) { lvMethodView_ItemClick(Item); };
    sbStatusBar.MultiLine = true;
    sbStatusBar.Locked = true;
    sbStatusBar.Border = false;
    // The high bit marks an OLE colour as a system colour index, so the box takes the menu colour
    // of the current Windows scheme.
    sbStatusBar.SetBackColor(static_cast<long>(0x80000000 | COLOR_MENU));
}

std::vector<forms::ControlLayout> frmObjectExplorer::Layout()
{
    // Design positions only; SizeControls moves the panes later. The lists start at 420 and are
    // 4400 high, which puts the status bar at 4820.
    return {{&tbToolBar, L"tbToolBar", nullptr, 0, 0, 8775, kToolbarHeight},
            {&pBar, L"pBar", nullptr, 5400, 60, 3000, 195, &tbToolBar},
            {&lvInterfaceView, L"lvInterfaceView", nullptr, 0, kToolbarHeight, kDesignLeftWidth, 4400},
            {&imgSplitter, L"imgSplitter", nullptr, kDesignLeftWidth, kToolbarHeight, 150, 4400},
            {&lvMethodView, L"lvMethodView", nullptr, 2395, kToolbarHeight, 6240, 4400},
            {&picSplitter, L"picSplitter", nullptr, kDesignLeftWidth, kToolbarHeight, 75, 4380},
            {&pctStatusBar, L"pctStatusBar", nullptr, 0, 4820, 8775, kStatusHeight},
            {&sbStatusBar, L"sbStatusBar", L"", 0, 0, 8775, kStatusHeight, &pctStatusBar}};
}

void frmObjectExplorer::Form_Load()
{
    BaseClass.Init(*this, false);
    lvInterfaceView.AddColumn(L"Interface", kDesignLeftWidth - 600);
    lvMethodView.AddColumn(L"", 5640);
    const std::wstring saved = forms::GetSetting(forms::App().Title, kSettingsSection, kLeftPaneKey,
                                                 std::to_wstring(static_cast<long>(kDesignLeftWidth)));
    // Stays at the design width when the saved text is no number or is out of range, since
    // std::stod throws in both cases.
    double leftWidth = kDesignLeftWidth;
    try {
        leftWidth = std::stod(saved);
    } catch (const std::exception&) {
    }
    SizeControls(leftWidth);
}

void frmObjectExplorer::Form_Activate()
{
    SizeControls(lvInterfaceView.Width());
}

void frmObjectExplorer::Form_Resize()
{
    // A minimised window has no useful client area, and laying out to it would squeeze the panes
    // and lose the left width.
    if (WindowState() == forms::vbMinimized)
        return;
    if (Width() < kMinimumWindowWidth)
        Move(Left(), Top(), kMinimumWindowWidth, Height());
    SizeControls(lvInterfaceView.Width());
}

// Uses x as the wish for the left pane and takes the final sizes from LayOutPanes. A hidden
// toolbar or status bar counts as height 0, so the panes take its room.
void frmObjectExplorer::SizeControls(double x)
{
    if (!Loaded())
        return;
    const double toolbarHeight = tbToolBar.Visible() ? tbToolBar.Height() : 0;
    const double statusHeight = pctStatusBar.Visible() ? pctStatusBar.Height() : 0;
    const PaneLayout panes = LayOutPanes(x, ScaleWidth(), ScaleHeight(), toolbarHeight, statusHeight);
    lvInterfaceView.Move(0, panes.top, panes.leftWidth, panes.height);
    imgSplitter.Move(panes.leftWidth, panes.top, imgSplitter.Width(), panes.height);
    lvMethodView.Move(panes.rightLeft, panes.top, panes.rightWidth, panes.height);
    SetFirstColumnWidth(lvInterfaceView, *this, panes.leftColumnWidth);
    SetFirstColumnWidth(lvMethodView, *this, panes.rightColumnWidth);
    // The bar keeps its left edge and fills the rest of the toolbar. With the edge at 5400 and a
    // toolbar 5000 wide the rest would be -400, so it is held at 0.
    pBar.Move(pBar.Left(), pBar.Top(), std::max(0.0, tbToolBar.Width() - pBar.Left()), pBar.Height());
    pctStatusBar.Move(0, ScaleHeight() - statusHeight, ScaleWidth(), statusHeight);
    // Comes after the panel's move because it takes the panel's new inner size.
    sbStatusBar.Move(0, 0, pctStatusBar.ScaleWidth(), pctStatusBar.ScaleHeight());
}

void frmObjectExplorer::tbToolBar_ButtonClick(forms::ToolbarButton& Button)
{
    const std::wstring& key = Button.Key();
    if (key == L"Open") {
        // -1 stands for no record shown.
        shownRecord_ = -1;
        OpenTypeLib(L"", L"");
    } else if (key == L"Toolbox") {
        ShowServersFromToolbox();
    } else if (key == L"Project") {
        ShowServersFromProject();
    } else if (key == L"Help") {
        ShowHelp();
    }
}

// Closing from the window's menu runs this twice, from Form_QueryUnload and again from
// Form_Unload, so it must bear repeating. The type descriptions are dropped before the library.
void frmObjectExplorer::SaveAndRelease()
{
    if (lvInterfaceView.hWnd())
        forms::SaveSetting(forms::App().Title, kSettingsSection, kLeftPaneKey,
                           std::to_wstring(static_cast<long>(lvInterfaceView.Width())));
    typeInfos_.clear();
    library_.reset();
    lvInterfaceView.Clear();
    lvMethodView.Clear();
}

void frmObjectExplorer::Form_QueryUnload(int&, int UnloadMode)
{
    if (UnloadMode != forms::vbFormControlMenu)
        return;
    SaveAndRelease();
    // The cast gives null when there is no main window of this type, and the step is then skipped.
    if (auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance()))
        main->SetActiveForm(nullptr);
}

void frmObjectExplorer::Form_Unload(int&)
{
    BaseClass.SaveFormPosition();
    SaveAndRelease();
    records_.clear();
    shownRecord_ = -1;
    // The object cannot delete itself while its own method runs, so it only marks itself;
    // ObjectExplorer replaces it on the next use.
    closed_ = true;
}

// Replacing a closed viewer destroys the old object, so a reference from an earlier call must not
// be kept past its closing.
frmObjectExplorer& ObjectExplorer()
{
    if (!Instance() || Instance()->Closed())
        Instance() = std::make_unique<frmObjectExplorer>();
    return *Instance();
}

// May return a viewer that is already closed; Closed() tells.
frmObjectExplorer* ExistingObjectExplorer()
{
    return Instance().get();
}

void ReleaseObjectExplorer()
{
    // Unloading first lets Form_Unload save the position and pane width before reset destroys the
    // object.
    if (Instance() && Instance()->Loaded())
        Instance()->Unload();
    Instance().reset();
}

}
