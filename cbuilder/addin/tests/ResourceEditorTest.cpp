// The resource editor window under Wine, opened as the IDE opens it (event
// 134, and the "&Resource editor" menu item) in the builder connected to a
// real CodeScan project holding the demo resource.rc and resource.h, and
// driven by window messages: tree clicks, toolbar buttons by key, list keys
// and double-clicks at a point; the test's DialogResponder answers the boxes
// and the file dialog. Grouped by area: the tree and its panes, the toolbar's
// gate, refused scripts, a script without a header, the string and symbol
// lists, the questions about unsaved changes, full tables, the settings, and
// the events that open the window.
#include "ResourceEditorFixture.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "Programs.h"
#include "Settings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace cbuilder::addin::testing {
namespace {

namespace fs = std::filesystem;
using namespace cbuilder::testing;
using velkast::testing::DialogResponder;

// The box shown when a button needs a script and none is loaded. A script that failed to load
// counts as none, so the broken script's test expects this text too.
constexpr wchar_t kGate[] = L"Load existing resource file first!";
constexpr wchar_t kSaveQuestion[] = L"Do you want to save changes?";

// The tree's top-level nodes in the order they are shown. The comparison with ChildTexts is exact,
// so a group added, renamed or moved in the editor needs the same change here.
const std::vector<std::wstring> kGroups = {L"Icons", L"Bitmaps", L"Cursors", L"String table",
                                           L"Menus", L"Accelerators", L"Includes"};

// Tree and panes.

TEST_F(ResourceEditor, TheTreeGroupsTheScriptsResourcesAndEachNodeShowsItsPane)
{
    // Each box that appears is answered with OK and recorded. This test expects none, which is
    // checked once the window has closed.
    const DialogResponder boxes(L"", IDOK);
    // The steps are only collected here. They run while OpenScript has the editor open, so what
    // they check is seen long after this code has passed them.
    std::vector<Step> steps;
    steps.push_back(Check([](HWND editor) {
        EXPECT_EQ(WindowText(editor), L"Resource editor - resource.rc");
        const LONG style = GetWindowLongW(editor, GWL_STYLE);
        // Neither a minimise nor a maximise box may be present: the mask covers both bits, and one
        // of them alone would make the result differ from 0.
        EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
        EXPECT_NE(GetWindow(editor, GW_OWNER), nullptr) << "an owned window has no task-bar button";
        const HWND tree = EditorTree(editor);
        EXPECT_EQ(ChildTexts(tree), kGroups);
        const std::vector<std::pair<std::wstring, std::vector<std::wstring>>> children = {
            {L"Icons", {L"IDI_MAIN"}},          {L"Bitmaps", {L"IDB_TOOL"}},
            {L"Cursors", {L"IDC_HAND"}},        {L"String table", {L"String table"}},
            {L"Menus", {L"IDR_MAIN", L"IDR_POPUP"}}, {L"Accelerators", {L"IDR_MAIN"}},
            {L"Includes", {L"resource.h"}}};
        // Called with a group alone, FindNode gives the group's own node, and ChildTexts then
        // reads the nodes directly below it. IDR_MAIN stands under both Menus and Accelerators, so
        // a resource is named by group and text together.
        for (const auto& [group, texts] : children)
            EXPECT_EQ(ChildTexts(tree, FindNode(tree, group)), texts) << Narrow(group);
        // No node has been clicked yet, so the empty panel is the one pane shown.
        EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctPresent"});
        EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
        EXPECT_TRUE(ButtonEnabled(editor, L"Open"));
        const std::vector<std::pair<std::wstring, std::wstring>> tips = {
            {L"Open", L"Open resource file"},   {L"Save", L"Save changes to resource file"},
            {L"StringData", L"String map"},     {L"Include", L"New symbol"},
            {L"Accel", L"New accelerator table"}, {L"Delete", L""}};
        for (const auto& [key, tip] : tips)
            EXPECT_EQ(ButtonTip(editor, key), tip) << Narrow(key);
        // The list shows text as the script writes it: the tab is a backslash and a t, and a quote
        // inside the string is doubled. The dialog shows the same text with its escapes resolved,
        // as the string list's test checks.
        EXPECT_EQ(Rows(StringList(editor)),
                  (std::vector<Row>{{L"IDS_HELLO", L"Hello, world"}, {L"IDS_TABBED", L"Name:\\tValue"},
                                    {L"IDS_QUOTE", L"He said \"\"yes\"\""}}));
        const std::vector<Row> symbols = Rows(SymbolList(editor));
        // front() and back() need a filled vector, so a wrong count ends this step here. Inside a
        // lambda, ASSERT leaves the lambda alone and the test goes on with its other steps.
        ASSERT_EQ(symbols.size(), 16u);
        EXPECT_EQ(symbols.front(), (Row{L"IDI_MAIN", L"101"}));
        EXPECT_EQ(symbols.back(), (Row{L"IDS_QUOTE", L"3"}));
        // Both lists select whole rows.
        for (HWND list : {StringList(editor), SymbolList(editor)})
            EXPECT_TRUE(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
    }));

    // Folders show closed, and open once expanded by the user.
    steps.push_back(Do([](HWND editor) {
        const HWND tree = EditorTree(editor);
        // The right arrow opens the selected node, so Menus has to be selected by the click first.
        ClickNode(tree, FindNode(tree, L"Menus"));
        PressKey(tree, VK_RIGHT);
    }));
    steps.push_back(Settle());
    steps.push_back(Check([](HWND editor) {
        const HWND tree = EditorTree(editor);
        // Asks the tree for the index of the picture a node shows. Only the image is requested by
        // the mask, so the other fields of the structure mean nothing afterwards.
        const auto image = [tree](HTREEITEM item) {
            TVITEMW read{};
            read.mask = TVIF_IMAGE;
            read.hItem = item;
            SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read));
            return read.iImage;
        };
        // Menus is the one group expanded above, and Icons stands for the closed ones. The loop
        // below then holds every other group to the same closed picture.
        const int open = image(FindNode(tree, L"Menus"));
        const int closed = image(FindNode(tree, L"Icons"));
        EXPECT_NE(open, closed);
        EXPECT_GE(closed, 0);
        for (const std::wstring& group : kGroups) {
            if (group != L"Menus") {
                EXPECT_EQ(image(FindNode(tree, group)), closed) << Narrow(group);
            }
        }
    }));

