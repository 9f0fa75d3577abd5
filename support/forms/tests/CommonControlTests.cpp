// The common-control wrappers: keys, texts and images read back with the
// common controls' own messages.
#include "Form.h"
#include "ImageList.h"
#include "ListView.h"
#include "RuntimeError.h"
#include "Screen.h"
#include "StatusBar.h"
#include "TabStrip.h"
#include "Toolbar.h"
#include "TreeView.h"

#include <gtest/gtest.h>
#include <commctrl.h>

using namespace velkast::forms;

namespace {

// Puts real common controls on one form and compares what the wrappers say with what the windows
// report through their own messages. The wrappers count from 1 and the messages from 0, so the
// expected numbers often differ by one. The handlers set in the constructor append to clicked,
// which lets a test compare which events came and in what order. Each test that uses the form
// makes its own, loads it before asking for window handles and unloads it at the end.
class frmCommon : public Form {
public:
    frmCommon() : Form(L"frmCommon", FormDesign{L"Common", 0, 0, 9000, 7000})
    {
        // The order fixes the image numbers the tests use: Open is 1, Save 2 and Build 3.
        imgMenu.Add(L"Open", LoadIconW(nullptr, IDI_APPLICATION));
        imgMenu.Add(L"Save", LoadIconW(nullptr, IDI_WARNING));
        imgMenu.Add(L"Build", LoadIconW(nullptr, IDI_ERROR));
        tbToolBar.Images = &imgMenu;
        // The buttons are added before the form is shown; the toolbar test then expects all four
        // in the window, the separator among them.
        tbToolBar.AddButton(L"Open");
        tbToolBar.AddButton(L"", tbrSeparator);
        tbToolBar.AddButton(L"Save");
        tbToolBar.AddButton(L"Wrap", tbrCheck);
        tbToolBar.ButtonClick = [this](ToolbarButton& button) { clicked.push_back(button.Key()); };
        // The tree's image list has to be set before the form loads, so it is done here rather
        // than in a test.
        tView.Images = &imgMenu;
        tView.NodeClick = [this](Node& node) { clicked.push_back(L"node " + node.Key()); };
        lvFiles.ItemClick = [this](ListItem& item) { clicked.push_back(L"item " + item.Key()); };
        // Click carries no tab, so the handler asks the strip; the new selection must be in place
        // before the event is raised.
        tsPages.Click = [this] { clicked.push_back(L"tab " + tsPages.SelectedItem()->Key()); };
    }

    // Declared ahead of the controls that point to it, so it is destroyed after them.
    ImageList imgMenu;
    Toolbar tbToolBar;
    StatusBar sbStatusBar;
    TreeView tView;
    ListView lvFiles;
    TabStrip tsPages;
    std::vector<std::wstring> clicked;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {
            {&tbToolBar, L"tbToolBar", nullptr, 0, 0, 9000, 420},
            {&sbStatusBar, L"sbStatusBar", nullptr, 0, 6000, 9000, 300},
            {&tView, L"tView", nullptr, 0, 500, 3000, 4000},
            {&lvFiles, L"lvFiles", nullptr, 3100, 500, 5000, 2000},
            {&tsPages, L"tsPages", nullptr, 3100, 2600, 5000, 2000},
        };
    }
};

// The position counts from 0 and includes separators, so Save is at 2 and Wrap at 3.
TBBUTTON ButtonAt(HWND toolbar, int position)
{
    TBBUTTON button{};
    SendMessageW(toolbar, TB_GETBUTTON, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&button));
    return button;
}

}

