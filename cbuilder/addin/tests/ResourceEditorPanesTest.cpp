// The resource editor's picture, menu and accelerator panes under Wine, in
// the builder connected to a real CodeScan project whose resource.rc names a
// real .ico, .bmp and .cur in Res, driven by messages: tree clicks, toolbar
// buttons by key, fields typed into, list rows clicked, keys, pop-up menus
// chosen from by keys; the test's DialogResponder answers the boxes, the
// recent-files dialog of new pictures and the file dialog of "...". Grouped
// by pane: the picture pane (showing, renaming, new pictures and their
// copies into Res, another file for a picture), the menu pane (rows and
// fields, moves, new and deleted entries, the standard menus, new and
// deleted menus), the accelerator pane (rows, the entry dialog, deleting
// with renumbering, new and deleted tables, the columns kept), and the
// tables at their room.
#include "ResourceEditorFixture.h"
#include "ResourcePanesByMessages.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "SceneHold.h"
#include "Settings.h"

#include <filesystem>
#include <fstream>

namespace cbuilder::addin::testing {
namespace {

namespace fs = std::filesystem;
using namespace cbuilder::testing;
using velkast::testing::DialogResponder;

// The helpers look a pane up by its window name, and ShownPanes reports the same strings, so the
// expectations on the shown pane repeat these names as literals. A pane renamed in the editor has
// to be renamed in both places.
constexpr wchar_t kPictures[] = L"pctPicRes";
constexpr wchar_t kMenus[] = L"pctMenuRes";
constexpr wchar_t kAccels[] = L"pctAccelRes";

// Project paths and file contents are narrow strings here, while windows, boxes and file dialogs
// carry wide text. A path has to pass through this conversion before it is compared with what the
// editor shows.
std::wstring Wide(const std::string& text)
{
    return velkast::com::WideFromAnsi(text);
}

// The picture pane's parts, by their places.
HWND PictureName(HWND editor) { return PaneChild(editor, kPictures, L"ComboBox"); }
// The last argument counts only the pane's children of the given class. The kind is the first
// Static and the file label the fourth, so a label added in front of either shifts these numbers.
HWND PictureKind(HWND editor) { return PaneChild(editor, kPictures, L"Static", 0); }
HWND PictureFile(HWND editor) { return PaneChild(editor, kPictures, L"Static", 3); }
// The two picture boxes share one class and differ in their window text, so both are needed to
// tell them apart. FindWindowExW searches direct children only: the boxes must stay children of
// the pane itself, and a null handle comes back when none matches.
HWND PicturePart(HWND editor, const wchar_t* name)
{
    return FindWindowExW(EditorPart(editor, kPictures), nullptr, L"VelkastPictureBox", name);
}

// This is the outer size in pixels, border included, taken from screen coordinates. The rectangle
// starts at zero, so a window that cannot be measured gives 0 by 0.
SIZE WindowSize(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return {place.right - place.left, place.bottom - place.top};
}

// The menu pane's parts.
HWND MenuID(HWND editor) { return PaneChild(editor, kMenus, L"ComboBox"); }
// The caption is the first Edit of the pane and the item's name the second. The order in which the
// pane makes them decides which is which.
HWND MenuCaption(HWND editor) { return PaneChild(editor, kMenus, L"Edit", 0); }
HWND MenuItemName(HWND editor) { return PaneChild(editor, kMenus, L"Edit", 1); }
HWND MenuList(HWND editor) { return PaneChild(editor, kMenus, L"ListBox"); }
// The index tells buttons of one caption apart; left out, it takes the first.
HWND MenuButton(HWND editor, const wchar_t* caption, size_t index = 0)
{
    return PaneButton(editor, kMenus, caption, index);
}

// The accelerator pane's parts.
HWND AccelID(HWND editor) { return PaneChild(editor, kAccels, L"ComboBox"); }
HWND AccelList(HWND editor) { return PaneChild(editor, kAccels, WC_LISTVIEWW); }

// The text in a combo box's field.
std::wstring Field(HWND combo) { return WindowText(ComboField(combo)); }

// The texts come in the order of the tree, and the tests compare them in that order, so a node
// that lands in another place fails them just as a missing one does.
std::vector<std::wstring> Children(HWND editor, const std::wstring& group)
{
    const HWND tree = EditorTree(editor);
    return ChildTexts(tree, FindNode(tree, group));
}

std::wstring SymbolValue(HWND editor, const std::wstring& id)
{
    const std::vector<Row> rows = Rows(SymbolList(editor));
    const int row = RowOf(SymbolList(editor), id);
    return row < 0 ? L"<none>" : rows[static_cast<size_t>(row)].second;
}

// Adds to the project of the base fixture a folder of pictures outside Res, so that each test can
// offer files to copy, files the loader refuses and a file whose name is already taken in Res.
class ResourceEditorPanes : public ResourceEditor {
protected:
    void SetUp() override
    {
        // The base comes first: the copies below read the pictures in the project's Res, which
        // have to exist by then.
        ResourceEditor::SetUp();
        fs::create_directories(Path("pictures"));
        // Only the first element spells out std::pair; the element type of the list is deduced
        // from it, and the plain braces after it convert to that type. The broken cursor is copied
        // twice, the second time as an .ico, so that a file the loader refuses can be offered for
        // an icon as well.
        for (const auto& [from, to] : {std::pair{"Res\\main.ico", "pictures\\new.ico"},
                                       {"Res\\tool.bmp", "pictures\\new.bmp"},
                                       {"Res\\hand.cur", "pictures\\new.cur"},
                                       {"Res\\broken.cur", "pictures\\broken.cur"},
                                       {"Res\\broken.cur", "pictures\\broken.ico"}})
            fs::copy_file(Path(from), Path(to), fs::copy_options::overwrite_existing);
        // Another icon under a name that Res holds already.
        std::string other = ReadFile(Path("Res\\main.ico"));
        // Inverting a byte always changes it, so this icon has the length of Res\main.ico but not
        // its content. That difference is what the copying tests rest on: an equal file in Res is
        // accepted, a different one of the same name is not replaced.
        other.back() = static_cast<char>(~other.back());
        fs::create_directories(Path("pictures\\clash"));
        WriteFile(Path("pictures\\clash\\main.ico"), other);
        // The same bytes under a name that Res does not hold, for the cases where the name must
        // not get in the way.
        WriteFile(Path("pictures\\other.ico"), other);
        // The list lies beside the DLL and not in the project, so it would carry over from one
        // test to the next and spoil the check of the latest entries. A file that is not there is
        // no error for fs::remove.
        fs::remove(RecentFiles());
    }

    static fs::path RecentFiles() { return fs::path(VELKCBUILDER_DLL).parent_path() / "recent_files.ini"; }