    // A group node shows the empty panel and hides every pane; a resource
    // shows the pane of its kind.
    const std::vector<std::tuple<std::wstring, std::wstring, std::wstring>> nodes = {
        {L"Icons", L"IDI_MAIN", L"pctPicRes"},      {L"Icons", L"", L"pctPresent"},
        {L"Bitmaps", L"IDB_TOOL", L"pctPicRes"},    {L"Cursors", L"IDC_HAND", L"pctPicRes"},
        {L"String table", L"String table", L"pctStringRes"}, {L"Menus", L"", L"pctPresent"},
        {L"Menus", L"IDR_POPUP", L"pctMenuRes"},    {L"Accelerators", L"IDR_MAIN", L"pctAccelRes"},
        {L"Includes", L"", L"pctPresent"},          {L"Includes", L"resource.h", L"pctIncludeRes"},
        {L"String table", L"", L"pctPresent"}};
    // The order matters: resources and bare groups are mixed, so a pane left showing after its
    // resource was visited is caught. After IDI_MAIN has shown pctPicRes, for example, a click on
    // Icons itself must bring back pctPresent alone.
    for (const auto& [group, child, pane] : nodes) {
        steps.push_back(ClickTreeNode(group, child));
        // The three texts are copied into the step, since it runs after this loop has ended.
        steps.push_back(Check([group, child, pane](HWND editor) {
            EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{pane}) << Narrow(group + L"/" + child);
        }));
    }

    // A node whose text a pane changed still finds its resource by its key.
    steps.push_back(Do([](HWND editor) {
        // Only the text is set, as TVIF_TEXT says, so whatever else the node carries stays as it
        // was. The click then finds the node by its new text, while the editor must still lead it
        // to the menu's pane.
        const HWND tree = EditorTree(editor);
        TVITEMW rename{};
        rename.mask = TVIF_TEXT;
        rename.hItem = FindNode(tree, L"Menus", L"IDR_POPUP");
        // The structure serves reading as well as writing, so its text pointer is not const.
        // TVM_SETITEMW only reads from it, which makes the cast of a literal acceptable.
        rename.pszText = const_cast<wchar_t*>(L"IDR_RENAMED");
        SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&rename));
        ClickNode(tree, FindNode(tree, L"Menus", L"IDR_RENAMED"));
    }));
    steps.push_back(Check([](HWND editor) {
        EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctMenuRes"});
    }));
    steps.push_back(CloseEditor());

    // The session takes the steps over and has to exist before the script is opened, because they
    // are played while OpenScript runs.
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);
    EXPECT_EQ(Texts(boxes.Boxes()), std::vector<std::wstring>{});
}

// The toolbar's gate.

TEST_F(ResourceEditor, BeforeAScriptIsLoadedEveryButtonButOpenAsksForOne)
{
    const DialogResponder answers(L"", IDOK);
    std::vector<Step> steps;
    steps.push_back(Check([](HWND editor) {
        EXPECT_EQ(WindowText(editor), kEditorCaption);
        EXPECT_EQ(ChildTexts(EditorTree(editor)), std::vector<std::wstring>{});
        EXPECT_EQ(ShownPanes(editor), std::vector<std::wstring>{L"pctPresent"});
    }));
    // Each key is copied into its step. "Open" brings a file dialog instead of the gate, and
    // "StringData" comes again after it to show that a cancelled dialog leaves the editor without
    // a script.
    for (const std::wstring key : {L"Save", L"Delete", L"StringData", L"Cursor", L"Icon", L"Bitmap", L"Menu",
                                   L"Include", L"Accel", L"Open", L"StringData"}) {
        // Save is disabled: its button is pressed all the same.
        steps.push_back(Do([key](HWND editor) { ClickButton(editor, key); }));
        steps.push_back(Settle());
    }
    steps.push_back(CloseEditor());
    EditorSession session(std::move(steps));
    // "&Resource editor" asks for the script first: the dialog is cancelled.
    EXPECT_EQ(Text(Event(131, Variant(L"&Resource editor"))), L"0");
    // The checks live inside the steps, so a window that never opened would run none of them and
    // report nothing. This makes sure that they were all played.
    EXPECT_TRUE(session.Finished());

    // Ten gates: nine buttons, then once more after the cancelled "Open".
    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), std::vector<std::wstring>(10, kGate));
    ExpectTitledBoxes(boxes);
    // The first dialog belongs to the menu item, which asks before the window is used, and the
    // second to the "Open" button in the list above.
    EXPECT_EQ(answers.FileDialogTitles(), (std::vector<std::wstring>{L"Select resource file", L"Select resource file"}));
    // front() needs at least one entry, so an empty list ends the test here.
    ASSERT_FALSE(answers.FileDialogStarts().empty());
    EXPECT_EQ(answers.FileDialogStarts().front().fileTypes,
              (std::vector<std::wstring>{L"Resource files (*.rc)", L"All files (*.*)"}));
}

// Scripts the reader refuses.

TEST_F(ResourceEditor, AScriptTheReaderRefusesShowsWhyAndOnWhichLine)
{
    WriteFile(Path("broken.rc"), "// A menu that never ends\r\nIDR_MAIN MENU DISCARDABLE\r\nBEGIN\r\n"
                                 "    MENUITEM \"&Open\", 100\r\n");
    const DialogResponder answers(L"", IDOK);
    // A refused script leaves the editor as it is with no script at all: the plain caption, an
    // empty tree, empty lists, and the gate when a button is pressed.
    EditorSession session({Check([](HWND editor) {
                               EXPECT_EQ(WindowText(editor), kEditorCaption);
                               EXPECT_EQ(ChildTexts(EditorTree(editor)), std::vector<std::wstring>{});
                               EXPECT_EQ(Rows(StringList(editor)), std::vector<Row>{});
                           }),
                           Do([](HWND editor) { ClickButton(editor, L"Include"); }), Settle(), CloseEditor()});
    // The event still answers 1. The file was taken by the editor, and the failed load is told to
    // the user by a box, not by the answer.
    EXPECT_EQ(OpenScript("broken.rc", session), 1);
    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"Can not load RES file!\r\nNo END or } closes the menu.\r\n"
                                                       L"Line 2: IDR_MAIN MENU DISCARDABLE",
                                                       kGate}));
    ExpectTitledBoxes(boxes);
}

// A script without a header.

