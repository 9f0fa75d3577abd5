// The object viewer under Wine over a type library that widl built for the
// test and the prefix's own stdole2.tlb: its lists and texts, the server
// menu filled from the palette and from the add-in (event 166), help, the
// splitter, the left pane's width kept in the settings, and the text pane's
// colour.
#include "DocumentsFixture.h"
#include "HelpRecorder.h"

#include "clsEnumActiveX.h"
#include "clsToolbox.h"
#include "frmObjectExplorer.h"

#include "Application.h"
#include "ControlColors.h"
#include "InputPreview.h"
#include "DialogResponder.h"
#include "SceneHold.h"
#include "Settings.h"
#include "ShellHandOff.h"

#include <htmlhelp.h>

#include <fstream>

using namespace velkast;
using namespace velkast::documents::testing;
using namespace velkast::workspace;
using velkast::testing::DialogResponder;

namespace {

// The palette test adds this control and then looks the same string up in the catalogue, so the
// caption it expects comes from that lookup and not from a literal.
constexpr wchar_t kEditorProgID[] = L"HILITOR.HilitorCtrl.1";

// The backslash is added here because GetSystemDirectoryW returns the folder without one at its
// end. Under Wine this is the system folder of the prefix.
std::wstring SystemFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\" + name;
}

// The add-in's answer to event 166: a column of (type-library file, name)
// per server.
com::Variant ServerList(const std::vector<std::pair<std::wstring, std::wstring>>& servers)
{
    // Each bound is {number of elements, lowest index}: two rows by as many columns as there are
    // servers, both counted from 1. Two servers give the indices {1..2, 1..2}.
    SAFEARRAYBOUND bounds[2] = {{2, 1}, {static_cast<ULONG>(servers.size()), 1}};
    SAFEARRAY* array = SafeArrayCreate(VT_BSTR, 2, bounds);
    for (LONG column = 1; column <= static_cast<LONG>(servers.size()); ++column) {
        for (LONG row = 1; row <= 2; ++row) {
            const std::wstring& text = row == 1 ? servers[column - 1].first : servers[column - 1].second;
            // SafeArrayPutElement stores a copy of a BSTR, so the string made here stays ours and
            // has to be freed after the call.
            BSTR value = SysAllocString(text.c_str());
            // The indices stand in the order of the bounds, row before column. The second server's
            // name therefore goes to {2, 2}, and its file to {1, 2}.
            LONG at[] = {row, column};
            SafeArrayPutElement(array, at, value);
            SysFreeString(value);
        }
    }
    com::Variant list;
    // The type and the array pointer must both be set to make a valid variant. The array is not
    // destroyed here, because it leaves the function inside the returned variant.
    V_VT(list.Receive()) = VT_ARRAY | VT_BSTR;
    V_ARRAY(const_cast<VARIANT*>(&list.Get())) = array;
    return list;
}

// Fixture that puts a real viewer into the test's main window and replaces the two ways out of it
// that a test could not observe, the beep and the help call, with recorders.
class ObjectViewer : public DocumentsTest {
protected:
    // The control list is built once for the whole suite, after the base suite is set up. The
    // palette test depends on it when it looks up the editor's class.
    static void SetUpTestSuite()
    {
        DocumentsTest::SetUpTestSuite();
        documents::ActiveXCatalogue().BuildControlList();
    }