TEST(CommonControls, ImageListKeysAndIndexes)
{
    ImageList images;
    EXPECT_EQ(images.Add(L"Open", LoadIconW(nullptr, IDI_APPLICATION)), 1);
    // An image without a key still takes a number, which is why the next one is 3.
    EXPECT_EQ(images.Add(L"", LoadIconW(nullptr, IDI_WARNING)), 2);
    EXPECT_EQ(images.Add(L"save", LoadIconW(nullptr, IDI_ERROR)), 3);
    EXPECT_EQ(ImageList_GetImageCount(images.Handle()), 3);
    EXPECT_EQ(images.IndexOf(L"OPEN"), 1);
    EXPECT_EQ(images.IndexOf(L"Save"), 3);
    // A missing key gives 0 here, where a Collection's IndexOf would raise an error.
    EXPECT_EQ(images.IndexOf(L"none"), 0);
    EXPECT_EQ(images.Key(3), L"save");
    // "open" differs from the first key only in case, so it counts as a duplicate.
    EXPECT_THROW(images.Add(L"open", LoadIconW(nullptr, IDI_ERROR)), velkast::errors::RuntimeError);
}

TEST(CommonControls, ToolbarButtonsByKeyWithImagesFromTheList)
{
    frmCommon form;
    form.Show();
    const HWND toolbar = form.tbToolBar.hWnd();
    ASSERT_EQ(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0), 4);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, TB_GETIMAGELIST, 0, 0)), form.imgMenu.Handle());
    EXPECT_EQ(ButtonAt(toolbar, 0).iBitmap, I_IMAGENONE);
    EXPECT_TRUE(ButtonAt(toolbar, 1).fsStyle & BTNS_SEP);
    // The main window's way: each plain button takes the image of its key.
    for (long i = 1; i <= form.tbToolBar.ButtonCount(); ++i) {
        ToolbarButton& button = form.tbToolBar.Buttons(i);
        // The separator drops out by its empty key, and Wrap by its check style.
        if (!button.Key().empty() && button.Style() == tbrDefault)
            button.SetImage(form.imgMenu.IndexOf(button.Key()));
    }
    // Image numbers start at 1 and iBitmap at 0: Open's image 1 reads back as 0, Save's image 2 as
    // 1.
    EXPECT_EQ(ButtonAt(toolbar, 0).iBitmap, 0);
    EXPECT_EQ(ButtonAt(toolbar, 2).iBitmap, 1);
    EXPECT_EQ(form.tbToolBar.Buttons(L"save").Index(), 3);
    form.tbToolBar.Buttons(L"Save").SetEnabled(false);
    EXPECT_FALSE(SendMessageW(toolbar, TB_ISBUTTONENABLED, ButtonAt(toolbar, 2).idCommand, 0));
    // A toolbar reports a click to its parent as WM_COMMAND, with the button's id in the low word
    // and its own handle in lParam. Sending that to the form stands for the click without any
    // mouse input.
    SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(ButtonAt(toolbar, 0).idCommand, BN_CLICKED),
                 reinterpret_cast<LPARAM>(toolbar));
    // The command sent below does not press the button as a real click would, so its checked state
    // is set first for Value to read.
    SendMessageW(toolbar, TB_CHECKBUTTON, ButtonAt(toolbar, 3).idCommand, TRUE);
    SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(ButtonAt(toolbar, 3).idCommand, BN_CLICKED),
                 reinterpret_cast<LPARAM>(toolbar));
    EXPECT_EQ(form.clicked, (std::vector<std::wstring>{L"Open", L"Wrap"}));
    EXPECT_TRUE(form.tbToolBar.Buttons(L"Wrap").Value());
    form.Unload();
}