    // Turns a name relative to the project into the full wide path, the form in which the file
    // label, the boxes and the file dialogs give it.
    std::wstring Picture(const std::string& name) const { return Wide(Path(name)); }
};

// The picture pane.

TEST_F(ResourceEditorPanes, ThePicturePaneShowsEachKindAndRenamesWithLegalNamesOnly)
{
    // The responder has to exist before the editor opens, since the boxes come up while the
    // session runs and each waits for an answer. It also records them, and the test reads that
    // record after the editor has closed.
    const DialogResponder answers(L"", IDOK);
    // The steps run in order while the editor is open. An action and the check of its result stand
    // in separate steps, so that the messages the action causes are handled in between.
    std::vector<Step> steps = {
        ClickTreeNode(L"Icons", L"IDI_MAIN"),
        Check([this](HWND editor) {
            velkast::testing::HoldSceneOnScreen();
            EXPECT_EQ(WindowText(PictureKind(editor)), L"(icon)");
            EXPECT_EQ(Field(PictureName(editor)), L"IDI_MAIN");
            // The count is that of the symbols the project starts with, and the menu test counts
            // on from the same 16. A symbol added to the fixture's header changes both.
            EXPECT_EQ(ComboItems(PictureName(editor)).size(), 16u) << "the list offers the symbols";
            EXPECT_EQ(WindowText(PictureFile(editor)), Picture("Res\\main.ico"));
            // Icons and cursors are drawn in the preview box and bitmaps in the image box. Each
            // kind is checked for the box it shows, and icons and bitmaps also for the one they
            // hide, because the pane is reused from one picture to the next.
            EXPECT_TRUE(IsWindowVisible(PicturePart(editor, L"pctPicResPreview")));
            EXPECT_FALSE(IsWindowVisible(PicturePart(editor, L"imgPicResBitmap")));
            const SIZE preview = WindowSize(PicturePart(editor, L"pctPicResPreview"));
            EXPECT_EQ(preview.cx, 16) << "the box takes the icon's size";
            EXPECT_EQ(preview.cy, 16);
        }),
        ClickTreeNode(L"Bitmaps", L"IDB_TOOL"),
        Check([](HWND editor) {
            EXPECT_EQ(WindowText(PictureKind(editor)), L"(bitmap)");
            EXPECT_FALSE(IsWindowVisible(PicturePart(editor, L"pctPicResPreview")));
            // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so the 360 twips named below
            // are 360 / 15 = 24 pixels. The size measured includes the border.
            const HWND image = PicturePart(editor, L"imgPicResBitmap");
            EXPECT_TRUE(IsWindowVisible(image));
            EXPECT_NE(GetWindowLongW(image, GWL_STYLE) & WS_BORDER, 0);
            // At least 360 twips high, and no wider than the file label.
            EXPECT_GE(WindowSize(image).cy, 24);
            EXPECT_LE(WindowSize(image).cx, WindowSize(PictureFile(editor)).cx);
        }),
        ClickTreeNode(L"Cursors", L"IDC_HAND"),
        Check([](HWND editor) {
            EXPECT_EQ(WindowText(PictureKind(editor)), L"(cursor)");
            EXPECT_TRUE(IsWindowVisible(PicturePart(editor, L"pctPicResPreview")));
            // Three pictures have been opened by now, and looking at them must not count as a
            // change.
            EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
        }),
        // A name typed key by key renames the resource and its node; a blank
        // is refused, and the field keeps the last good name.
        ClickTreeNode(L"Icons", L"IDI_MAIN"),
        Do([](HWND editor) { TypeInto(ComboField(PictureName(editor)), L"IDI_APP"); }),
        Check([](HWND editor) {
            EXPECT_EQ(Children(editor, L"Icons"), std::vector<std::wstring>{L"IDI_APP"});
            EXPECT_TRUE(ButtonEnabled(editor, L"Save"));
            // The blank is added to the name already there, so the box quotes the whole refused
            // text, "IDI_APP " with its blank. Settle then leaves time for the box to be answered
            // before the field is read again.
            TypeMore(ComboField(PictureName(editor)), L" ");
        }),
        Settle(),
        Check([](HWND editor) { EXPECT_EQ(Field(PictureName(editor)), L"IDI_APP"); }),
        // The renamed node still opens its picture.
        ClickTreeNode(L"Icons"),
        ClickTreeNode(L"Icons", L"IDI_APP"),
        Check([](HWND editor) {
            EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctPicRes"});
            EXPECT_EQ(Field(PictureName(editor)), L"IDI_APP");
            // The button gives the name in the field a number as a symbol; typing the name alone
            // has only renamed the resource.
            PostClick(PaneButton(editor, kPictures, L"1,2,3"));
        }),
        Check([](HWND editor) {
            EXPECT_EQ(SymbolValue(editor, L"IDI_APP"), L"201") << "one more than 200, the largest below 30000";
            // A quote set into the field without a change: "1,2,3" refuses it.
            SetWindowTextW(ComboField(PictureName(editor)), L"ID\"Q");
            // Text set from outside skips the check made at each key, so this reaches the button's
            // own check. The two refusals differ in wording: the typed name is "neither a number
            // nor a legal name", this one only "not a legal name".
            PostClick(PaneButton(editor, kPictures, L"1,2,3"));
        }),
        Settle(),
        Check([](HWND editor) {
            EXPECT_EQ(SymbolValue(editor, L"ID\"Q"), L"<none>");
            ClickButton(editor, L"Save");
        }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    // The call returns when the last step has closed the editor. The boxes and the saved files are
    // therefore complete when they are read below.
    EXPECT_EQ(OpenScript("resource.rc", session), 1);

    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    const std::wstring rule = L"a name does not begin with a digit and holds no blank, quote, line break or punctuation.";
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"\"IDI_APP \" is neither a number nor a legal name: " + rule,
                                                       L"\"ID\"Q\" is not a legal name: " + rule}));
    ExpectTitledBoxes(boxes);
    const std::string script = ReadFile(Path("resource.rc"));
    // The four backslashes in the literal are two in the file: a script string writes each
    // backslash of a path doubled.
    EXPECT_NE(script.find("IDI_APP\tICON DISCARDABLE\t\"Res\\\\main.ico\"\r\n"), std::string::npos) << script;
    EXPECT_EQ(script.find("IDI_MAIN\tICON"), std::string::npos);
    EXPECT_NE(ReadFile(Path("resource.h")).find("#define IDI_APP\t201\r\n"), std::string::npos);
}

TEST_F(ResourceEditorPanes, NewPicturesAreCopiedIntoResNamedAfterTheirKindAndNeverReplaceAnother)
{
    // The IDE's main window owns the recent-files dialog.
    const HWND mainWindow = CreateWindowExW(0, L"Static", L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                            nullptr, nullptr);
    // The IDE's window handle is kept in a long. Windows keeps window handles within 32 bits, so
    // the cast loses nothing.
    ide_.mainWindow = static_cast<long>(reinterpret_cast<LONG_PTR>(mainWindow));
    // One file for each file dialog, in the order of the steps: an icon, the same bitmap three
    // times, a cursor, then the three that are refused, and the first icon again after its delete.
    // The single OK answers all four boxes, the delete question among them.
    const DialogResponder answers(
        std::vector<std::wstring>{Picture("pictures\\new.ico"), Picture("pictures\\new.bmp"),
                                  Picture("pictures\\new.bmp"), Picture("pictures\\new.bmp"),
                                  Picture("pictures\\new.cur"), Picture("pictures\\new.bmp"),
                                  Picture("pictures\\broken.cur"), Picture("pictures\\clash\\main.ico"),
                                  Picture("pictures\\new.ico")},
        std::vector<int>{IDOK});
    // Read before the editor opens, so that an icon replaced during the session shows up in the
    // comparison.
    const std::string mainIcon = ReadFile(Path("Res\\main.ico"));
    std::vector<Step> steps = {
        Do([](HWND editor) { ClickButton(editor, L"Icon"); }),
        CheckWhen([](HWND editor) { return Children(editor, L"Icons").size() == 2; },
                  [this](HWND editor) {
                      // The group starts with IDI_MAIN alone, so waiting for two nodes waits until
                      // the file dialog has been answered and the new icon is in the tree. Checks
                      // made sooner would see the old state.
                      EXPECT_EQ(Children(editor, L"Icons"), (std::vector<std::wstring>{L"IDI_ICON", L"IDI_MAIN"}));
                      EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctPicRes"});
                      EXPECT_EQ(Field(PictureName(editor)), L"IDI_ICON");
                      // The resource names the copy in Res, not the file chosen in the pictures
                      // folder.
                      EXPECT_EQ(WindowText(PictureFile(editor)), Picture("Res\\new.ico"));
                      EXPECT_EQ(SymbolValue(editor, L"IDI_ICON"), L"201");
                      EXPECT_TRUE(ButtonEnabled(editor, L"Save"));
                      ClickButton(editor, L"Bitmap");
                  }),
        CheckWhen([](HWND editor) { return Children(editor, L"Bitmaps").size() == 2; },
                  [](HWND editor) { ClickButton(editor, L"Bitmap"); }),
        CheckWhen([](HWND editor) { return Children(editor, L"Bitmaps").size() == 3; },
                  [](HWND editor) { ClickButton(editor, L"Bitmap"); }),
        CheckWhen([](HWND editor) { return Children(editor, L"Bitmaps").size() == 4; },
                  [](HWND editor) {
                      // A taken name gets a "1" added to it, again and again, rather than a number
                      // counted up: IDB_BITMAP, then IDB_BITMAP1, then IDB_BITMAP11. The same file
                      // was chosen three times without a box, so a file that Res already holds
                      // with equal content is no clash.
                      EXPECT_EQ(Children(editor, L"Bitmaps"), (std::vector<std::wstring>{
                                                                  L"IDB_BITMAP", L"IDB_BITMAP1", L"IDB_BITMAP11",
                                                                  L"IDB_TOOL"}));
                      ClickButton(editor, L"Cursor");
                  }),
        CheckWhen([](HWND editor) { return Children(editor, L"Cursors").size() == 2; },
                  [](HWND editor) {
                      EXPECT_EQ(WindowText(PictureKind(editor)), L"(cursor)");
                      // A bitmap chosen for an icon, a cursor the loader
                      // refuses, another icon of a name Res holds: nothing
                      // is added.
                      ClickButton(editor, L"Icon");
                  }),
        Settle(),
        Do([](HWND editor) { ClickButton(editor, L"Cursor"); }),
        Settle(),
        Do([](HWND editor) { ClickButton(editor, L"Icon"); }),
        Settle(),
        Check([mainIcon, this](HWND editor) {
            EXPECT_EQ(Children(editor, L"Icons"), (std::vector<std::wstring>{L"IDI_ICON", L"IDI_MAIN"}));
            EXPECT_EQ(Children(editor, L"Cursors"), (std::vector<std::wstring>{L"IDC_CURSOR", L"IDC_HAND"}));
            EXPECT_EQ(ReadFile(Path("Res\\main.ico")), mainIcon) << "Res's icon is not replaced";
        }),
        // A deleted icon's name is taken again.
        ClickTreeNode(L"Icons", L"IDI_ICON"),
        Do([](HWND editor) { ClickButton(editor, L"Delete"); }),
        Check([](HWND editor) {
            EXPECT_EQ(Children(editor, L"Icons"), std::vector<std::wstring>{L"IDI_MAIN"});
            // With the shown resource deleted, its pane gives way to the one that belongs to no
            // resource.
            EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctPresent"});
            ClickButton(editor, L"Icon");
        }),
        CheckWhen([](HWND editor) { return Children(editor, L"Icons").size() == 2; },
                  [](HWND editor) {
                      EXPECT_EQ(Field(PictureName(editor)), L"IDI_ICON");
                      ClickButton(editor, L"Save");
                  }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);
    // The window goes only after the session, because it owns the file dialogs opened during it.
    DestroyWindow(mainWindow);

    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"This is not correct picture type (invalid format)",
                                                       L"Can not load picture file " + Picture("pictures\\broken.cur"),
                                                       L"Unable to copy the file!",
                                                       L"Do you want to delete IDI_ICON?"}));
    ExpectTitledBoxes(boxes);
    const std::vector<DialogResponder::FileDialogStart> dialogs = answers.FileDialogStarts();
    // The indexes used below need all nine dialogs, so the test stops here if one is missing. Nine
    // is also the number of files handed to the responder: each was asked for exactly once.
    ASSERT_EQ(dialogs.size(), 9u);
    for (const DialogResponder::FileDialogStart& dialog : dialogs)
        EXPECT_EQ(dialog.owner, mainWindow);
    // Index 0 is the first icon dialog, 1 the first of three for bitmaps, and 4 the one for the
    // cursor that follows them.
    EXPECT_EQ(dialogs[0].fileTypes, std::vector<std::wstring>{L"Icons (*.ico)"});
    EXPECT_EQ(dialogs[1].fileTypes, std::vector<std::wstring>{L"Bitmaps (*.bmp)"});
    EXPECT_EQ(dialogs[4].fileTypes, std::vector<std::wstring>{L"Cursors (*.cur)"});
    const std::vector<std::wstring> titles = answers.FileDialogTitles();
    EXPECT_EQ(std::vector<std::wstring>(titles.begin(), titles.begin() + 5),
              (std::vector<std::wstring>{L"Insert icon", L"Insert bitmap", L"Insert bitmap", L"Insert bitmap",
                                         L"Insert cursor"}));
    // Each kind keeps its recent list.
    const auto recent = [](const char* section) {
        char value[MAX_PATH] = {};
        GetPrivateProfileStringA(section, "File0", "", value, MAX_PATH, RecentFiles().string().c_str());
        return std::string(value);
    };
    // The bitmap offered for an icon was chosen in an icon dialog, yet the icon section starts
    // with new.ico, because that was the last icon chosen.
    EXPECT_EQ(recent("Icons"), Path("pictures\\new.ico"));
    EXPECT_EQ(recent("Bitmaps"), Path("pictures\\new.bmp"));
    // The list notes what was chosen, not what was accepted: the broken cursor was refused by the
    // loader and still stands first.
    EXPECT_EQ(recent("Cursors"), Path("pictures\\broken.cur"));

    EXPECT_EQ(ReadFile(Path("Res\\new.ico")), ReadFile(Path("pictures\\new.ico")));
    EXPECT_EQ(ReadFile(Path("Res\\new.bmp")), ReadFile(Path("pictures\\new.bmp")));
    const std::string script = ReadFile(Path("resource.rc"));
    // One line of each kind is enough here. The one for IDB_BITMAP11 also shows that the third
    // bitmap names the same file in Res as the first and gets no copy of its own.
    for (const char* line : {"IDI_ICON\tICON DISCARDABLE\t\"Res\\\\new.ico\"\r\n",
                             "IDB_BITMAP11\tBITMAP DISCARDABLE\t\"Res\\\\new.bmp\"\r\n",
                             "IDC_CURSOR\tCURSOR DISCARDABLE\t\"Res\\\\new.cur\"\r\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << script;
    // The first and the last place found are equal only when the name occurs once or not at all,
    // and the loop above has already shown that it occurs. The deleted icon has thus left no
    // second line behind.
    EXPECT_EQ(script.find("IDI_ICON"), script.rfind("IDI_ICON")) << "one IDI_ICON";
    const std::string header = ReadFile(Path("resource.h"));
    // The numbers follow the order of creation, from 200 + 1 on. IDI_ICON still has 201 although
    // its icon was deleted and made again after 205 was given, so a symbol outlives its resource
    // and is taken up again.
    for (const char* symbol : {"#define IDI_ICON\t201\r\n", "#define IDB_BITMAP\t202\r\n", "#define IDB_BITMAP1\t203\r\n",
                               "#define IDB_BITMAP11\t204\r\n", "#define IDC_CURSOR\t205\r\n"})
        EXPECT_NE(header.find(symbol), std::string::npos) << symbol << header;
}

TEST_F(ResourceEditorPanes, APictureWhoseResFolderCannotBeMadeIsNotAdded)
{
    // This script holds only strings, so the Icons group starts empty and anything found in it
    // must come from the failed attempt.
    WriteFile(Path("bare.rc"), "STRINGTABLE\r\nBEGIN\r\n    IDS_A \"a\"\r\nEND\r\n");
    fs::remove_all(Path("Res"));
    // A file and a folder cannot share a name, so this file keeps the editor from making Res. The
    // folder has to be removed first, for the same reason. The icon offered below comes from the
    // pictures folder, which SetUp filled while Res was still there.
    WriteFile(Path("Res"), "a file where the folder should be");
    const DialogResponder answers(Picture("pictures\\new.ico"), IDOK);
    EditorSession session({Do([](HWND editor) { ClickButton(editor, L"Icon"); }), Settle(),
                           Check([](HWND editor) {
                               // The failure must leave no half-added picture: no node in the tree
                               // and nothing to save.
                               EXPECT_EQ(Children(editor, L"Icons"), std::vector<std::wstring>{});
                               EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
                           }),
                           CloseEditor()});
    EXPECT_EQ(OpenScript("bare.rc", session), 1);
    EXPECT_EQ(Texts(answers.Boxes()), std::vector<std::wstring>{L"Unable to create directory " + Picture("Res\\")});
}

TEST_F(ResourceEditorPanes, AnotherFileForAPictureIsCheckedAndCopiedOnlyWhenTheUserWants)
{
    // This copy lies in the project folder itself, outside Res. It also keeps the bytes of
    // Res\main.ico for the comparison at the end of the test.
    fs::copy_file(Path("Res\\main.ico"), Path("top.ico"));
    fs::copy_file(Path("pictures\\other.ico"), Path("pictures\\copy.ico"));
    // The nine files go to the dialogs in order, while the eight buttons go to the boxes, which do
    // not come with every file. The first two OKs close refusals, No and Yes answer the question
    // for other.ico and copy.ico, and the next Yes and OK belong to the clashing main.ico. The
    // last two OKs close the refusals for the bitmap and the cursor.
    const DialogResponder answers(
        std::vector<std::wstring>{Picture("Res\\main.ico"), Picture("pictures\\new.bmp"),
                                  Picture("pictures\\broken.ico"), Picture("top.ico"), Picture("pictures\\other.ico"),
                                  Picture("pictures\\copy.ico"), Picture("pictures\\clash\\main.ico"),
                                  Picture("pictures\\new.ico"), Picture("pictures\\new.bmp")},
        std::vector<int>{IDOK, IDOK, IDNO, IDYES, IDYES, IDOK, IDOK, IDOK});
    const auto change = [](HWND editor) { PostClick(PaneButton(editor, kPictures, L"...")); };
    // Makes a step that compares the file label with a project path. The step keeps only the
    // pointer, which is sound for the literals passed here because they live as long as the
    // program.
    const auto showsFile = [this](const char* file) {
        return Check([this, file](HWND editor) { EXPECT_EQ(WindowText(PictureFile(editor)), Picture(file)) << file; });
    };
    std::vector<Step> steps = {
        ClickTreeNode(L"Icons", L"IDI_MAIN"),
        // The file shown, a bitmap, a file the loader refuses: no change.
        Do(change), Settle(), showsFile("Res\\main.ico"),
        Check([](HWND editor) { EXPECT_FALSE(ButtonEnabled(editor, L"Save")); }),
        Do(change), Settle(), showsFile("Res\\main.ico"),
        Do(change), Settle(), showsFile("Res\\main.ico"),
        // In the project folder: kept where it is, nothing asked.
        Do(change), Settle(), showsFile("top.ico"),
        Check([](HWND editor) { EXPECT_TRUE(ButtonEnabled(editor, L"Save")); }),
        // Elsewhere: kept where it is on No, copied into Res on Yes.
        Do(change), Settle(), showsFile("pictures\\other.ico"),
        Do(change), Settle(), showsFile("Res\\copy.ico"),
        // A copy that would replace another Res file changes nothing.
        Do(change), Settle(), showsFile("Res\\copy.ico"),
        // Each kind asks for its own files.
        ClickTreeNode(L"Bitmaps", L"IDB_TOOL"), Do(change), Settle(),
        ClickTreeNode(L"Cursors", L"IDC_HAND"), Do(change), Settle(),
        Do([](HWND editor) { ClickButton(editor, L"Save"); }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);

    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    // The question comes for each valid picture from outside the project folder, so it is expected
    // three times: for other.ico, copy.ico and the clashing main.ico. Res\main.ico and top.ico lie
    // inside and raise none.
    const std::wstring copyQuestion = L"Do you want to copy this file into local RES directory?";
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"Selected picture file is not an icon!",
                                                       L"Unable to load picture file " + Picture("pictures\\broken.ico"),
                                                       copyQuestion, copyQuestion, copyQuestion,
                                                       L"Unable to copy the file!",
                                                       L"Selected picture file is not a bitmap!",
                                                       L"Selected picture file is not an cursor!"}));
    ExpectTitledBoxes(boxes);
    const std::vector<std::wstring> titles = answers.FileDialogTitles();
    EXPECT_EQ(titles, std::vector<std::wstring>(9, L"Select picture"));
    // Seven dialogs belong to the icon, so index 7 is the first one opened for the bitmap.
    EXPECT_EQ(answers.FileDialogStarts()[7].fileTypes, std::vector<std::wstring>{L"Bitmaps (*.bmp)"});
    EXPECT_EQ(ReadFile(Path("Res\\copy.ico")), ReadFile(Path("pictures\\copy.ico")));
    // The clashing icon would have been copied over this file. top.ico was taken from it before
    // the session, so equal bytes show that it was left alone.
    EXPECT_EQ(ReadFile(Path("Res\\main.ico")), ReadFile(Path("top.ico"))) << "Res's own icon stays";
    // The resource keeps the last file that was accepted. The clash after it was answered with
    // Yes, but the copy failed, so the name stayed at copy.ico.
    EXPECT_NE(ReadFile(Path("resource.rc")).find("IDI_MAIN\tICON DISCARDABLE\t\"Res\\\\copy.ico\"\r\n"),
              std::string::npos);
}