    void SetUp() override
    {
        // A width left by an earlier run would change the layout: the splitter test expects the
        // default of 2355 twips. The setting therefore goes before a viewer can read it.
        forms::DeleteSetting(kTitle, L"ObjExplorerSettings");
        DocumentsTest::SetUp();
        // The recorder needs the main window's handle, so it can only be made after the base
        // SetUp.
        help = std::make_unique<HelpRecorder>(main.hWnd());
        // The whole set of hand-offs is kept before Beep is replaced. The replacement captures
        // this fixture and must not outlive it, which is why TearDown puts the set back.
        saved_ = shell::ShellHandOffs();
        shell::ShellHandOffs().Beep = [this] { ++beeps; };
    }
    void TearDown() override
    {
        // The viewer goes first, while the main window, the help recorder and the replaced
        // hand-offs it may use still exist.
        ReleaseObjectExplorer();
        shell::ShellHandOffs() = saved_;
        help.reset();
        DocumentsTest::TearDown();
        // Closing a viewer writes its width, so the section is removed last, after the forms are
        // gone.
        forms::DeleteSetting(kTitle, L"ObjExplorerSettings");
    }

    // Opens the viewer by the menu command, as a user does, and returns the shared instance. After
    // that instance has been unloaded, the same call yields a new one, which the splitter test
    // relies on.
    frmObjectExplorer& ShownViewer()
    {
        main.mnuToolObjectViewer_Click();
        return ObjectExplorer();
    }

    // Keeps the order of the list, so a comparison with the result checks the sorting as well as
    // the contents. List items count from 1.
    static std::vector<std::wstring> Texts(forms::ListView& list)
    {
        std::vector<std::wstring> texts;
        for (long i = 1; i <= list.ItemCount(); ++i)
            texts.push_back(list.ListItems(i).Text());
        return texts;
    }
    // Exact, case-sensitive match that returns the first hit, or null if there is none. Callers
    // that dereference the result directly have checked the list's texts beforehand, or would
    // crash instead of failing.
    static forms::ListItem* Named(forms::ListView& list, const std::wstring& text)
    {
        for (long i = 1; i <= list.ItemCount(); ++i) {
            if (list.ListItems(i).Text() == text)
                return &list.ListItems(i);
        }
        return nullptr;
    }
    // A click on an entry of a list, as the list reports it.
    static void Click(forms::ListView& list, const std::wstring& text)
    {
        // ASSERT_NE leaves only this helper: a missing entry marks the test as failed, but the
        // calling test goes on with its next line.
        forms::ListItem* item = Named(list, text);
        ASSERT_NE(item, nullptr) << text;
        // The handler is called directly and not by a mouse message, so the selection a real click
        // would make has to be set first.
        item->SetSelected(true);
        if (list.ItemClick)
            list.ItemClick(*item);
    }
    // Presses a toolbar button whose command pops up the main window's menu:
    // the menu is dismissed with Esc as soon as it shows.
    void PressForMenu(frmObjectExplorer& viewer, const wchar_t* key)
    {
        // The key must be queued before the button is pressed, because ButtonClick does not return
        // while a popup menu is open. The menu's own message loop then takes the Esc from the
        // queue.
        SetForegroundWindow(main.hWnd());
        PostMessageW(main.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0);
        viewer.tbToolBar.ButtonClick(viewer.tbToolBar.Buttons(key));
    }

    // Lives from SetUp to TearDown. The calls it records are compared by the tests, and an empty
    // list means that no help was opened.
    std::unique_ptr<HelpRecorder> help;
    // What a test adds here is what the viewer's Toolbox button offers. While it holds no control,
    // the button beeps instead of showing a menu.
    documents::clsToolbox palette;
    // Counts calls of the replaced Beep since SetUp. It is not reset within a test, so the
    // expected numbers add up.
    int beeps = 0;

private:
    shell::ShellHandOff saved_;
};

}