TEST(CommonControls, StatusBarPanelsAndSimpleText)
{
    frmCommon form;
    form.Load();
    form.sbStatusBar.AddPanel(L"Status", L"Ready", 3000);
    form.sbStatusBar.AddPanel(L"Line", L"", 1200);
    // The key is found despite its case, and the second panel is part 1 in the bar's messages.
    form.sbStatusBar.Panels(L"line").SetText(L"Ln 1");
    const HWND bar = form.sbStatusBar.hWnd();
    ASSERT_EQ(SendMessageW(bar, SB_GETPARTS, 0, 0), 2);
    wchar_t text[64] = {};
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Ready");
    SendMessageW(bar, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Ln 1");
    form.sbStatusBar.SetStyle(sbrSimple);
    form.sbStatusBar.SetSimpleText(L"Loading project....");
    EXPECT_TRUE(SendMessageW(bar, SB_ISSIMPLE, 0, 0));
    form.Unload();
}

TEST(CommonControls, TreeViewNodesByKeyAndRelationship)
{
    frmCommon form;
    form.Show();
    TreeView& tree = form.tView;
    tree.AddNode(L"", tvwLast, L"Globals", L"Globals", 1);
    tree.AddNode(L"", tvwLast, L"CMain", L"CMain", 2);
    // The relative is also found without regard to case: "cmain" names the node CMain.
    tree.AddNode(L"cmain", tvwChild, L"CMain.Run", L"Run()", 3);
    // Placed before Run() as its sibling, so Init() becomes CMain's first child although it was
    // added later.
    tree.AddNode(L"CMain.Run", tvwPrevious, L"CMain.Init", L"Init()");
    // First among the siblings of Globals, not below it: the top level now reads Classes, Globals,
    // CMain.
    tree.AddNode(L"Globals", tvwFirst, L"Classes", L"Classes");
    const HWND window = tree.hWnd();
    const HTREEITEM root = TreeView_GetRoot(window);
    EXPECT_EQ(tree.NodeOf(root)->Key(), L"Classes");
    const HTREEITEM firstChild = TreeView_GetChild(window, tree.Nodes(L"CMain").Handle());
    EXPECT_EQ(tree.NodeOf(firstChild)->Text(), L"Init()");
    TVITEMW item{};
    item.mask = TVIF_IMAGE;
    item.hItem = tree.Nodes(L"CMain.Run").Handle();
    SendMessageW(window, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, 2);
    EXPECT_EQ(tree.Nodes(L"CMain.Run").Parent()->Key(), L"CMain");
    EXPECT_EQ(tree.Nodes(L"CMain").Children(), 2);
    // Selecting from code raises NodeClick as well, and does so before the call returns.
    tree.Nodes(L"CMain.Run").Select();
    EXPECT_EQ(form.clicked, std::vector<std::wstring>{L"node CMain.Run"});
    EXPECT_EQ(tree.SelectedItem()->Key(), L"CMain.Run");
    tree.RemoveNode(L"CMain");
    // CMain takes its two children with it, so of five nodes Classes and Globals remain, both in
    // the wrapper's list and in the control.
    EXPECT_EQ(tree.NodeCount(), 2);
    EXPECT_EQ(SendMessageW(window, TVM_GETCOUNT, 0, 0), 2);
    EXPECT_THROW(tree.AddNode(L"none", tvwChild, L"x", L"x"), velkast::errors::RuntimeError);
    form.Unload();
}

TEST(CommonControls, ListViewItemsColumnsAndSubItems)
{
    frmCommon form;
    form.Show();
    ListView& view = form.lvFiles;
    view.AddColumn(L"Name", 2000);
    view.AddColumn(L"Folder", 2000);
    view.AddItem(L"a", L"a.cpp").SetSubItem(1, L"src");
    view.AddItem(L"b", L"b.h").SetSubItem(1, L"include");
    wchar_t text[64] = {};
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = 64;
    // Row 1 and subitem 1 count from 0 here: the second row's second column.
    SendMessageW(view.hWnd(), LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, L"include");
    EXPECT_EQ(SendMessageW(view.hWnd(), LVM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(view.ListItems(L"B").Text(), L"b.h");
    view.ListItems(L"b").SetSelected(true);
    EXPECT_EQ(form.clicked, std::vector<std::wstring>{L"item b"});
    EXPECT_EQ(view.SelectedItem()->Key(), L"b");
    view.RemoveItem(1);
    // Removing the first row moves "b" from 2 to 1, so an item's index has to follow its row; key
    // and subitem texts stay with it.
    EXPECT_EQ(view.ListItems(L"b").Index(), 1);
    EXPECT_EQ(view.ListItems(1).SubItems(1), L"include");
    form.Unload();
}

TEST(CommonControls, TreeViewKeepsSortedChildrenAndShowsTheExpandedImage)
{
    frmCommon form;
    form.Show();
    TreeView& tree = form.tView;
    // The reference stays good while more nodes are added: the tree holds its nodes by unique_ptr,
    // so a growing list moves the pointers and not the nodes.
    Node& group = tree.AddNode(L"", tvwLast, L"menus", L"Menus", 1);
    group.SetExpandedImage(2);
    tree.AddNode(L"menus", tvwChild, L"mIDR_MAIN", L"IDR_MAIN", 3);
    tree.AddNode(L"menus", tvwChild, L"mIDR_ABOUT", L"IDR_ABOUT", 3);
    const auto texts = [&tree, &group] {
        std::vector<std::wstring> children;
        for (const Node* child : tree.ChildNodes(group))
            children.push_back(child->Text());
        return children;
    };
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"IDR_MAIN", L"IDR_ABOUT"}));
    group.SetSorted(true);
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"IDR_ABOUT", L"IDR_MAIN"}));
    tree.AddNode(L"menus", tvwChild, L"mIDR_CONTEXT", L"idr_context", 3);
    // The place asked for is after IDR_MAIN, but the parent's sorting wins and IDR_BAR comes
    // second. The lower-case idr_context stands between IDR_BAR and IDR_MAIN, where a comparison
    // by character code would put it last.
    tree.AddNode(L"mIDR_MAIN", tvwNext, L"mIDR_BAR", L"IDR_BAR", 3);
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"IDR_ABOUT", L"IDR_BAR", L"idr_context", L"IDR_MAIN"}));
    // A renamed child moves to its place; its key stays.
    tree.Nodes(L"mIDR_ABOUT").SetText(L"IDR_WINDOW");
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"IDR_BAR", L"idr_context", L"IDR_MAIN", L"IDR_WINDOW"}));
    EXPECT_EQ(tree.Nodes(L"mIDR_ABOUT").Text(), L"IDR_WINDOW");

    // One is added to each index to give the wrapper's image numbers. No selected image was set
    // for the group, and the pairs below expect it to match the normal one in both states.
    const auto shownImages = [&tree, &group] {
        TVITEMW item{};
        item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.hItem = group.Handle();
        SendMessageW(tree.hWnd(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        return std::pair{item.iImage + 1, item.iSelectedImage + 1};
    };
    EXPECT_EQ(shownImages(), (std::pair{1, 1}));
    group.SetExpanded(true);
    EXPECT_EQ(shownImages(), (std::pair{2, 2}));
    // Collapsed by the user: the tree tells of it.
    group.Select();
    // The left arrow collapses the selected node if it is expanded, hence the Select before it.
    // SetExpanded is not involved, so the wrapper has to change the image back on the control's
    // own notification.
    SendMessageW(tree.hWnd(), WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_FALSE(group.Expanded());
    EXPECT_EQ(shownImages(), (std::pair{1, 1}));
    form.Unload();
}

TEST(CommonControls, ListViewRowsInsertedAtAPlaceHitAtAPointAndScrolledIntoView)
{
    frmCommon form;
    form.Show();
    ListView& view = form.lvFiles;
    view.AddColumn(L"ID", 1500);
    view.AddColumn(L"Text", 2000);
    // Widths are held in whole pixels, so one read back may be off by up to a pixel's worth of
    // twips, 15 at 96 dots per inch.
    EXPECT_NEAR(view.ColumnWidth(1), 1500, Screen::TwipsPerPixelX());
    view.SetColumnWidth(2, 900);
    EXPECT_EQ(SendMessageW(view.hWnd(), LVM_GETCOLUMNWIDTH, 1, 0), Screen::PixelsX(900));
    EXPECT_NEAR(view.ColumnWidth(2), 900, Screen::TwipsPerPixelX());

    view.AddItem(L"", L"first");
    view.AddItem(L"", L"third");
    view.InsertItem(2, L"", L"second");
    view.InsertItem(1, L"", L"zeroth");
    // A position past the end appends instead of raising an error. The rows grow from first, third
    // to first, second, third, then zeroth goes in front and last at the end; their empty keys
    // never clash.
    view.InsertItem(99, L"", L"last");
    std::vector<std::wstring> rows;
    for (long row = 1; row <= view.ItemCount(); ++row)
        rows.push_back(view.ListItems(row).Text());
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"zeroth", L"first", L"second", L"third", L"last"}));

    // LVM_GETITEMRECT reads from the rectangle's left field which part is wanted, so LVIR_BOUNDS
    // has to be there before the call.
    RECT second{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(view.hWnd(), LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&second));
    // The message answers in pixels, while HitTest takes the form's scale.
    const double middle = form.PixelsToScaleY((second.top + second.bottom) / 2);
    ASSERT_NE(view.HitTest(30, middle), nullptr);
    EXPECT_EQ(view.HitTest(30, middle)->Text(), L"second");
    RECT last{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(view.hWnd(), LVM_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&last));
    // Five pixels below the last row there is only empty space, which gives null.
    EXPECT_EQ(view.HitTest(30, form.PixelsToScaleY(last.bottom + 5)), nullptr);

    for (int row = 0; row < 60; ++row)
        view.AddItem(L"", L"row " + std::to_wstring(row));
    // Adding rows must not scroll the list; this also makes sure that any later movement comes
    // from EnsureVisible.
    EXPECT_EQ(SendMessageW(view.hWnd(), LVM_GETTOPINDEX, 0, 0), 0);
    view.ListItems(view.ItemCount()).EnsureVisible();
    const LRESULT top = SendMessageW(view.hWnd(), LVM_GETTOPINDEX, 0, 0);
    const LRESULT shown = SendMessageW(view.hWnd(), LVM_GETCOUNTPERPAGE, 0, 0);
    EXPECT_GT(top, 0);
    // The top index plus the rows per page is one past the last row fully in view, so reaching the
    // item count means the last row is shown.
    EXPECT_GE(top + shown, view.ItemCount());
    form.Unload();

    // The rows and columns went with the window: loaded again, the list
    // starts empty.
    form.Show();
    EXPECT_EQ(view.ItemCount(), 0);
    EXPECT_EQ(view.ColumnCount(), 0);
    view.AddColumn(L"ID", 1500);
    view.AddItem(L"", L"again");
    EXPECT_EQ(view.ListItems(1).Text(), L"again");
    EXPECT_EQ(SendMessageW(view.hWnd(), LVM_GETITEMCOUNT, 0, 0), 1);
    form.Unload();
}