// The menu pane.

TEST_F(ResourceEditorPanes, TheMenuPaneShowsDottedRowsAndEditsTheCurrentEntry)
{
    const DialogResponder answers(L"", IDOK);
    std::vector<Step> steps = {
        ClickTreeNode(L"Menus", L"IDR_POPUP"),
        Check([](HWND editor) {
            // Each level of the menu adds four dots: "Context" is at level 0, its items at 1, and
            // the entry inside "More" at 2, so it has eight. The backslashes before the quotes are
            // part of the caption as shown.
            EXPECT_EQ(ListRows(MenuList(editor)),
                      (std::vector<std::wstring>{L"Context", L"....Cu&t, then paste", L"....More",
                                                 L"........Say \\\"hi\\\""}));
            // Opening a menu selects no row, so there is no current entry yet, and the field and
            // the buttons that need one are off.
            EXPECT_FALSE(IsWindowEnabled(MenuCaption(editor)));
            EXPECT_FALSE(IsWindowEnabled(MenuButton(editor, L"Del")));
            EXPECT_FALSE(IsWindowEnabled(MenuButton(editor, L"New")));
            EXPECT_FALSE(IsWindowEnabled(MenuButton(editor, L"After")));
            EXPECT_EQ(Field(MenuID(editor)), L"IDR_POPUP");
            ClickListRow(MenuList(editor), 3);
        }),
        Check([](HWND editor) {
            // The field holds the caption without the dots, which belong to the list only.
            EXPECT_EQ(WindowText(MenuCaption(editor)), L"Say \\\"hi\\\"");
            EXPECT_EQ(WindowText(MenuItemName(editor)), L"ID_SAY_HI");
            EXPECT_TRUE(Checked(MenuButton(editor, L"&Inactive")));
            EXPECT_FALSE(Checked(MenuButton(editor, L"&Checked")));
            EXPECT_TRUE(IsWindowEnabled(MenuButton(editor, L"Del")));
        }),
        ClickTreeNode(L"Menus", L"IDR_MAIN"),
        Check([](HWND editor) {
            EXPECT_EQ(ListRows(MenuList(editor)),
                      (std::vector<std::wstring>{L"&File", L"....&Open...\\tCtrl+O", L"....-", L"....E&xit", L"&Help",
                                                 L"....&About \"Demo\""}));
            ClickListRow(MenuList(editor), 2);
        }),
        // A separator: no name, no flags.
        Check([](HWND editor) {
            // A separator is an entry whose caption is a single dash.
            EXPECT_EQ(WindowText(MenuCaption(editor)), L"-");
            EXPECT_FALSE(IsWindowEnabled(MenuItemName(editor)));
            EXPECT_FALSE(IsWindowEnabled(MenuButton(editor, L"&Grayed")));
            ClickListRow(MenuList(editor), 5);
        }),
        // A quote typed in a caption is kept as the script writes it.
        Check([](HWND editor) {
            EXPECT_EQ(WindowText(MenuCaption(editor)), L"&About \"Demo\"");
            EXPECT_TRUE(Checked(MenuButton(editor, L"&Checked")));
            TypeInto(MenuCaption(editor), L"&About \"Me\"");
        }),
        Check([](HWND editor) {
            // The row follows the caption as it is typed and keeps the dots of its level.
            EXPECT_EQ(ListRows(MenuList(editor)).back(), L"....&About \"Me\"");
            EXPECT_TRUE(ButtonEnabled(editor, L"Save"));
            // The flag belongs to the entry in row 5, so it is cleared before row 1 becomes
            // current. The saved line for this entry ends right after ID_HELP_ABOUT, which shows
            // that the flag is gone.
            PostClick(MenuButton(editor, L"&Checked"));
            ClickListRow(MenuList(editor), 1);
        }),
        // A name with a blank is refused; a name typed and left becomes a symbol.
        Do([](HWND editor) {
            // The name becomes a symbol when the field loses the focus, so the field has to have
            // it first.
            SetFocus(MenuItemName(editor));
            TypeInto(MenuItemName(editor), L"ID_OPEN2 ");
        }),
        Settle(),
        Check([](HWND editor) {
            EXPECT_EQ(WindowText(MenuItemName(editor)), L"ID_OPEN2");
            EXPECT_EQ(SymbolValue(editor, L"ID_OPEN2"), L"<none>") << "a refused name is no symbol";
            // The field takes the focus once more, so that the click on row 0 in the next step
            // takes it away. Only that makes the accepted name a symbol.
            SetFocus(MenuItemName(editor));
        }),
        Do([](HWND editor) { ClickListRow(MenuList(editor), 0); }),
        Check([](HWND editor) { EXPECT_EQ(SymbolValue(editor, L"ID_OPEN2"), L"201"); }),
        // The menu's name follows the tree; a renamed menu still opens.
        Do([](HWND editor) { TypeInto(ComboField(MenuID(editor)), L"IDR_RENAMED"); }),
        Check([](HWND editor) {
            EXPECT_EQ(Children(editor, L"Menus"), (std::vector<std::wstring>{L"IDR_POPUP", L"IDR_RENAMED"}));
            // The dash is refused like the blank in a picture's name, and the field goes back to
            // IDR_RENAMED.
            TypeMore(ComboField(MenuID(editor)), L"-");
        }),
        Settle(),
        ClickTreeNode(L"Menus", L"IDR_POPUP"),
        ClickTreeNode(L"Menus", L"IDR_RENAMED"),
        Check([](HWND editor) {
            EXPECT_EQ(Field(MenuID(editor)), L"IDR_RENAMED");
            EXPECT_EQ(ListRows(MenuList(editor)).size(), 6u);
            PostClick(MenuButton(editor, L"1,2,3"));
        }),
        Check([](HWND editor) {
            // ID_OPEN2 has taken 201 in this session, so the next free number is 202.
            EXPECT_EQ(SymbolValue(editor, L"IDR_RENAMED"), L"202");
            ClickButton(editor, L"Save");
        }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);

    const std::wstring rule = L"a name does not begin with a digit and holds no blank, quote, line break or punctuation.";
    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"\"ID_OPEN2 \" is not a legal name: " + rule,
                                                       L"\"IDR_RENAMED-\" is neither a number nor a legal name: " + rule}));
    ExpectTitledBoxes(boxes);
    const std::string script = ReadFile(Path("resource.rc"));
    EXPECT_NE(script.find("IDR_RENAMED\tMENU PRELOAD DISCARDABLE\r\n"), std::string::npos) << script;
    EXPECT_NE(script.find("MENUITEM \"&Open...\\tCtrl+O\",ID_OPEN2\r\n"), std::string::npos) << script;
    // The quotes typed singly into the field are doubled in the script, where a single one would
    // end the string.
    EXPECT_NE(script.find("MENUITEM \"&About \"\"Me\"\"\",ID_HELP_ABOUT\r\n"), std::string::npos) << script;
}