TEST_F(ObjectViewer, TheWindowAndItsToolbar)
{
    frmObjectExplorer& viewer = ShownViewer();
    EXPECT_EQ(viewer.Tag, L"viewer");
    EXPECT_EQ(viewer.Caption(), L"Object viewer");
    EXPECT_TRUE(viewer.IsMDIChild());
    const wchar_t* keys[] = {L"Open", L"Toolbox", L"Project", L"Help"};
    const wchar_t* tips[] = {L"Open TypeLib", L"Toolbox controls", L"ActiveX components in the project",
                             L"Help of the ActiveX component"};
    ASSERT_EQ(viewer.tbToolBar.ButtonCount(), 4);
    // Buttons count from 1 and the two arrays from 0, hence the i - 1.
    for (long i = 1; i <= 4; ++i) {
        EXPECT_EQ(viewer.tbToolBar.Buttons(i).Key(), keys[i - 1]);
        EXPECT_EQ(viewer.tbToolBar.Buttons(i).ToolTipText, tips[i - 1]);
    }
    // The progress bar and the moving splitter bar are only seen while something is going on. At
    // rest just the image that takes the mouse is there, with its sizing pointer.
    EXPECT_FALSE(viewer.pBar.Visible());
    EXPECT_FALSE(viewer.picSplitter.Visible());
    EXPECT_EQ(viewer.imgSplitter.MousePointer, forms::vbSizeWE);
}

TEST_F(ObjectViewer, TheTextPaneIsInTheMenuColour)
{
    frmObjectExplorer& viewer = ShownViewer();
    // Compared with the live system colour, so the result does not depend on the theme of the
    // machine.
    const auto colors = velkast::testing::AskParentForColors(viewer.sbStatusBar.hWnd());
    EXPECT_EQ(colors.background, GetSysColor(COLOR_MENU));
    EXPECT_EQ(colors.textBackground, GetSysColor(COLOR_MENU));
}

TEST_F(ObjectViewer, TheFixtureLibraryListsDispatchInterfacesThenEnumerations)
{
    frmObjectExplorer& viewer = ShownViewer();
    viewer.OpenTypeLib(VIEWER_FIXTURE_TLB);
    // IPlain is no dispatch interface and the coclass no interface at all.
    EXPECT_EQ(Texts(viewer.lvInterfaceView),
              (std::vector<std::wstring>{L"IWidget", L"_WidgetEvents", L"WidgetColours", L"alignment"}));
    // Opening a library already selects its first entry, before any click.
    ASSERT_NE(viewer.lvInterfaceView.SelectedItem(), nullptr);
    EXPECT_EQ(viewer.lvInterfaceView.SelectedItem()->Text(), L"IWidget");

    // The first type information with IWidget's guid is a record of another
    // name: the dual interface is found by its name.
    Click(viewer.lvInterfaceView, L"IWidget");
    EXPECT_EQ(viewer.sbStatusBar.Text(), L"A widget");
    // The members are sorted by name and not by number: the ids in this order are 5, 1, 2, -4, 4
    // and 3.
    EXPECT_EQ(Texts(viewer.lvMethodView),
              (std::vector<std::wstring>{L"BackColor", L"Caption", L"Count", L"Items", L"Paint", L"Refresh"}));
    // A member's tag holds its whole description: signature, documentation and DISP_ID on three
    // lines. A property that can be written has one row and no remark, while Count below is marked
    // read only.
    EXPECT_EQ(Named(viewer.lvMethodView, L"Caption")->Tag,
              L"String Caption ()\r\nThe widget's caption\r\nDISP_ID = 0x1");
    EXPECT_EQ(Named(viewer.lvMethodView, L"Count")->Tag, L"Long Count () (read only)\r\nno doc available\r\nDISP_ID = 0x2");
    // widl writes the OLE types as the types they stand for.
    EXPECT_EQ(Named(viewer.lvMethodView, L"BackColor")->Tag,
              L"unsigned Long BackColor ()\r\nno doc available\r\nDISP_ID = 0x5");
    // The id is written as 32 unsigned bits in hexadecimal, so -4 reads 0xFFFFFFFC.
    EXPECT_EQ(Named(viewer.lvMethodView, L"Items")->Tag,
              L"Object Items (Short index)\r\nno doc available\r\nDISP_ID = 0xFFFFFFFC");
    EXPECT_EQ(Named(viewer.lvMethodView, L"Paint")->Tag,
              L"Void Paint (WidgetColours colour, Object other)\r\nno doc available\r\nDISP_ID = 0x4");
    EXPECT_EQ(Named(viewer.lvMethodView, L"Refresh")->Tag,
              L"Void Refresh ()\r\nDraws the widget again\r\nDISP_ID = 0x3");
    // A click on a member copies its tag into the text pane.
    Click(viewer.lvMethodView, L"Items");
    EXPECT_EQ(viewer.sbStatusBar.Text(), Named(viewer.lvMethodView, L"Items")->Tag);
    EXPECT_FALSE(viewer.pBar.Visible());

    // A dispatch interface's own properties read as such.
    Click(viewer.lvInterfaceView, L"_WidgetEvents");
    // Enabled stands before Clicked although C sorts first, so this list is not one alphabetical
    // run: the property comes ahead of the event.
    EXPECT_EQ(Texts(viewer.lvMethodView), (std::vector<std::wstring>{L"Enabled", L"Clicked"}));
    // A property of this kind has no parentheses, and its missing documentation leaves an empty
    // line where a function shows "no doc available".
    EXPECT_EQ(Named(viewer.lvMethodView, L"Enabled")->Tag, L"Boolean Enabled\r\n\r\nDISP_ID = 0x1");

    // Constants lose their leading underscores, but a lone one stays.
    Click(viewer.lvInterfaceView, L"WidgetColours");
    EXPECT_EQ(viewer.sbStatusBar.Text(), L"Colours of a widget");
    // Sorted by name without regard to case and not by value: blue comes before Hidden, which an
    // ordinal comparison would turn round.
    EXPECT_EQ(Texts(viewer.lvMethodView),
              (std::vector<std::wstring>{L"_ = 1", L"blue = 11", L"Hidden = 3", L"Red = 10"}));
    // The value is part of the entry's text, so the click has to name it too. A constant has no
    // description, and the pane is emptied.
    Click(viewer.lvMethodView, L"Red = 10");
    EXPECT_EQ(viewer.sbStatusBar.Text(), L"");
}