TEST_F(ResourceEditor, AScriptWithoutIncludeGetsResourceHAndSaveWaitsForTheFirstEdit)
{
    // The script includes only a system header, which is no file here.
    WriteFile(Path("resource.rc"), "// Dialogs only\r\n#include <windows.h>\r\n\r\nIDD_MAIN DIALOGEX 0, 0, 100, 40\r\n"
                                   "STYLE DS_MODALFRAME | WS_POPUP\r\nCAPTION \"Main\"\r\nBEGIN\r\n"
                                   "    LTEXT \"Text\", -1, 5, 5, 90, 8\r\nEND\r\n");
    // With the header gone as well, the resource.h seen in the tree below can come neither from
    // the script nor from the disk.
    fs::remove(Path("resource.h"));
    // Read before the editor opens, so that the saved script can be searched for this text as one
    // unbroken piece.
    const std::string original = ReadFile(Path("resource.rc"));
    const DialogResponder boxes(L"", IDOK);
    DialogSeen proposed;
    std::vector<Step> steps = {
        Check([](HWND editor) {
            const HWND tree = EditorTree(editor);
            EXPECT_EQ(ChildTexts(tree, FindNode(tree, L"Includes")), std::vector<std::wstring>{L"resource.h"});
            // The editor has put resource.h into the tree by itself. That is no edit by the user,
            // so Save has to stay disabled.
            EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
            EXPECT_EQ(Rows(SymbolList(editor)), std::vector<Row>{});
            // Selects the string table's pane, where the following steps press keys and
            // double-click.
            ClickNode(tree, FindNode(tree, L"String table", L"String table"));
        }),
        // Enter in the empty list does nothing.
        Do([](HWND editor) { PressKey(StringList(editor), VK_RETURN); }),
        Settle(),
        Check([](HWND editor) {
            EXPECT_EQ(ShownDialog(kStringDialog), nullptr);
            EXPECT_EQ(Rows(StringList(editor)), std::vector<Row>{});
            EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
        }),
        // A double-click below the last row adds an entry; its name is the
        // first symbol, valued 1.
        Do([](HWND editor) { DoubleClickRow(StringList(editor), 0); }),
        AnswerString(L"IDS_FIRST", L"First text", &proposed),
        Check([](HWND editor) {
            // One answer fills two lists: the string is added, and its name becomes a symbol
            // because none of that name exists yet.
            EXPECT_EQ(Rows(StringList(editor)), (std::vector<Row>{{L"IDS_FIRST", L"First text"}}));
            EXPECT_EQ(Rows(SymbolList(editor)), (std::vector<Row>{{L"IDS_FIRST", L"1"}}));
            EXPECT_TRUE(ButtonEnabled(editor, L"Save"));
            ClickButton(editor, L"Save");
        }),
        Check([](HWND editor) {
            EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
            // Row -1 clears the selection. With no row selected, Insert adds at the end, so
            // IDS_SECOND comes after IDS_FIRST in the saved table.
            SelectRow(StringList(editor), -1);
            PressKey(StringList(editor), VK_INSERT);
        }),
        AnswerString(L"IDS_SECOND", L"Second text"),
        Do([](HWND editor) { ClickButton(editor, L"Save"); }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);
    EXPECT_EQ(proposed.id, L"") << "no ID is a number";
    EXPECT_EQ(Texts(boxes.Boxes()), std::vector<std::wstring>{});

    const std::string saved = ReadFile(Path("resource.rc"));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the script begins with the include line.
    EXPECT_EQ(saved.rfind("#include \"resource.h\"\r\n", 0), 0u) << saved;
    EXPECT_EQ(StringTableOf(saved), "STRINGTABLE PRELOAD DISCARDABLE\r\nBEGIN\r\nIDS_FIRST\t\"First text\"\r\n"
                                    "IDS_SECOND\t\"Second text\"\r\nEND\r\n");
    // The old text must be found whole, so the include line and the string table may stand before
    // or after it but never inside it.
    EXPECT_NE(saved.find(original), std::string::npos) << "every line of the script stays";
    // The second name got the value after the largest in use: IDS_FIRST is 1, so IDS_SECOND is 2.
    // The header did not exist before and holds just these two lines.
    EXPECT_EQ(ReadFile(Path("resource.h")), "#define IDS_FIRST\t1\r\n#define IDS_SECOND\t2\r\n");
    // Two saves were made, and the header is still entered in the project once.
    EXPECT_EQ(ProjectEntries("resource.h"), 1);
}

// The string list.

TEST_F(ResourceEditor, TheStringListAddsEditsAndDeletesItsRows)
{
    // The boxes take these answers in turn: OK for each of the two refused duplicates, then No and
    // Yes for the two questions about deleting IDS_TABBED. One box more or less would shift the
    // answers after it.
    const DialogResponder answers(L"", std::vector<int>{IDOK, IDOK, IDNO, IDYES});
    // The steps fill these with what a dialog showed when it opened. They are declared before the
    // session because the steps write to them through pointers.
    DialogSeen first, next, entered;
    std::vector<Step> steps = {
        ClickTreeNode(L"String table", L"String table"),
        // Only the text changed: the table is changed, and Save enabled.
        Do([](HWND editor) {
            EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
            // Rows are looked up by ID at the moment of use, since their positions change as the
            // steps insert and delete.
            DoubleClickRow(StringList(editor), RowOf(StringList(editor), L"IDS_QUOTE"));
        }),
        AnswerString(L"IDS_QUOTE", L"He said yes"),
        Check([](HWND editor) {
            const HWND list = StringList(editor);
            EXPECT_EQ(Rows(list)[static_cast<size_t>(RowOf(list, L"IDS_QUOTE"))].second, L"He said yes");
            EXPECT_TRUE(ButtonEnabled(editor, L"Save"));
        }),
        // Below the last row: a new entry; no ID is a number, so none is proposed.
        Do([](HWND editor) { DoubleClickRow(StringList(editor), 3); }),
        AnswerString(L"7", L"Seven", &first),
        Check([](HWND editor) {
            // The script's three strings fill rows 0 to 2, so the double-click at row 3 fell below
            // them and the new string became the last row.
            EXPECT_EQ(Rows(StringList(editor)).back(), (Row{L"7", L"Seven"}));
            EXPECT_EQ(Rows(SymbolList(editor)).size(), 16u) << "a number is no symbol";
            // Four rows now fill 0 to 3, so row 4 is the free space again. This time one ID is a
            // number, 7, and the dialog is expected to propose 8.
            DoubleClickRow(StringList(editor), 4);
        }),
        CancelString(&next),
        // Insert before the selected row; its name joins the symbols with
        // the next value.
        Do([](HWND editor) {
            SelectRow(StringList(editor), 0);
            PressKey(StringList(editor), VK_INSERT);
        }),
        AnswerString(L"IDS_BEFORE", L"two\r\nlines"),
        Check([](HWND editor) {
            // A line break typed in the dialog as carriage return and line feed is kept in the
            // list as the one escape \n, which is also how it is saved.
            EXPECT_EQ(Rows(StringList(editor)).front(), (Row{L"IDS_BEFORE", L"two\\nlines"}));
            // The new string went in before row 0 and is selected there itself, so the next Insert
            // would go before it.
            EXPECT_EQ(SelectedRow(StringList(editor)), 0);
            EXPECT_EQ(Rows(SymbolList(editor)).back(), (Row{L"IDS_BEFORE", L"201"}));
            // Without a selection the "StringData" button appends, just as the Insert key does,
            // which is why IDI_MAIN is expected as the last row.
            SelectRow(StringList(editor), -1);
            ClickButton(editor, L"StringData");
        }),
        // A name that is a symbol already: no symbol, no message.
        AnswerString(L"IDI_MAIN", L"Named after the icon"),
        Check([](HWND editor) {
            EXPECT_EQ(Rows(StringList(editor)).back(), (Row{L"IDI_MAIN", L"Named after the icon"}));
            // The 16 symbols of the header and IDS_BEFORE make 17. IDI_MAIN was among them already
            // and adds none.
            EXPECT_EQ(Rows(SymbolList(editor)).size(), 17u);
            PressKey(StringList(editor), VK_INSERT);
        }),
        // Duplicates are refused, for a new row and for an edited one.
        AnswerString(L"IDS_HELLO", L"again"),
        Check([](HWND editor) {
            // Six rows are the three from the script, then 7, IDS_BEFORE and IDI_MAIN. The refused
            // IDS_HELLO adds no row.
            EXPECT_EQ(Rows(StringList(editor)).size(), 6u);
            DoubleClickRow(StringList(editor), RowOf(StringList(editor), L"IDS_TABBED"));
        }),
        AnswerString(L"IDS_QUOTE", L"taken"),
        Check([](HWND editor) {
            const HWND list = StringList(editor);
            // The edit tried to rename IDS_TABBED to a name that is taken. The row must keep its
            // text as well as its name, since a refused edit changes neither.
            EXPECT_EQ(Rows(list)[static_cast<size_t>(RowOf(list, L"IDS_TABBED"))].second, L"Name:\\tValue");
            SelectRow(list, RowOf(list, L"IDS_TABBED"));
            PressKey(list, VK_RETURN);
        }),
        // Enter edits the selected row, its escapes shown as what they mean.
        CancelString(&entered),
        Do([](HWND editor) { PressKey(StringList(editor), VK_DELETE); }),
        Settle(),
        Check([](HWND editor) {
            // The Delete key and the toolbar's "Delete" ask the same question about the selected
            // row. The key's question got No, so the row is still there for the button, whose
            // question gets Yes.
            EXPECT_NE(RowOf(StringList(editor), L"IDS_TABBED"), -1) << "answered No";
            ClickButton(editor, L"Delete");
        }),
        Settle(),
        Check([](HWND editor) {
            EXPECT_EQ(RowOf(StringList(editor), L"IDS_TABBED"), -1) << "answered Yes";
            ClickButton(editor, L"Save");
        }),
        Check([](HWND editor) { EXPECT_FALSE(ButtonEnabled(editor, L"Save")); }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);

    // Nothing was proposed for the first new string, because the IDs in the table were all names
    // then.
    EXPECT_EQ(first.id, L"");
    EXPECT_EQ(first.second, L"");
    // The list was read before IDS_BEFORE joined the symbols, hence 16 and not 17.
    EXPECT_EQ(first.idList.size(), 16u) << "the ID list offers the symbols";
    EXPECT_EQ(next.id, L"8");
    EXPECT_EQ(entered.id, L"IDS_TABBED");
    // This is a real tab character, where the list shows a backslash and a t.
    EXPECT_EQ(entered.second, L"Name:\tValue");
    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"String with ID=IDS_HELLO already exist!",
                                                       L"String with ID=IDS_QUOTE already exist!",
                                                       L"Do you want to delete string IDS_TABBED?",
                                                       L"Do you want to delete string IDS_TABBED?"}));
    ExpectTitledBoxes(boxes);

    const std::string saved = ReadFile(Path("resource.rc"));
    // The strings are written in the order of the list: IDS_BEFORE was inserted in front,
    // IDS_TABBED is gone, and 7 and IDI_MAIN were appended in that order.
    EXPECT_EQ(StringTableOf(saved), "STRINGTABLE PRELOAD DISCARDABLE\r\nBEGIN\r\nIDS_BEFORE\t\"two\\nlines\"\r\n"
                                    "IDS_HELLO\t\"Hello, world\"\r\nIDS_QUOTE\t\"He said yes\"\r\n7\t\"Seven\"\r\n"
                                    "IDI_MAIN\t\"Named after the icon\"\r\nEND\r\n");
    EXPECT_EQ(saved.find("He said \"\"yes\"\""), std::string::npos) << "the second table went into the first";
    EXPECT_NE(ReadFile(Path("resource.h")).find("#define IDS_BEFORE\t201"), std::string::npos);
}