TEST_F(ResourceEditorPanes, MenuEntriesAreMovedInsertedDeletedAndVerified)
{
    const DialogResponder answers(L"", IDOK);
    const auto rows = [](HWND editor) { return ListRows(MenuList(editor)); };
    std::vector<Step> steps = {
        // A new menu is empty: only Insert new after current works.
        Do([](HWND editor) { ClickButton(editor, L"Menu"); }),
        Check([](HWND editor) {
            // The new menu is in the tree at once, and it has a symbol without a click on "1,2,3".
            EXPECT_EQ(Children(editor, L"Menus"), (std::vector<std::wstring>{L"IDM_MENU", L"IDR_MAIN", L"IDR_POPUP"}));
            EXPECT_EQ(SymbolValue(editor, L"IDM_MENU"), L"201");
            EXPECT_TRUE(IsWindowEnabled(MenuButton(editor, L"After")));
            EXPECT_FALSE(IsWindowEnabled(MenuButton(editor, L"New")));
        })};
    // Five entries, each typed in after the last.
    for (const wchar_t* caption : {L"One", L"Two", L"Three", L"Four", L"Five"}) {
        // Each entry takes two steps. Insert must have made its row and made it current before the
        // typing starts, or the text would go into the entry before it. The caption is captured by
        // value, since the steps run long after the loop.
        steps.push_back(Do([](HWND editor) { PressKey(MenuList(editor), VK_INSERT); }));
        steps.push_back(Do([caption](HWND editor) {
            TypeInto(MenuCaption(editor), caption);
            TypeInto(MenuItemName(editor), std::wstring(L"ID_") + caption);
        }));
    }
    // These steps follow the ones made by the loop and are joined to them further down, before the
    // session takes the whole list.
    const std::vector<Step> more = {
        Check([rows](HWND editor) {
            EXPECT_EQ(rows(editor), (std::vector<std::wstring>{L"One", L"Two", L"Three", L"Four", L"Five"}));
            // A click and a second one with Shift select rows 1 and 2, that is Two and Three.
            ClickListRow(MenuList(editor), 1);
            ClickListRow(MenuList(editor), 2, MK_SHIFT);
        }),
        // Two rows: the fields show nothing; down moves both.
        Check([](HWND editor) {
            EXPECT_EQ(WindowText(MenuCaption(editor)), L"");
            EXPECT_FALSE(IsWindowEnabled(MenuButton(editor, L"Del")));
            PostClick(MenuButton(editor, L"Down"));
        }),
        Check([rows](HWND editor) {
            // Four has moved from row 3 to row 1, and the pair now stands in rows 2 and 3. The
            // selection goes with the entries, so a further move would act on the same two.
            EXPECT_EQ(rows(editor), (std::vector<std::wstring>{L"One", L"Four", L"Two", L"Three", L"Five"}));
            EXPECT_EQ(SelectedListRows(MenuList(editor)), (std::vector<int>{2, 3}));
            // With the modifiers held, the Up key moves the rows instead of the selection. They
            // are let go only in the next step, when the key has been handled, and they must be
            // let go there or the later keys and clicks would count as modified too.
            HoldModifiers(true);
            PressKey(MenuList(editor), VK_UP);
        }),
        Check([rows](HWND editor) {
            HoldModifiers(false);
            EXPECT_EQ(rows(editor), (std::vector<std::wstring>{L"One", L"Two", L"Three", L"Four", L"Five"}));
            EXPECT_EQ(SelectedListRows(MenuList(editor)), (std::vector<int>{1, 2}));
            // The last row down: nothing moves, and its selection goes.
            ClickListRow(MenuList(editor), 4);
        }),
        Do([](HWND editor) { PostClick(MenuButton(editor, L"Down")); }),
        Check([rows](HWND editor) {
            EXPECT_EQ(rows(editor).back(), L"Five");
            EXPECT_EQ(SelectedListRows(MenuList(editor)), std::vector<int>{});
            // Right twice: two more levels, which only Verify tells of.
            ClickListRow(MenuList(editor), 1);
            PressKey(MenuList(editor), VK_RIGHT);
            PressKey(MenuList(editor), VK_RIGHT);
        }),
        Check([rows](HWND editor) {
            // Two goes from level 0 to level 2, hence eight dots. One before it is at level 0, so
            // a level is skipped, and Verify names Two as the wrong entry and One as the entry
            // before it.
            EXPECT_EQ(rows(editor)[1], L"........Two");
            PostClick(MenuButton(editor, L"&Verify menu structure"));
        }),
        Settle(),
        // Left once, then Four and Five below Two's level: a popup of One.
        Do([](HWND editor) {
            // Left brings Two from level 2 to level 1. Rows 2 and 3 are Three and Four, and ">"
            // takes both from level 0 to level 1, next to Two, while Five stays at the top.
            PressKey(MenuList(editor), VK_LEFT);
            ClickListRow(MenuList(editor), 2);
            ClickListRow(MenuList(editor), 3, MK_SHIFT);
            PostClick(MenuButton(editor, L">"));
        }),
        Check([rows](HWND editor) {
            velkast::testing::HoldSceneOnScreen();
            EXPECT_EQ(rows(editor), (std::vector<std::wstring>{L"One", L"....Two", L"....Three", L"....Four", L"Five"}));
            ClickListRow(MenuList(editor), 0);
            // One now has entries below it and is a popup. A popup carries no identifier in a
            // script, so its name is emptied before the structure is verified.
            TypeInto(MenuItemName(editor), L"");
            PostClick(MenuButton(editor, L"&Verify menu structure"));
        }),
        Settle(),
        // Delete the second of five: four rows, the third entry in its place.
        Do([](HWND editor) {
            ClickListRow(MenuList(editor), 1);
            PressKey(MenuList(editor), VK_DELETE);
        }),
        Check([rows](HWND editor) {
            EXPECT_EQ(rows(editor), (std::vector<std::wstring>{L"One", L"....Three", L"....Four", L"Five"}));
            // The selection stays in row 1, where Three has moved up, and the fields show Three at
            // once.
            EXPECT_EQ(SelectedListRows(MenuList(editor)), std::vector<int>{1});
            EXPECT_EQ(WindowText(MenuCaption(editor)), L"Three");
            PostClick(MenuButton(editor, L"New"));
        }),
        // New goes before the selected row, with its level.
        Check([rows](HWND editor) {
            EXPECT_EQ(rows(editor), (std::vector<std::wstring>{L"One", L"....", L"....Three", L"....Four", L"Five"}));
            EXPECT_EQ(SelectedListRows(MenuList(editor)), std::vector<int>{1});
            // The blank entry was only for the check of its place and level. Without it the menu
            // has four rows again, on which the counts below rest.
            PressKey(MenuList(editor), VK_DELETE);
        }),
        // "&Help menu" of "Std.": its items, and their symbols.
        Do([](HWND editor) {
            PostClick(MenuButton(editor, L"Std."));
            // The entries of the pop-up are counted from 0, so 4 is the fifth.
            ChooseFromPopup(editor, 4);
        }),
        CheckWhen([rows](HWND editor) { return rows(editor).size() == 9; },
                  [rows](HWND editor) {
                      const std::vector<std::wstring> all = rows(editor);
                      EXPECT_EQ(std::vector<std::wstring>(all.begin() + 4, all.end()),
                                (std::vector<std::wstring>{L"&Help", L"....&Content", L"....&Search", L"....-",
                                                           L"....&About"}));
                      // The project starts with 16 symbols, IDM_MENU is one more, and these three
                      // make 20. The names ID_One to ID_Five are not among them: they were typed
                      // without the focus being moved into and out of the field.
                      for (const wchar_t* symbol : {L"ID_HELP", L"ID_HELP_CONTENT", L"ID_HELP_SEARCH"})
                          EXPECT_NE(SymbolValue(editor, symbol), L"<none>") << Narrow(symbol);
                      // ID_HELP_ABOUT was a symbol before.
                      EXPECT_EQ(Rows(SymbolList(editor)).size(), 16u + 1 + 3);
                      ClickButton(editor, L"Menu");
                  }),
        // A second new menu, deleted, and made again: empty.
        Check([](HWND editor) {
            EXPECT_EQ(Field(MenuID(editor)), L"IDM_MENU1");
            // The entry gives the second menu some content, so that the menu made again under its
            // name after the delete can be seen to start empty.
            PressKey(MenuList(editor), VK_INSERT);
        }),
        Do([](HWND editor) { ClickButton(editor, L"Delete"); }),
        Check([](HWND editor) {
            EXPECT_EQ(Children(editor, L"Menus"), (std::vector<std::wstring>{L"IDM_MENU", L"IDR_MAIN", L"IDR_POPUP"}));
            EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctPresent"});
            ClickButton(editor, L"Menu");
        }),
        Check([rows](HWND editor) {
            EXPECT_EQ(Field(MenuID(editor)), L"IDM_MENU1");
            EXPECT_EQ(rows(editor), std::vector<std::wstring>{});
            ClickButton(editor, L"Save");
        }),
        CloseEditor()};
    steps.insert(steps.end(), more.begin(), more.end());
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);

    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    // The indexes below need three boxes. The message shows the last text as a hint, and the test
    // for an empty list is there because back() must not be called on one.
    ASSERT_EQ(boxes.size(), 3u) << Narrow(Texts(boxes).empty() ? L"" : Texts(boxes).back());
    EXPECT_EQ(boxes[0].text, L"There is following error in the menu structure:\r\n"
                             L"Invalid menu level for entry 'Two' (just after menu item 'One')");
    EXPECT_EQ(boxes[0].icon, UINT{MB_ICONERROR});
    EXPECT_EQ(boxes[1].text, L"Menu structure is OK!");
    EXPECT_EQ(boxes[1].icon, UINT{MB_ICONINFORMATION});
    EXPECT_EQ(boxes[2].text, L"Do you want to delete menu IDM_MENU1 ?");
    for (const DialogResponder::Box& box : boxes)
        EXPECT_EQ(box.title, kTitle);
    const std::string script = ReadFile(Path("resource.rc"));
    // The levels of the list turn into blocks: Three and Four at level 1 stand between BEGIN and
    // END of One, and Five at level 0 closes that block. The dash becomes SEPARATOR, and the last
    // END closes the menu itself.
    EXPECT_NE(script.find("IDM_MENU\tMENU PRELOAD DISCARDABLE\r\nBEGIN\r\nPOPUP \"One\"\r\nBEGIN\r\n"
                          "MENUITEM \"Three\",ID_Three\r\nMENUITEM \"Four\",ID_Four\r\nEND\r\n"
                          "MENUITEM \"Five\",ID_Five\r\nPOPUP \"&Help\"\r\nBEGIN\r\n"
                          "MENUITEM \"&Content\",ID_HELP_CONTENT\r\nMENUITEM \"&Search\",ID_HELP_SEARCH\r\n"
                          "MENUITEM SEPARATOR\r\nMENUITEM \"&About\",ID_HELP_ABOUT\r\nEND\r\nEND\r\n"),
              std::string::npos)
        << script;
    EXPECT_EQ(script.find("IDM_MENU1"), std::string::npos) << "an empty menu writes nothing";
}