TEST_F(ObjectViewer, TheShownInterfaceIsNotReadAgainUntilAnotherLibraryOpens)
{
    frmObjectExplorer& viewer = ShownViewer();
    viewer.OpenTypeLib(VIEWER_FIXTURE_TLB);
    Click(viewer.lvInterfaceView, L"IWidget");
    // The mark survives only if the row is left alone. The second click on the same interface must
    // keep it, and a fresh reading would overwrite it.
    viewer.lvMethodView.ListItems(1).Tag = L"marked";
    Click(viewer.lvInterfaceView, L"IWidget");
    EXPECT_EQ(viewer.lvMethodView.ListItems(1).Tag, L"marked");

    // The same file again is enough: opening drops what was remembered about the shown interface,
    // even where the name is equal.
    viewer.OpenTypeLib(VIEWER_FIXTURE_TLB);
    Click(viewer.lvInterfaceView, L"IWidget");
    EXPECT_NE(viewer.lvMethodView.ListItems(1).Tag, L"marked");
}

TEST_F(ObjectViewer, ThePrefixsStdoleLibrary)
{
    frmObjectExplorer& viewer = ShownViewer();
    viewer.OpenTypeLib(SystemFile(L"stdole2.tlb"));
    const std::vector<std::wstring> names = Texts(viewer.lvInterfaceView);
    // Gives the position of a name, or names.size() if it is missing. The two ASSERT_LT lines
    // therefore check presence before the order is compared.
    const auto at = [&](const wchar_t* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    ASSERT_LT(at(L"Font"), static_cast<long>(names.size()));
    ASSERT_LT(at(L"LoadPictureConstants"), static_cast<long>(names.size()));
    EXPECT_LT(at(L"Font"), at(L"Picture"));
    EXPECT_LT(at(L"Picture"), at(L"LoadPictureConstants"));
    EXPECT_LT(at(L"LoadPictureConstants"), at(L"OLE_TRISTATE"));

    Click(viewer.lvInterfaceView, L"Font");
    const std::vector<std::wstring> members = Texts(viewer.lvMethodView);
    EXPECT_NE(std::find(members.begin(), members.end(), L"Name"), members.end());
    EXPECT_NE(std::find(members.begin(), members.end(), L"Bold"), members.end());
    // These belong to IUnknown and IDispatch, which Font inherits. The viewer leaves them out of
    // the member list.
    for (const wchar_t* hidden : {L"QueryInterface", L"AddRef", L"Invoke", L"GetIDsOfNames"})
        EXPECT_EQ(std::find(members.begin(), members.end(), hidden), members.end()) << hidden;
    Click(viewer.lvMethodView, L"Bold");
    // Thirteen characters are "Boolean Bold" and the carriage return. The rest is not compared, as
    // it comes from the prefix's own library.
    EXPECT_EQ(viewer.sbStatusBar.Text().substr(0, 13), L"Boolean Bold\r");
    // Room for a look at the scene.
    main.Move(0, 0, 15000, 10500);
    viewer.Move(0, 0, 11000, 7500);
    velkast::testing::HoldSceneOnScreen();

    // stdole's own aliases keep their names.
    Click(viewer.lvInterfaceView, L"Picture");
    ASSERT_NE(Named(viewer.lvMethodView, L"Handle"), nullptr);
    EXPECT_EQ(Named(viewer.lvMethodView, L"Handle")->Tag.substr(0, 14), L"Handle Handle\r");

    Click(viewer.lvInterfaceView, L"OLE_TRISTATE");
    // Sorted by name, so the values run 1, 2, 0.
    EXPECT_EQ(Texts(viewer.lvMethodView), (std::vector<std::wstring>{L"Checked = 1", L"Gray = 2", L"Unchecked = 0"}));

    // The responder must exist before the click, since a message box holds up the calling code
    // until it is answered.
    DialogResponder responder(L"");
    viewer.tbToolBar.ButtonClick(viewer.tbToolBar.Buttons(L"Help"));
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"No help file is associated with this tyle library");
    EXPECT_TRUE(help->calls.empty());
}