// The symbol list.

TEST_F(ResourceEditor, TheSymbolListAddsEditsAndDeletesSymbols)
{
    // OK closes the two messages about duplicates, and Yes confirms that ID_FIRST is deleted.
    const DialogResponder answers(L"", std::vector<int>{IDOK, IDOK, IDYES});
    DialogSeen added, below, offered;
    std::vector<Step> steps = {
        ClickTreeNode(L"Includes", L"resource.h"),
        // With no row selected, Insert adds at the end; the dialog proposes
        // "ID_" and the value after the largest below 30000.
        Do([](HWND editor) {
            SelectRow(SymbolList(editor), -1);
            PressKey(SymbolList(editor), VK_INSERT);
        }),
        AnswerSymbol(L"ID_NEW", L"201", &added),
        Check([](HWND editor) {
            const HWND list = SymbolList(editor);
            EXPECT_EQ(Rows(list).back(), (Row{L"ID_NEW", L"201"}));
            // The header's 16 symbols fill rows 0 to 15, so the appended one is row 16, and it is
            // selected.
            EXPECT_EQ(SelectedRow(list), 16);
            // With row 0 selected, Insert puts the next symbol in front of it.
            SelectRow(list, 0);
            PressKey(list, VK_INSERT);
        }),
        AnswerSymbol(L"ID_FIRST", L"0x300"),
        Check([](HWND editor) {
            // The value stays as it was typed and is not turned into a decimal number.
            EXPECT_EQ(Rows(SymbolList(editor)).front(), (Row{L"ID_FIRST", L"0x300"}));
            ClickButton(editor, L"Include");
        }),
        AnswerSymbol(L"ID_NEW", L"5"),
        Check([](HWND editor) {
            // The 16 symbols plus ID_NEW and ID_FIRST make 18. The second ID_NEW was refused,
            // although its value 5 differs: the name alone decides.
            EXPECT_EQ(Rows(SymbolList(editor)).size(), 18u);
            DoubleClickRow(SymbolList(editor), RowOf(SymbolList(editor), L"IDS_QUOTE"));
        }),
        AnswerSymbol(L"IDS_HELLO", L"3"),
        Do([](HWND editor) { DoubleClickRow(SymbolList(editor), RowOf(SymbolList(editor), L"IDS_QUOTE")); }),
        AnswerSymbol(L"IDS_QUOTE", L"30"),
        Check([](HWND editor) {
            const HWND list = SymbolList(editor);
            EXPECT_EQ(Rows(list)[static_cast<size_t>(RowOf(list, L"IDS_QUOTE"))].second, L"30");
            // The refused rename of IDS_QUOTE to IDS_HELLO must leave the real IDS_HELLO with its
            // own value.
            EXPECT_EQ(Rows(list)[static_cast<size_t>(RowOf(list, L"IDS_HELLO"))].second, L"1");
            // Hexadecimal values count: 0x300 is the largest below 30000.
            DoubleClickRow(list, 18);
        }),
        CancelSymbol(&below),
        Do([](HWND editor) {
            // Takes the largest value out again, after the dialog has used it for its proposal.
            SelectRow(SymbolList(editor), RowOf(SymbolList(editor), L"ID_FIRST"));
            PressKey(SymbolList(editor), VK_DELETE);
        }),
        Settle(),
        // The string dialog offers the symbols of the list as it is now.
        Check([](HWND editor) { EXPECT_EQ(RowOf(SymbolList(editor), L"ID_FIRST"), -1); }),
        ClickTreeNode(L"String table", L"String table"),
        Do([](HWND editor) { PressKey(StringList(editor), VK_INSERT); }),
        CancelString(&offered),
        Do([](HWND editor) { ClickButton(editor, L"Save"); }),
        CloseEditor()};
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);

    EXPECT_EQ(added.id, L"ID_");
    // The largest value in the header that counts is 200, so 201 is proposed.
    EXPECT_EQ(added.second, L"201");
    EXPECT_EQ(below.id, L"ID_");
    // 0x300 is 768, larger than the 201 of ID_NEW, so the next value is 769. A reader of decimal
    // digits only would not get there.
    EXPECT_EQ(below.second, L"769");
    // The ID list was read after both changes and before any save, so it has to come from the
    // symbol list and not from the header on disk.
    EXPECT_NE(std::find(offered.idList.begin(), offered.idList.end(), L"ID_NEW"), offered.idList.end());
    EXPECT_EQ(std::find(offered.idList.begin(), offered.idList.end(), L"ID_FIRST"), offered.idList.end());
    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{L"Symbol ID_NEW already exist!",
                                                       L"Symbol IDS_HELLO already exist!",
                                                       L"Do you want to delete item ID_FIRST?"}));
    ExpectTitledBoxes(boxes);
    // "Save" was pressed while the string table's pane was shown, and the changed symbols are
    // written to the header all the same.
    const std::string header = ReadFile(Path("resource.h"));
    EXPECT_NE(header.find("#define IDS_QUOTE\t30\r\n"), std::string::npos) << header;
    EXPECT_NE(header.find("#define ID_NEW\t201\r\n"), std::string::npos) << header;
    EXPECT_EQ(header.find("ID_FIRST"), std::string::npos) << header;
}