// The accelerator pane.

TEST_F(ResourceEditorPanes, TheAcceleratorPaneListsEditsAndDeletesEntriesAndTables)
{
    // Yes is the answer to each of the four delete questions of this test.
    const DialogResponder answers(L"", IDYES);
    // The dialog steps write into these through the pointers they are given, so both have to
    // outlive the session. They are compared only after it.
    std::wstring edited, added;
    std::vector<Step> steps = {
        ClickTreeNode(L"Accelerators", L"IDR_MAIN"),
        Check([](HWND editor) {
            velkast::testing::HoldSceneOnScreen();
            // The rows come in the order of the script, and the key is shown as the script gives
            // it: a control character as ^C, a named key as VK_F1, a bare number as 65. The
            // modifiers stand in front of it.
            EXPECT_EQ(RowsOfThree(AccelList(editor)),
                      (std::vector<std::vector<std::wstring>>{{L"ID_EDIT_COPY", L"^C", L"ASCII"},
                                                              {L"ID_HELP_ABOUT", L"Ctrl+VK_F1", L"VIRTUAL"},
                                                              {L"ID_SAY_HI", L"Alt+a", L"ASCII"},
                                                              {L"ID_FILE_OPEN", L"Shift+65", L"VIRTUAL"}}));
            EXPECT_TRUE(SendMessageW(AccelList(editor), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
            EXPECT_EQ(Field(AccelID(editor)), L"IDR_MAIN");
            // The second of four deleted.
            SelectRow(AccelList(editor), 1);
            PressKey(AccelList(editor), VK_DELETE);
        }),
        Check([](HWND editor) {
            EXPECT_EQ(RowsOfThree(AccelList(editor)).size(), 3u);
            EXPECT_TRUE(ButtonEnabled(editor, L"Save"));
            // After the delete, row 2 is the entry that had index 3. Opening it shows whether rows
            // and entries were numbered anew; with the old numbers the dialog would come up with
            // another identifier.
            DoubleClickRow(AccelList(editor), 2);
        }),
        // The last row edits the entry that was fourth and is now third.
        AnswerAccelerator(L"", 0, &edited),
        Do([](HWND editor) { PressKey(AccelList(editor), VK_INSERT); }),
        AnswerAccelerator(L"ID_NEW_KEY", 'K', &added),
        Check([](HWND editor) {
            // The new entry goes to the end of the table, after the three that are left.
            EXPECT_EQ(RowsOfThree(AccelList(editor)).back(),
                      (std::vector<std::wstring>{L"ID_NEW_KEY", L"Ctrl+K", L"VIRTUAL"}));
            TypeInto(ComboField(AccelID(editor)), L"IDR_KEYS");
        }),
        Check([](HWND editor) { EXPECT_EQ(Children(editor, L"Accelerators"), std::vector<std::wstring>{L"IDR_KEYS"}); }),
        // The renamed table still opens from its node.
        ClickTreeNode(L"Accelerators"),
        ClickTreeNode(L"Accelerators", L"IDR_KEYS"),
        Check([](HWND editor) {
            EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctAccelRes"});
            EXPECT_EQ(Field(AccelID(editor)), L"IDR_KEYS");
            EXPECT_EQ(RowsOfThree(AccelList(editor)).size(), 4u);
            // "New Accelerator &Table" of the toolbar's pop-up, twice.
            ClickButton(editor, L"Accel");
            ChooseFromPopup(editor, 0);
        }),
        CheckWhen([](HWND editor) { return Children(editor, L"Accelerators").size() == 2; },
                  [](HWND editor) {
                      EXPECT_EQ(Field(AccelID(editor)), L"IDA_ACCEL");
                      EXPECT_EQ(SymbolValue(editor, L"IDA_ACCEL"), L"201");
                      ClickButton(editor, L"Accel");
                      ChooseFromPopup(editor, 0);
                  }),
        CheckWhen([](HWND editor) { return Children(editor, L"Accelerators").size() == 3; },
                  [](HWND editor) {
                      EXPECT_EQ(Field(AccelID(editor)), L"IDA_ACCEL1");
                      // "New &Accelerator" adds an entry to the shown table.
                      ClickButton(editor, L"Accel");
                      ChooseFromPopup(editor, 1);
                  }),
        AnswerAccelerator(L"ID_IN_ONE", 'J'),
        Check([](HWND editor) {
            EXPECT_EQ(RowsOfThree(AccelList(editor)).size(), 1u);
            // "Delete &Accelerator", then "Delete Accelerator &Table".
            SelectRow(AccelList(editor), 0);
            ClickButton(editor, L"Delete");
            ChooseFromPopup(editor, 1);
        }),
        Check([](HWND editor) {
            EXPECT_EQ(RowsOfThree(AccelList(editor)).size(), 0u);
            ClickButton(editor, L"Delete");
            ChooseFromPopup(editor, 0);
        }),
        Check([](HWND editor) {
            EXPECT_EQ(Children(editor, L"Accelerators"), (std::vector<std::wstring>{L"IDA_ACCEL", L"IDR_KEYS"}));
            EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctPresent"});
        }),
        ClickTreeNode(L"Accelerators", L"IDA_ACCEL"),
        Do([](HWND editor) { PressKey(AccelList(editor), VK_INSERT); }),
        AnswerAccelerator(L"ID_GONE", 'G'),
        Do([](HWND editor) {
            ClickButton(editor, L"Delete");
            ChooseFromPopup(editor, 0);
        }),
        // After its delete, IDA_ACCEL is made again, and starts empty.
        Check([](HWND editor) {
            EXPECT_EQ(Children(editor, L"Accelerators"), std::vector<std::wstring>{L"IDR_KEYS"});
            // The delete has left no table shown, so the button makes a new one at once and no
            // choice from a pop-up follows.
            ClickButton(editor, L"Accel");
        }),
        CheckWhen([](HWND editor) { return Children(editor, L"Accelerators").size() == 2; },
                  [](HWND editor) {
                      EXPECT_EQ(Field(AccelID(editor)), L"IDA_ACCEL");
                      // ID_GONE was in the deleted table of the same name. No rows here means that
                      // the entries went with the table and do not come back with its name.
                      EXPECT_EQ(RowsOfThree(AccelList(editor)).size(), 0u);
                      ClickButton(editor, L"Save");
                  }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);

    // This is the identifier the dialog held when it was opened for row 2. For the new entry it
    // was empty.
    EXPECT_EQ(edited, L"ID_FILE_OPEN");
    EXPECT_EQ(added, L"");
    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"Do you want to delete accelerator ID_HELP_ABOUT ?",
                                                       L"Do you want to delete accelerator ID_IN_ONE ?",
                                                       L"Dou you want to delete accelerator table IDA_ACCEL1 ?",
                                                       L"Dou you want to delete accelerator table IDA_ACCEL ?"}));
    ExpectTitledBoxes(boxes);
    const std::string script = ReadFile(Path("resource.rc"));
    // The edited entry is written with its key and flags unchanged, since the dialog was answered
    // without a new name or key. The added one stands last, as in the list.
    EXPECT_NE(script.find("IDR_KEYS ACCELERATORS PRELOAD MOVEABLE PURE\r\nBEGIN\r\n\"^C\"\t,ID_EDIT_COPY,ASCII\r\n"
                          "\"a\"\t,ID_SAY_HI,ASCII,ALT\r\n65\t,ID_FILE_OPEN,VIRTKEY,SHIFT\r\n"
                          "\"K\"\t,ID_NEW_KEY,VIRTKEY,CONTROL,NOINVERT\r\nEND\r\n"),
              std::string::npos)
        << script;
    EXPECT_EQ(script.find("IDA_ACCEL"), std::string::npos) << "the deleted and the empty tables write nothing";
    EXPECT_EQ(script.find("ID_GONE"), std::string::npos);
}