TEST_F(ObjectViewer, HelpGoesToTheInterfacesHelpFile)
{
    frmObjectExplorer& viewer = ShownViewer();
    viewer.OpenTypeLib(VIEWER_FIXTURE_TLB);
    Click(viewer.lvInterfaceView, L"IWidget");
    viewer.tbToolBar.ButtonClick(viewer.tbToolBar.Buttons(L"Help"));
    ASSERT_EQ(help->calls.size(), 1u);
    EXPECT_FALSE(help->calls[0].winHelp);
    // Only the file's name is looked for, so a folder in front of it does not matter.
    EXPECT_NE(help->calls[0].file.find("WidgetLibrary.chm"), std::string::npos);
    // A .chm file goes to HtmlHelp and not to WinHelp. With this command the data is the number of
    // the topic to show, here 7.
    EXPECT_EQ(help->calls[0].command, static_cast<UINT>(HH_HELP_CONTEXT));
    EXPECT_EQ(help->calls[0].data, 7u);
}

TEST_F(ObjectViewer, AFileWithoutALibraryIsReported)
{
    frmObjectExplorer& viewer = ShownViewer();
    // A good library is opened first, so that the failed open has something to clear away.
    viewer.OpenTypeLib(VIEWER_FIXTURE_TLB);
    const std::wstring text = (folder / "notes.txt").wstring();
    DialogResponder responder(L"");
    viewer.OpenTypeLib(text);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Can not browse library in file " + text);
    // What was shown before is gone.
    viewer.tbToolBar.ButtonClick(viewer.tbToolBar.Buttons(L"Help"));
    // No help call, although the library opened first names a help file: after a failed open the
    // earlier library is no longer in use.
    EXPECT_TRUE(help->calls.empty());
}