// Unsaved changes: the close box and "Open" ask to save them, and a save
// that fails keeps the script and its changes shown.

TEST_F(ResourceEditor, UnsavedChangesAreSavedOrDiscardedOnlyAsTheUserAnswers)
{
    // This script shares resource.h with the first one and has a string of its own, by which the
    // steps can tell which script is loaded.
    WriteFile(Path("other.rc"), "#include \"resource.h\"\r\nSTRINGTABLE\r\nBEGIN\r\n    IDS_OTHER \"Other\"\r\nEND\r\n");
    const std::string original = ReadFile(Path("resource.rc"));
    // Another program holds the script open, sharing nothing: it cannot be
    // replaced meanwhile.
    const std::string script = Path("resource.rc");
    // Shared because the steps hold copies of holdScript, and all of these copies must work on one
    // handle. INVALID_HANDLE_VALUE means that the script is not held.
    auto held = std::make_shared<HANDLE>(INVALID_HANDLE_VALUE);
    // True takes hold of the script and false lets it go. Both check the handle first, so a
    // repeated call neither opens a second handle nor closes one twice.
    const auto holdScript = [script, held](bool readOnly) {
        if (readOnly && *held == INVALID_HANDLE_VALUE)
            *held = CreateFileA(script.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (!readOnly && *held != INVALID_HANDLE_VALUE) {
            CloseHandle(*held);
            *held = INVALID_HANDLE_VALUE;
        }
    };
    // The file dialog gets other.rc each time. The boxes take the answers in order: Cancel at the
    // close box; Yes there, with OK for the failed save and OK for the failed reload; the same
    // four for "Open"; No, which discards; Yes, which saves; and No at the last close.
    const DialogResponder answers(velkast::com::WideFromAnsi(Path("other.rc")),
                                  std::vector<int>{IDCANCEL, IDYES, IDOK, IDOK, IDCANCEL, IDYES, IDOK, IDOK, IDNO, IDYES, IDNO});
    // The three steps that make a change: show the string pane, press Insert, answer the dialog.
    // The pointer to the name may be kept until they run, because it points to a literal.
    const auto addString = [](const wchar_t* id) {
        return std::vector<Step>{ClickTreeNode(L"String table", L"String table"),
                                 Do([](HWND editor) { PressKey(StringList(editor), VK_INSERT); }),
                                 AnswerString(id, L"Added")};
    };
    // What must hold after a cancelled or failed attempt: the caption still names the script, the
    // added string is in the list, and Save is enabled because the change is not written.
    const auto stillShown = [](const wchar_t* caption, const wchar_t* id) {
        return Check([caption, id](HWND editor) {
            EXPECT_EQ(WindowText(editor), caption);
            EXPECT_NE(RowOf(StringList(editor), id), -1) << Narrow(id);
            EXPECT_TRUE(ButtonEnabled(editor, L"Save"));
        });
    };
    std::vector<Step> steps = addString(L"IDS_ADDED");
    const std::vector<Step> later = {
        // The close box: Cancel keeps the window.
        CloseEditor(), stillShown(L"Resource editor - resource.rc", L"IDS_ADDED"),
        // Yes, but the save fails: the window stays, still changed.
        Do([holdScript](HWND) { holdScript(true); }), CloseEditor(),
        stillShown(L"Resource editor - resource.rc", L"IDS_ADDED"),
        // "Open": Cancel keeps the script; Yes with a failing save too; No
        // discards the changes and opens the next script.
        Do([holdScript](HWND editor) {
            // The script is let go before "Open" is pressed, so that Cancel alone, and not a
            // failing save, keeps it shown.
            holdScript(false);
            ClickButton(editor, L"Open");
        }),
        stillShown(L"Resource editor - resource.rc", L"IDS_ADDED"),
        Do([holdScript](HWND editor) {
            // Held again, so the Yes that answers this question leads to a save that fails. The
            // editor must then stop before it asks for a file.
            holdScript(true);
            ClickButton(editor, L"Open");
        }),
        stillShown(L"Resource editor - resource.rc", L"IDS_ADDED"),
        Do([holdScript](HWND editor) {
            holdScript(false);
            ClickButton(editor, L"Open");
        }),
        Check([](HWND editor) {
            // No dropped the added string and went on to the file dialog. The next script starts
            // unchanged, with Save disabled.
            EXPECT_EQ(WindowText(editor), L"Resource editor - other.rc");
            EXPECT_EQ(Rows(StringList(editor)), (std::vector<Row>{{L"IDS_OTHER", L"Other"}}));
            EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
        })};
    steps.insert(steps.end(), later.begin(), later.end());
    for (Step& step : addString(L"IDS_SAVED"))
        steps.push_back(std::move(step));
    // Yes saves, then opens.
    steps.push_back(Do([](HWND editor) { ClickButton(editor, L"Open"); }));
    // The file dialog names other.rc, the very script that was just saved, so it is read again
    // from disk. Finding IDS_SAVED here shows that the save came before the load.
    steps.push_back(Check([](HWND editor) {
        EXPECT_EQ(WindowText(editor), L"Resource editor - other.rc");
        EXPECT_NE(RowOf(StringList(editor), L"IDS_SAVED"), -1);
        EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
    }));
    for (Step& step : addString(L"IDS_DROPPED"))
        steps.push_back(std::move(step));
    // The close box: No closes without saving.
    steps.push_back(CloseEditor());
    EditorSession session(std::move(steps));
    EXPECT_EQ(OpenScript("resource.rc", session), 1);
    // Lets the script go even if a failed step left it held, because it is read again below and a
    // file opened without sharing can not be.
    holdScript(false);

    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    // A failed save is followed by the project's script read again, which
    // fails too while the script is held.
    ASSERT_EQ(boxes.size(), 11u) << ::testing::PrintToString(Texts(boxes));
    // The question comes seven times: for the close box at 0, 1 and 10, and for "Open" at 4, 5, 8
    // and 9.
    for (size_t box : {0u, 1u, 4u, 5u, 8u, 9u, 10u})
        EXPECT_EQ(boxes[box].text, kSaveQuestion) << box;
    for (size_t box : {3u, 7u})
        EXPECT_EQ(boxes[box].text, L"Can not load project resource file (RESOURCE.RC) - some properties of the form "
                                   L"might be incorrect!");
    // The number and the text of the error depend on the system, so only the beginning and the end
    // of the message are compared.
    for (size_t box : {2u, 6u}) {
        EXPECT_EQ(boxes[box].text.rfind(L"There is an error during saving:\r\nRun time error: ", 0), 0u)
            << Narrow(boxes[box].text);
        const std::wstring end = L")\r\nResource file not saved!";
        EXPECT_EQ(boxes[box].text.substr(boxes[box].text.size() - end.size()), end) << Narrow(boxes[box].text);
        EXPECT_EQ(boxes[box].icon, UINT{MB_ICONERROR});
    }
    for (const DialogResponder::Box& box : boxes)
        EXPECT_EQ(box.title, kTitle);
    // "Open" was pressed four times and the file dialog came twice. Cancel and the failed save
    // both end the command before it.
    EXPECT_EQ(answers.FileDialogTitles().size(), 2u);
    EXPECT_EQ(ReadFile(Path("resource.rc")), original) << "the discarded changes were not written";
    const std::string other = ReadFile(Path("other.rc"));
    EXPECT_NE(other.find("IDS_SAVED"), std::string::npos);
    EXPECT_EQ(other.find("IDS_DROPPED"), std::string::npos);
}

// Full tables.

TEST_F(ResourceEditor, AFullStringTableRefusesANewStringBeforeTheUserTypesIt)
{
    // The strings have numbers for IDs, so the 4096 of them need no entries in the header.
    std::string script = "#include \"resource.h\"\r\nSTRINGTABLE\r\nBEGIN\r\n";
    for (int id = 1; id <= 4096; ++id)
        script += std::to_string(id) + " \"String " + std::to_string(id) + "\"\r\n";
    WriteFile(Path("full.rc"), script + "END\r\n");
    const DialogResponder answers(L"", IDOK);
    // The three ways to add a string are tried in turn: the Insert key, a double-click below the
    // last row, which is 4095, and the toolbar button. Each must be refused by a box before any
    // dialog opens.
    EditorSession session({ClickTreeNode(L"String table", L"String table"),
                           Do([](HWND editor) { PressKey(StringList(editor), VK_INSERT); }), Settle(),
                           Do([](HWND editor) { DoubleClickRow(StringList(editor), 4096); }), Settle(),
                           Do([](HWND editor) { ClickButton(editor, L"StringData"); }), Settle(),
                           Check([](HWND editor) {
                               EXPECT_EQ(ShownDialog(kStringDialog), nullptr);
                               // The refused attempts leave the table as it was loaded, neither
                               // longer nor marked as changed.
                               EXPECT_EQ(SendMessageW(StringList(editor), LVM_GETITEMCOUNT, 0, 0), 4096);
                               EXPECT_FALSE(ButtonEnabled(editor, L"Save"));
                           }),
                           CloseEditor()});
    EXPECT_EQ(OpenScript("full.rc", session), 1);
    const std::vector<DialogResponder::Box> boxes = answers.Boxes();
    EXPECT_EQ(Texts(boxes), std::vector<std::wstring>(3, L"The string table is full: it holds 4096 strings."));
    ExpectTitledBoxes(boxes);
}

// Settings.

double TwipsPerPixel()
{
    // An inch has 1440 twips, so a screen of 96 dots per inch gives 15 twips for a pixel. The
    // horizontal resolution is used for both directions.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return 1440.0 / dpi;
}

double Setting(const wchar_t* key)
{
    // A setting that is missing reads as -1, a value that none of the tests expects, so it fails
    // the comparison instead of stopping the conversion.
    return std::stod(velkast::forms::GetSetting(kTitle, L"ResEditor", key, L"-1"));
}

// The window's place and size in twips.
RECT PlaceInTwips(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    const double scale = TwipsPerPixel();
    // In the result, right and bottom hold the width and the height, not the far edges. At 15
    // twips a pixel, a window 700 pixels wide gives a right of 10500. The casts drop any fraction.
    return {static_cast<LONG>(place.left * scale), static_cast<LONG>(place.top * scale),
            static_cast<LONG>((place.right - place.left) * scale), static_cast<LONG>((place.bottom - place.top) * scale)};
}

double WidthInTwips(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return (place.right - place.left) * TwipsPerPixel();
}

double ColumnInTwips(HWND list, int column)
{
    // The list answers in pixels, while the settings and the expected widths are in twips.
    return static_cast<double>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)) * TwipsPerPixel();
}