TEST_F(ResourceEditorPanes, TheAcceleratorColumnsAreKeptWithTheSettings)
{
    HDC screen = GetDC(nullptr);
    // The settings hold the widths in twips. At 96 dots per inch a pixel is 15 of them, so a
    // column of 120 pixels is kept as 1800 and one of 90 as 1350.
    const double pixel = 1440.0 / GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    {
        // The block ends the first session before the settings are read and the second one opens.
        EditorSession session({ClickTreeNode(L"Accelerators", L"IDR_MAIN"),
                               Check([](HWND editor) {
                                   SendMessageW(AccelList(editor), LVM_SETCOLUMNWIDTH, 0, 120);
                                   SendMessageW(AccelList(editor), LVM_SETCOLUMNWIDTH, 1, 90);
                               }),
                               CloseEditor()});
        EXPECT_EQ(OpenScript("resource.rc", session), 1);
    }
    const auto setting = [](const wchar_t* key) {
        // The default of -1 gives stod a number to read when the setting is missing, so the test
        // fails on the value and not with an exception.
        return std::stod(velkast::forms::GetSetting(kTitle, L"ResEditor", key, L"-1"));
    };
    // One twip of room allows for rounding. It is less than a pixel, so the second session can
    // still come back to exactly 120 and 90.
    EXPECT_NEAR(setting(L"Accel1Width"), 120 * pixel, 1);
    EXPECT_NEAR(setting(L"Accel2Width"), 90 * pixel, 1);
    EditorSession session({ClickTreeNode(L"Accelerators", L"IDR_MAIN"),
                           Check([](HWND editor) {
                               EXPECT_EQ(SendMessageW(AccelList(editor), LVM_GETCOLUMNWIDTH, 0, 0), 120);
                               EXPECT_EQ(SendMessageW(AccelList(editor), LVM_GETCOLUMNWIDTH, 1, 0), 90);
                           }),
                           CloseEditor()});
    EXPECT_EQ(OpenScript("resource.rc", session), 1);
}