TEST_F(ObjectViewer, OpenAsksForTheFile)
{
    frmObjectExplorer& viewer = ShownViewer();
    const fs::path library = folder / "Widgets.tlb";
    // The copy gives the file dialog a path in the test's own folder. The four entries below are
    // those of the fixture library.
    fs::copy_file(VIEWER_FIXTURE_TLB, library);
    DialogResponder responder(library.wstring());
    viewer.tbToolBar.ButtonClick(viewer.tbToolBar.Buttons(L"Open"));
    EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Open type library"});
    EXPECT_EQ(viewer.lvInterfaceView.ItemCount(), 4);
}

TEST_F(ObjectViewer, ToolboxOffersThePalettesControlsAndOpensOneByClassId)
{
    frmObjectExplorer& viewer = ShownViewer();
    PressForMenu(viewer, L"Toolbox");
    EXPECT_EQ(beeps, 1) << "the palette holds no ActiveX control yet";

    ASSERT_TRUE(palette.AddButton(kEditorProgID, L"Editor"));
    std::wstring name, server, clsid;
    documents::ActiveXCatalogue().FindDataAboutClass(kEditorProgID, name, server, clsid);
    PressForMenu(viewer, L"Toolbox");
    EXPECT_EQ(beeps, 1);
    // The tag of the parent menu tells which table the items refer to: "Controls" for the palette,
    // "Servers" for the add-in's answer.
    EXPECT_EQ(main.mnuObjView.Tag, L"Controls");
    EXPECT_EQ(main.mnuObjViewItem.Count(), 1);
    EXPECT_EQ(main.mnuObjViewItem(0).Caption(), name);
    // Menu items count from 0, but their tags from 1: item 0 carries "1".
    EXPECT_EQ(main.mnuObjViewItem(0).Tag, L"1");

    // The library opens in the viewer that is already there, and no second window is made.
    main.mnuObjViewItem(0).Click();
    EXPECT_EQ(&ObjectExplorer(), &viewer);
    EXPECT_GT(viewer.lvInterfaceView.ItemCount(), 0);
}

TEST_F(ObjectViewer, ProjectOffersTheAddInsServersWithinTheAnswersBounds)
{
    frmObjectExplorer& viewer = ShownViewer();
    addIn->answers[166] = ServerList({{VIEWER_FIXTURE_TLB, L"Widgets"}, {SystemFile(L"stdole2.tlb"), L"OLE"}});
    PressForMenu(viewer, L"Project");
    // The add-in is asked once for one press of the button.
    EXPECT_EQ(addIn->EventsWithId(166).size(), 1u);
    EXPECT_EQ(main.mnuObjView.Tag, L"Servers");
    ASSERT_EQ(main.mnuObjViewItem.Count(), 2);
    EXPECT_EQ(main.mnuObjViewItem(0).Caption(), L"Widgets");
    EXPECT_EQ(main.mnuObjViewItem(1).Caption(), L"OLE");
    // The tag is the server's column in the answer. Item 1 has "2", and its click below opens the
    // second file, stdole2.tlb.
    EXPECT_EQ(main.mnuObjViewItem(1).Tag, L"2");
    main.mnuObjViewItem(1).Click();
    EXPECT_NE(Named(viewer.lvInterfaceView, L"OLE_TRISTATE"), nullptr);

    // A shorter list removes the items left from the longer one; a tag
    // beyond the table opens nothing.
    addIn->answers[166] = ServerList({{VIEWER_FIXTURE_TLB, L"Widgets"}});
    PressForMenu(viewer, L"Project");
    EXPECT_EQ(main.mnuObjViewItem.Count(), 1);
    // The table now has one column, so "2" lies beyond it, and "x" is no number. In both cases the
    // library shown before stays, without a beep.
    viewer.ClickOnMenu(1, L"OLE", com::Variant(L"2"));
    viewer.ClickOnMenu(1, L"OLE", com::Variant(L"x"));
    EXPECT_NE(Named(viewer.lvInterfaceView, L"OLE_TRISTATE"), nullptr);
    // The tag may also arrive as a number and not as text: 1 opens the first column.
    viewer.ClickOnMenu(0, L"Widgets", com::Variant(1L));
    EXPECT_NE(Named(viewer.lvInterfaceView, L"IWidget"), nullptr);

    // Null, and an array without the second row, are no list: a beep.
    EXPECT_EQ(beeps, 0);
    addIn->answers[166] = com::Variant();
    V_VT(addIn->answers[166].Receive()) = VT_NULL;
    PressForMenu(viewer, L"Project");
    EXPECT_EQ(beeps, 1);
    // One row by three columns: the files would be there, but not the names. Type and number of
    // dimensions are right, so only the bounds tell this answer from a good one.
    SAFEARRAYBOUND oneRow[2] = {{1, 1}, {3, 1}};
    com::Variant shortAnswer;
    V_VT(shortAnswer.Receive()) = VT_ARRAY | VT_BSTR;
    V_ARRAY(const_cast<VARIANT*>(&shortAnswer.Get())) = SafeArrayCreate(VT_BSTR, 2, oneRow);
    addIn->answers[166] = shortAnswer;
    PressForMenu(viewer, L"Project");
    EXPECT_EQ(beeps, 2);
}