TEST_F(ResourceEditor, SettingsAreWrittenAtCloseAndRestoredByTheNextWindow)
{
    // Windows stand on whole pixels, so a place given in twips can be off by up to one pixel. This
    // value is therefore the tolerance as well as the scale.
    const double pixel = TwipsPerPixel();
    // A first window with the defaults: moved, its splitter dragged and the
    // first columns widened.
    {
        EditorSession session(
            {Check([pixel](HWND editor) {
                 // With no settings stored, the window takes its defaults. The 6500 compared with
                 // right and bottom are its width and height.
                 const RECT place = PlaceInTwips(editor);
                 EXPECT_NEAR(place.left, 1000, pixel);
                 EXPECT_NEAR(place.top, 1000, pixel);
                 EXPECT_NEAR(place.right, 6500, pixel);
                 EXPECT_NEAR(place.bottom, 6500, pixel);
                 EXPECT_NEAR(WidthInTwips(EditorTree(editor)), 2175, pixel);
                 EXPECT_NEAR(ColumnInTwips(StringList(editor), 0), 1500, pixel);
                 EXPECT_NEAR(ColumnInTwips(SymbolList(editor), 0), 2000, pixel);
                 // The second column leaves 600 of the list's width.
                 EXPECT_NEAR(ColumnInTwips(StringList(editor), 1),
                             WidthInTwips(StringList(editor)) - 1500 - 600, 2 * pixel);
                 // These are pixels, and the settings are compared with the same numbers times the
                 // scale after the window has closed.
                 SetWindowPos(editor, nullptr, 100, 80, 700, 500, SWP_NOZORDER);
             }),
             Do([](HWND editor) {
                 // Pressed on the splitter, moved 60 pixels right, released.
                 const HWND splitter = EditorPart(editor, L"imgSplitter");
                 // The coordinates count from the splitter's own corner, and the messages are
                 // queued as mouse input would be. The button is released in a later step, so that
                 // the bar can be seen in the middle of the drag.
                 PostMessageW(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 20));
                 PostMessageW(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(62, 20));
             }),
             Check([](HWND editor) {
                 EXPECT_TRUE(IsWindowVisible(EditorPart(editor, L"picSplitter"))) << "the drag bar shows";
                 PostMessageW(EditorPart(editor, L"imgSplitter"), WM_LBUTTONUP, 0, MAKELPARAM(62, 20));
             }),
             Check([pixel](HWND editor) {
                 // Releasing the button ends the drag: the bar is hidden and the tree takes the
                 // new width.
                 EXPECT_FALSE(IsWindowVisible(EditorPart(editor, L"picSplitter")));
                 // The bar's left is the splitter's left and the mouse's x.
                 EXPECT_NEAR(WidthInTwips(EditorTree(editor)), 2175 + 62 * pixel, pixel);
                 // The two widths differ, so a setting stored or restored for the wrong list would
                 // show.
                 SendMessageW(StringList(editor), LVM_SETCOLUMNWIDTH, 0, 120);
                 SendMessageW(SymbolList(editor), LVM_SETCOLUMNWIDTH, 0, 150);
             }),
             CloseEditor()});
        EXPECT_EQ(OpenScript("resource.rc", session), 1);
    }
    // At 15 twips a pixel the four values are 1500, 1200, 10500 and 7500. They are stored as whole
    // numbers, hence the tolerance of 1 twip.
    EXPECT_NEAR(Setting(L"MainLeft"), 100 * pixel, 1);
    EXPECT_NEAR(Setting(L"MainTop"), 80 * pixel, 1);
    EXPECT_NEAR(Setting(L"MainWidth"), 700 * pixel, 1);
    EXPECT_NEAR(Setting(L"MainHeight"), 500 * pixel, 1);
    const double split = Setting(L"SplitWidth");
    EXPECT_NEAR(split, 2175 + 62 * pixel, pixel);
    EXPECT_NEAR(Setting(L"StrMapWidth"), 120 * pixel, 1);
    EXPECT_NEAR(Setting(L"IncMapWidth"), 150 * pixel, 1);
    // The columns of the accelerator list were not touched, so their default widths are written.
    EXPECT_EQ(Setting(L"Accel1Width"), 1500);
    EXPECT_EQ(Setting(L"Accel2Width"), 1500);
    EXPECT_EQ(velkast::forms::GetSetting(kTitle, L"ResEditor", L"MainWidth"), std::to_wstring(std::lround(700 * pixel)))
        << "the text of a whole number";

    // The next window comes back as the first left; narrowed below 3000 it
    // is widened again.
    {
        EditorSession session({Check([pixel, split](HWND editor) {
                                   RECT place{};
                                   GetWindowRect(editor, &place);
                                   // The way from pixels to twips and back must give exactly the
                                   // same place, or the window would creep a little each time it
                                   // is opened.
                                   EXPECT_EQ(place.left, 100);
                                   EXPECT_EQ(place.top, 80);
                                   EXPECT_EQ(place.right - place.left, 700);
                                   EXPECT_NEAR(WidthInTwips(EditorTree(editor)), split, pixel);
                                   EXPECT_EQ(SendMessageW(StringList(editor), LVM_GETCOLUMNWIDTH, 0, 0), 120);
                                   EXPECT_EQ(SendMessageW(SymbolList(editor), LVM_GETCOLUMNWIDTH, 0, 0), 150);
                                   // Only the size changes. 100 pixels are 1500 twips at 96 dots
                                   // per inch, well below the limit of 3000.
                                   SetWindowPos(editor, nullptr, 0, 0, 100, 500, SWP_NOZORDER | SWP_NOMOVE);
                               }),
                               Check([pixel](HWND editor) { EXPECT_NEAR(WidthInTwips(editor), 3000, pixel); }),
                               CloseEditor()});
        EXPECT_EQ(OpenScript("resource.rc", session), 1);
    }

    // A splitter setting of 100 lays out with 1500.
    velkast::forms::SaveSetting(kTitle, L"ResEditor", L"SplitWidth", L"100");
    {
        // The stored width is raised when the window is laid out, so a tree too narrow to use does
        // not come back from the settings.
        EditorSession session({Check([pixel](HWND editor) {
                                   EXPECT_NEAR(WidthInTwips(EditorTree(editor)), 1500, pixel);
                               }),
                               CloseEditor()});
        EXPECT_EQ(OpenScript("resource.rc", session), 1);
    }

    // A window closed while minimised stores nothing.
    velkast::forms::DeleteSetting(kTitle, L"ResEditor");
    {
        // The settings were deleted just before, so any value found afterwards can only have been
        // written by this close.
        EditorSession session({Do([](HWND editor) { ShowWindow(editor, SW_MINIMIZE); }), CloseEditor()});
        EXPECT_EQ(OpenScript("resource.rc", session), 1);
    }
    // The default "none" comes back only if there is no such value, which tells a missing setting
    // from a stored number.
    EXPECT_EQ(velkast::forms::GetSetting(kTitle, L"ResEditor", L"MainLeft", L"none"), L"none");
}