TEST(CommonControls, AListViewShowsPicturesAddedToItsEmptyListAfterItWasMade)
{
    frmCommon form;
    ImageList pictures;
    form.lvFiles.SmallIcons = &pictures;
    form.Show();
    // The view was given this list while it was still empty, and the first picture arrives only
    // now that the window exists.
    const long image = pictures.Add(L"app", LoadIconW(nullptr, IDI_APPLICATION));
    form.lvFiles.AddItem(L"a", L"a.cpp", image, image);
    EXPECT_EQ(ListView_GetImageList(form.lvFiles.hWnd(), LVSIL_SMALL), pictures.Handle());
    form.Unload();
}

TEST(CommonControls, TabStripTabsAndSelection)
{
    frmCommon form;
    form.Show();
    TabStrip& tabs = form.tsPages;
    tabs.AddTab(L"General", L"General");
    tabs.AddTab(L"Editor", L"Editor");
    EXPECT_EQ(SendMessageW(tabs.hWnd(), TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(tabs.Tabs(L"editor").Caption(), L"Editor");
    tabs.SetSelectedItem(2);
    EXPECT_EQ(SendMessageW(tabs.hWnd(), TCM_GETCURSEL, 0, 0), 1);
    // A tab control sends no TCN_SELCHANGE when its selection is set by message, so the test
    // builds the notification a user's click would cause.
    NMHDR change{tabs.hWnd(), static_cast<UINT_PTR>(tabs.ControlId()), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(form.hWnd(), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
    // One entry comes from SetSelectedItem and one from the notification; adding the tabs raised
    // no Click.
    EXPECT_EQ(form.clicked, (std::vector<std::wstring>{L"tab Editor", L"tab Editor"}));
    form.Unload();
}