TEST_F(ObjectViewer, TheSplitterKeepsItsLimitsAndTheLeftPaneIsRemembered)
{
    frmObjectExplorer& viewer = ShownViewer();
    // At 96 dots per inch a pixel is 15 twips, so this allows for two pixels of rounding.
    const double tolerance = 30;
    EXPECT_NEAR(viewer.lvInterfaceView.Width(), 2355, tolerance);

    viewer.imgSplitter.MouseDown(forms::vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(viewer.picSplitter.Visible());
    // Two limits act one after the other. The moving bar stops at 500 twips, and on release the
    // layout widens the left pane to its own minimum of 1500.
    viewer.imgSplitter.MouseMove(forms::vbLeftButton, 0, -5000, 0);
    EXPECT_NEAR(viewer.picSplitter.Left(), 500, tolerance);
    viewer.imgSplitter.MouseUp(forms::vbLeftButton, 0, -5000, 0);
    EXPECT_FALSE(viewer.picSplitter.Visible());
    EXPECT_NEAR(viewer.lvInterfaceView.Width(), 1500, tolerance) << "the layout keeps 1500 twips";

    viewer.imgSplitter.MouseDown(forms::vbLeftButton, 0, 0, 0);
    viewer.imgSplitter.MouseMove(forms::vbLeftButton, 0, 50000, 0);
    EXPECT_NEAR(viewer.picSplitter.Left(), viewer.Width() - 500, tolerance);
    // The position counts from the splitter and not from the last move, so the drag to 50000
    // leaves no trace: 1500 + 500 gives 2000.
    viewer.imgSplitter.MouseMove(forms::vbLeftButton, 0, 500, 0);
    viewer.imgSplitter.MouseUp(forms::vbLeftButton, 0, 500, 0);
    const double chosen = viewer.lvInterfaceView.Width();
    EXPECT_NEAR(chosen, 2000, tolerance);
    EXPECT_NEAR(viewer.lvMethodView.Left(), chosen + 40, tolerance);

    // Closing saves the width; the next viewer is a new one that reads it.
    viewer.Unload(forms::vbFormControlMenu);
    // The default "0" would fail the comparison, so this also proves that a width was written.
    EXPECT_NEAR(std::stod(forms::GetSetting(kTitle, L"ObjExplorerSettings", L"LeftPane", L"0")), chosen, 1);
    frmObjectExplorer& next = ShownViewer();
    EXPECT_NE(&next, &viewer);
    EXPECT_NEAR(next.lvInterfaceView.Width(), chosen, tolerance);
}