// The events that open the window.

// The window object behind a shown form.
const void* FormObject(HWND window)
{
    // The form keeps a pointer to its object in the window's user data. The tests compare this
    // address and never read through it, so it may be used after the window is gone.
    return reinterpret_cast<const void*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool OnThisThreadsStack(const void* address)
{
    // The thread's block begins with an NT_TIB. The stack grows downwards, so its memory runs from
    // StackLimit up to, but not including, StackBase.
    const NT_TIB* block = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
    return address >= block->StackLimit && address < block->StackBase;
}

TEST_F(ResourceEditor, Event134OpensScriptsInTheBuildersOneWindowAndTheMenuInAFreshOne)
{
    const DialogResponder answers(L"", IDOK);
    struct Case {
        const wchar_t* file;
        // The expected answer of the event: 1 when the editor opens for the file, 0 when the file
        // is left alone.
        short taken;
    };
    std::vector<const void*> shared;
    // The ending .rc counts in either case. Another ending, a longer one such as .rcx, or the bare
    // name "rc" without a dot is not taken. The two scripts that are taken do not exist, yet the
    // window opens and reports that.
    for (const Case& c : {Case{L"C:\\work\\Res.rc", 1}, Case{L"C:\\work\\RES.RC", 1}, Case{L"C:\\work\\demo.cpp", 0},
                          Case{L"rc", 0}, Case{L"C:\\work\\x.rcx", 0}}) {
        // Stays null when no window opens, because then the step that sets it never runs.
        const void* object = nullptr;
        EditorSession session({Do([&object](HWND editor) { object = FormObject(editor); }), CloseEditor()});
        const Variant answer = Event(134, Variant(c.file));
        EXPECT_EQ(answer.Type(), VT_I2) << Narrow(c.file);
        EXPECT_EQ(V_I2(&answer.Get()), c.taken) << Narrow(c.file);
        EXPECT_EQ(session.Finished(), c.taken == 1) << Narrow(c.file);
        if (object)
            shared.push_back(object);
    }
    // Both entries are used by index below, so any other count has to end the test here.
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0], shared[1]) << "two events, one window";
    // Equal addresses alone do not prove one window: two objects made on the stack by the same
    // call could land in the same place. Off the stack, the address belongs to an object that
    // stays.
    EXPECT_FALSE(OnThisThreadsStack(shared[0])) << "the window outlives the event";
    EXPECT_EQ(Texts(answers.Boxes()),
              (std::vector<std::wstring>{L"Can not load RES file!\r\nThe file 'C:\\work\\Res.rc' can not be read.",
                                         L"Can not load RES file!\r\nThe file 'C:\\work\\RES.RC' can not be read."}));

    // The menu item makes a window of its own each time.
    const void* fresh = nullptr;
    {
        EditorSession session({Do([&fresh](HWND editor) { fresh = FormObject(editor); }), CloseEditor()});
        EXPECT_EQ(Text(Event(131, Variant(L"&Resource editor"))), L"0");
        EXPECT_TRUE(session.Finished());
    }
    // Checked on its own, since a null pointer would also differ from the shared window and pass
    // the next line.
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, shared[0]);
    // The menu's window is a local object of the call that shows it, and is gone when the event
    // returns. Only its address is looked at here.
    EXPECT_TRUE(OnThisThreadsStack(fresh));
    EXPECT_EQ(ShownEditor(), nullptr);
}

} // namespace
} // namespace cbuilder::addin::testing