// Tables at their room: a menu of 32767 entries and a table of 4096 take
// no more, and say so before anything is typed.

TEST_F(ResourceEditorPanes, FullMenusAndAcceleratorTablesRefuseMoreEntries)
{
    // The popup counts as an entry of its own: it and the 32766 items of the loop make 32767. Menu
    // and table share the name IDR_FULL and are told apart by their type.
    std::string script = "#include \"resource.h\"\r\nIDR_FULL MENU DISCARDABLE\r\nBEGIN\r\nPOPUP \"&Many\"\r\nBEGIN\r\n";
    for (int item = 1; item < 32767; ++item)
        script += "MENUITEM \"Item\", ID_ITEM\r\n";
    // The first END closes the popup, the second the menu.
    script += "END\r\nEND\r\nIDR_FULL ACCELERATORS DISCARDABLE\r\nBEGIN\r\n";
    for (int entry = 1; entry <= 4096; ++entry)
        script += "\"A\", ID_ITEM, ASCII\r\n";
    WriteFile(Path("full.rc"), script + "END\r\n");
    const DialogResponder answers(L"", IDOK);
    EditorSession session({ClickTreeNode(L"Menus", L"IDR_FULL"),
                           Check([](HWND editor) {
                               // The count shows that the whole menu was read. A row is then
                               // selected, because New needs a current one.
                               EXPECT_EQ(SendMessageW(MenuList(editor), LB_GETCOUNT, 0, 0), 32767);
                               ClickListRow(MenuList(editor), 0);
                           }),
                           Do([](HWND editor) { PostClick(MenuButton(editor, L"New")); }),
                           Settle(),
                           Do([](HWND editor) { PressKey(MenuList(editor), VK_INSERT); }),
                           Settle(),
                           Do([](HWND editor) {
                               // This is the third way to add entries, after the New button and
                               // the Insert key. Each has to refuse for itself, which is why the
                               // same box is expected three times.
                               PostClick(MenuButton(editor, L"Std."));
                               ChooseFromPopup(editor, 0);
                           }),
                           Settle(),
                           ClickTreeNode(L"Accelerators", L"IDR_FULL"),
                           Do([](HWND editor) { PressKey(AccelList(editor), VK_INSERT); }),
                           Settle(),
                           Check([](HWND editor) {
                               // The refusal comes before the entry dialog is opened, so no dialog
                               // may be left waiting. The table keeps its 4096 entries, and Save
                               // stays off because nothing was changed.
                               EXPECT_EQ(ShownDialog(kAccelDialog), nullptr);
                               EXPECT_EQ(SendMessageW(AccelList(editor), LVM_GETITEMCOUNT, 0, 0), 4096);
                               EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
                           }),
                           CloseEditor()});
    EXPECT_EQ(OpenScript("full.rc", session), 1);
    const std::wstring fullMenu = L"The menu is full: it holds 32767 items.";
    EXPECT_EQ(Texts(answers.Boxes()),
              (std::vector<std::wstring>{fullMenu, fullMenu, fullMenu,
                                         L"The accelerator table is full: it holds 4096 accelerators."}));
    ExpectTitledBoxes(answers.Boxes());
}

} // namespace
} // namespace cbuilder::addin::testing
