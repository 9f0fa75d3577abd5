// The resource editor tried as a new user tries it in the real IDE: a form
// program made with File > New and the "Form program" wizard, its
// resource.rc (the builder's template, which names no header) double-clicked
// in the workspace's file view, a symbol and a string added and the
// string's text changed, saved and compiled by "rc /fo" through the tool
// bridge; the compiled strings, read through the platform, equal the list.
// Reopened, the tree and lists are the same, and "Open" asks about the
// changes made since. Then an icon from outside the project, a menu filled
// with the standard Help menu, an accelerator table with an entry typed in
// through the key dialog, and a bitmap added and deleted: saved and
// compiled, the platform reads the same menu and accelerators, every other
// line stays, and the form's "Menu" offers the menu, which the built program
// shows. The "&Resource editor" item of the Tools menu with its file dialog
// cancelled shows an empty window whose buttons ask for a script first.
#include "FileText.h"
#include "FormDesignerFixture.h"
#include "ResourceEditorByMessages.h"
#include "ResourcePanesByMessages.h"
#include "RunningProgram.h"
#include "TreeReader.h"

#include "ProjectModel.h"

#include "DialogResponder.h"
#include "PumpUntil.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace velkast::shell::testing {
namespace {

using namespace cbuilder::testing;

constexpr wchar_t kProject[] = L"resources";
constexpr wchar_t kCaption[] = L"Resources";
constexpr int kRun = 4;
constexpr int kFilesTab = 2;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The node of that text anywhere below node (the roots for none).
HTREEITEM FindFileNode(HWND view, HTREEITEM node, const std::string& text)
{
    const std::vector<HTREEITEM> children =
        node ? codescan::win::testing::ChildNodes(view, node) : std::vector<HTREEITEM>{TreeView_GetRoot(view)};
    for (HTREEITEM child : children) {
        if (!child)
            continue;
        if (codescan::win::testing::ReadNode(view, child).text == text)
            return child;
        if (HTREEITEM found = FindFileNode(view, child, text))
            return found;
    }
    return nullptr;
}

using MenuRow = std::pair<std::wstring, UINT>;

void AddMenuRows(HMENU menu, const std::wstring& dots, std::vector<MenuRow>& rows)
{
    for (int item = 0; menu && item < GetMenuItemCount(menu); ++item) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 256;
        GetMenuItemInfoW(menu, static_cast<UINT>(item), TRUE, &info);
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        rows.push_back({dots + (separator ? L"-" : text), info.hSubMenu ? 0 : info.wID});
        if (info.hSubMenu)
            AddMenuRows(info.hSubMenu, dots + L"....", rows);
    }
}

// A module's menu as the menu pane lists it, four dots a level, each item
// with its command.
std::vector<MenuRow> MenuItemsOf(HMODULE module, UINT id)
{
    std::vector<MenuRow> rows;
    HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(id));
    EXPECT_NE(menu, nullptr) << id;
    AddMenuRows(menu, L"", rows);
    DestroyMenu(menu);
    return rows;
}

// The strings, menus and accelerator tables of a compiled resource file,
// put into a copy of a program file so that the system loads them by their
// IDs.
class CompiledModule {
public:
    CompiledModule(const fs::path& compiled, const fs::path& program, const fs::path& copy)
    {
        fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
        const std::string bytes = FileText(compiled);
        HANDLE update = BeginUpdateResourceW(copy.c_str(), TRUE);
        EXPECT_NE(update, nullptr);
        for (size_t at = 0; at + 32 <= bytes.size();) {
            DWORD dataSize = 0, headerSize = 0;
            std::memcpy(&dataSize, bytes.data() + at, 4);
            std::memcpy(&headerSize, bytes.data() + at + 4, 4);
            WORD names[4] = {};
            std::memcpy(names, bytes.data() + at + 8, sizeof names);
            // Those of ordinal types and names (strings are kept in blocks of
            // sixteen under ordinal names).
            const bool kept = names[1] == 4 || names[1] == 6 || names[1] == 9;
            if (names[0] == 0xFFFF && kept && names[2] == 0xFFFF) {
                WORD language = 0;
                std::memcpy(&language, bytes.data() + at + 8 + sizeof names + 6, 2);
                EXPECT_TRUE(UpdateResourceW(update, MAKEINTRESOURCEW(names[1]), MAKEINTRESOURCEW(names[3]), language,
                                            const_cast<char*>(bytes.data() + at + headerSize), dataSize));
            }
            at += headerSize + ((dataSize + 3) & ~3u);
        }
        EXPECT_TRUE(EndUpdateResourceW(update, FALSE));
        module_ = LoadLibraryExW(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        EXPECT_NE(module_, nullptr);
    }
    ~CompiledModule()
    {
        if (module_)
            FreeLibrary(module_);
    }

    std::wstring Text(UINT id) const
    {
        wchar_t text[1024] = {};
        LoadStringW(module_, id, text, 1024);
        return text;
    }

    std::vector<MenuRow> MenuItems(UINT id) const { return MenuItemsOf(module_, id); }

    std::vector<ACCEL> Accelerators(UINT id) const
    {
        HACCEL table = LoadAcceleratorsW(module_, MAKEINTRESOURCEW(id));
        EXPECT_NE(table, nullptr) << id;
        std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableW(table, nullptr, 0)));
        CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()));
        return entries;
    }

private:
    HMODULE module_ = nullptr;
};

// The program file of a running window's process, loaded for its
// resources.
class ProgramFile {
public:
    explicit ProgramFile(HWND window)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
        EXPECT_NE(handle, nullptr);
        wchar_t path[MAX_PATH] = {};
        DWORD size = MAX_PATH;
        EXPECT_TRUE(QueryFullProcessImageNameW(handle, 0, path, &size));
        CloseHandle(handle);
        module_ = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        EXPECT_NE(module_, nullptr) << com::AnsiFromWide(path);
    }
    ~ProgramFile()
    {
        if (module_)
            FreeLibrary(module_);
    }
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;

    HMODULE Module() const { return module_; }

    // The ordinal names of its menus.
    std::vector<UINT> MenuNames() const
    {
        std::vector<UINT> names;
        EnumResourceNamesW(module_, RT_MENU, AddOrdinalName, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }

private:
    static BOOL CALLBACK AddOrdinalName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names)
    {
        if (IS_INTRESOURCE(name))
            reinterpret_cast<std::vector<UINT>*>(names)->push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
        return TRUE;
    }

    HMODULE module_ = nullptr;
};

class ResourceEditorInIde : public FormDesignerTest {
protected:

    // Double-clicks resource.rc in the workspace's file view as the user
    // does, and lets the IDE run until the session with the editor is over.
    void OpenResourcesFromWorkspace(EditorSession& session)
    {
        workspace.tTab.SetSelectedItem(kFilesTab);
        HWND view = nullptr;
        HTREEITEM node = nullptr;
        ASSERT_TRUE(velkast::testing::PumpUntil([&] {
            view = cbuilder::testing::FindShownChild(workspace.tView.Window(), WC_TREEVIEWW, [](HWND) { return true; });
            node = view ? FindFileNode(view, nullptr, "resource.rc") : nullptr;
            return node != nullptr;
        }));
        const LPARAM at = NodeCentre(view, node);
        // The first click, then the second one, which the mouse reports as
        // a double-click.
        PostMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(view, WM_LBUTTONUP, 0, at);
        forms::DoEvents();
        PostMessageW(view, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageW(view, WM_LBUTTONUP, 0, at);
        EXPECT_TRUE(velkast::testing::PumpUntil([&] { return session.Finished(); }, 120000))
            << "steps done: " << session.StepsDone();
    }

    // The project's file entries of that name.
    static int ProjectEntries(const fs::path& file)
    {
        IDispatch* files = ObjectOf(documents::ProjectFiles());
        int count = 0;
        const long total = LongOf(GetMember(files, L"Count"));
        for (long index = 1; index <= total; ++index) {
            const com::Variant entry = GetMember(files, L"item", {com::Variant(index)});
            count += TextOf(GetMember(ObjectOf(entry), L"FileName")) == file.wstring();
        }
        return count;
    }

    static std::map<std::wstring, std::wstring> Symbols(const std::vector<Row>& rows)
    {
        return {rows.begin(), rows.end()};
    }
};

TEST_F(ResourceEditorInIde, ANewUserEditsTheResourcesOfAFormProgramAndTheyCompile)
{
    const fs::path location = NewFormProgram(kProject, kCaption);
    const fs::path script = location / L"resource.rc";
    const std::string original = FileText(script);
    ASSERT_FALSE(original.empty());
    ASSERT_EQ(original.find("#include \"resource.h\""), std::string::npos);

    std::vector<Row> strings, symbols;
    std::vector<std::wstring> includes;
    {
        // No box is expected.
        const velkast::testing::DialogResponder boxes(L"", IDOK);
        EditorSession session({
            Check([&includes](HWND editor) {
                const HWND tree = EditorTree(editor);
                includes = ChildTexts(tree, FindNode(tree, L"Includes"));
                ClickNode(tree, FindNode(tree, L"Includes", L"resource.h"));
            }),
            Do([](HWND editor) { PressKey(SymbolList(editor), VK_INSERT); }),
            AnswerSymbol(L"ID_ROAD_COMMAND", L"40100"),
            ClickTreeNode(L"String table", L"String table"),
            Do([](HWND editor) { PressKey(StringList(editor), VK_INSERT); }),
            AnswerString(L"IDS_ROAD", L"Road text"),
            Do([](HWND editor) { DoubleClickRow(StringList(editor), RowOf(StringList(editor), L"IDS_ROAD")); }),
            AnswerString(L"IDS_ROAD", L"Road text, changed"),
            Do([](HWND editor) { ClickButton(editor, L"Save"); }),
            // The save ends once the compiled script is read again.
            CheckWhen([](HWND editor) { return !ButtonEnabled(editor, L"Save"); },
                      [&strings, &symbols](HWND editor) {
                          strings = Rows(StringList(editor));
                          symbols = Rows(SymbolList(editor));
                      }),
            CloseEditor()});
        OpenResourcesFromWorkspace(session);
        for (const auto& box : boxes.Boxes())
            ADD_FAILURE() << "unexpected box " << com::AnsiFromWide(box.title + L": " + box.text);
    }
    EXPECT_EQ(includes, std::vector<std::wstring>{L"resource.h"});
    EXPECT_EQ(strings, (std::vector<Row>{{L"IDS_ROAD", L"Road text, changed"}}));
    EXPECT_EQ(symbols, (std::vector<Row>{{L"ID_ROAD_COMMAND", L"40100"}, {L"IDS_ROAD", L"1"}}));

    // The script gains the include and its string table; every other line
    // stays as it was.
    const std::string saved = FileText(script);
    EXPECT_EQ(saved.rfind("#include \"resource.h\"\r\n", 0), 0u) << saved;
    const std::string table = "STRINGTABLE PRELOAD DISCARDABLE\r\nBEGIN\r\nIDS_ROAD\t\"Road text, changed\"\r\nEND\r\n";
    const size_t tableAt = saved.find(table);
    ASSERT_NE(tableAt, std::string::npos) << saved;
    std::string rest = saved;
    rest.erase(tableAt, table.size());
    rest.erase(0, std::strlen("#include \"resource.h\"\r\n"));
    EXPECT_EQ(Lines(rest), Lines(original));
    EXPECT_EQ(FileText(location / L"resource.h"), "#define ID_ROAD_COMMAND\t40100\r\n#define IDS_ROAD\t1\r\n");
    EXPECT_EQ(ProjectEntries(location / L"resource.h"), 1);

    // LoadProjectResource compiled it, and the system reads the strings.
    const fs::path compiled = location / L"resource.res";
    ASSERT_TRUE(fs::exists(compiled));
    EXPECT_GE(fs::last_write_time(compiled), fs::last_write_time(script));
    const CompiledModule platform(compiled, NOT_ADDIN_DLL, folder / L"strings.dll");
    const std::map<std::wstring, std::wstring> values = Symbols(symbols);
    for (const auto& [id, text] : strings)
        EXPECT_EQ(platform.Text(static_cast<UINT>(std::stoul(values.at(id)))), text) << com::AnsiFromWide(id);

    // Reopened, it shows the same; after an edit, "Open" asks first.
    velkast::testing::DialogResponder answers(L"", std::vector<int>{IDCANCEL, IDNO});
    std::vector<std::wstring> groups, tableNodes;
    std::vector<Row> reopenedStrings, reopenedSymbols;
    {
        EditorSession session({
            Check([&](HWND editor) {
                const HWND tree = EditorTree(editor);
                groups = ChildTexts(tree);
                tableNodes = ChildTexts(tree, FindNode(tree, L"String table"));
                includes = ChildTexts(tree, FindNode(tree, L"Includes"));
                reopenedStrings = Rows(StringList(editor));
                reopenedSymbols = Rows(SymbolList(editor));
                ClickNode(tree, FindNode(tree, L"String table", L"String table"));
            }),
            Do([](HWND editor) { DoubleClickRow(StringList(editor), 0); }),
            AnswerString(L"IDS_ROAD", L"Edited again"),
            Do([](HWND editor) { ClickButton(editor, L"Open"); }),
            Check([](HWND editor) { EXPECT_TRUE(ButtonEnabled(editor, L"Save")); }),
            CloseEditor()});
        OpenResourcesFromWorkspace(session);
    }
    EXPECT_EQ(groups, (std::vector<std::wstring>{L"Icons", L"Bitmaps", L"Cursors", L"String table", L"Menus",
                                                 L"Accelerators", L"Includes"}));
    EXPECT_EQ(tableNodes, std::vector<std::wstring>{L"String table"});
    EXPECT_EQ(includes, std::vector<std::wstring>{L"resource.h"});
    EXPECT_EQ(reopenedStrings, strings);
    EXPECT_EQ(reopenedSymbols, symbols);
    std::vector<std::wstring> questions;
    for (const auto& box : answers.Boxes())
        questions.push_back(box.title + L": " + box.text);
    EXPECT_EQ(questions, (std::vector<std::wstring>(2, L"VelkCBuilder: Do you want to save changes?")));
    EXPECT_EQ(answers.FileDialogTitles(), std::vector<std::wstring>{}) << "Cancel keeps the script";
    EXPECT_EQ(FileText(script), saved) << "No discards the edit";
}

TEST_F(ResourceEditorInIde, ANewUsersIconMenuAndAcceleratorsCompileAndTheBuiltFormShowsTheMenu)
{
    const fs::path location = NewFormProgram(kProject, kCaption);
    const fs::path script = location / L"resource.rc";
    const std::string original = FileText(script);
    // The user's pictures lie outside the project.
    const fs::path pictures = folder / L"pictures";
    fs::create_directories(pictures);
    fs::copy_file(fs::path(RESOURCE_TEST_DATA) / L"project" / L"Res" / L"main.ico", pictures / L"app.ico");
    fs::copy_file(fs::path(RESOURCE_TEST_DATA) / L"project" / L"Res" / L"tool.bmp", pictures / L"tool.bmp");

    std::vector<std::wstring> menuRows, icons, bitmaps;
    std::vector<std::vector<std::wstring>> accelRows;
    std::vector<Row> symbols;
    std::vector<velkast::testing::DialogResponder::Box> boxes;
    {
        const velkast::testing::DialogResponder answers(
            std::vector<std::wstring>{(pictures / L"app.ico").wstring(), (pictures / L"tool.bmp").wstring()},
            std::vector<int>{IDYES});
        const auto pane = [](HWND editor, const wchar_t* name, const wchar_t* className) {
            return FindWindowExW(EditorPart(editor, name), nullptr, className, nullptr);
        };
        const auto children = [](HWND editor, const wchar_t* group) {
            const HWND tree = EditorTree(editor);
            return ChildTexts(tree, FindNode(tree, group));
        };
        EditorSession session({
            Do([](HWND editor) { ClickButton(editor, L"Icon"); }),
            CheckWhen([children](HWND editor) { return children(editor, L"Icons").size() == 1; },
                      [&icons, children](HWND editor) {
                          icons = children(editor, L"Icons");
                          ClickButton(editor, L"Menu");
                      }),
            Do([](HWND editor) {
                PostClick(PaneButton(editor, L"pctMenuRes", L"Std."));
                ChooseFromPopup(editor, 4);
            }),
            CheckWhen([pane](HWND editor) { return ListRows(pane(editor, L"pctMenuRes", L"ListBox")).size() == 5; },
                      [&menuRows, pane](HWND editor) {
                          menuRows = ListRows(pane(editor, L"pctMenuRes", L"ListBox"));
                          ClickButton(editor, L"Accel");
                      }),
            Do([pane](HWND editor) { PressKey(pane(editor, L"pctAccelRes", WC_LISTVIEWW), VK_INSERT); }),
            AnswerAccelerator(L"ID_HELP_ABOUT", 'H'),
            Check([&accelRows, pane](HWND editor) {
                accelRows = RowsOfThree(pane(editor, L"pctAccelRes", WC_LISTVIEWW));
                ClickButton(editor, L"Bitmap");
            }),
            CheckWhen([children](HWND editor) { return children(editor, L"Bitmaps").size() == 1; },
                      [](HWND editor) { ClickButton(editor, L"Delete"); }),
            Check([&bitmaps, children](HWND editor) {
                bitmaps = children(editor, L"Bitmaps");
                ClickButton(editor, L"Save");
            }),
            CheckWhen([](HWND editor) { return !ButtonEnabled(editor, L"Save"); },
                      [&symbols](HWND editor) { symbols = Rows(SymbolList(editor)); }),
            CloseEditor()});
        OpenResourcesFromWorkspace(session);
        boxes = answers.Boxes();
    }
    EXPECT_EQ(icons, std::vector<std::wstring>{L"IDI_ICON"});
    EXPECT_EQ(bitmaps, std::vector<std::wstring>{});
    ASSERT_EQ(boxes.size(), 1u) << com::AnsiFromWide(boxes.empty() ? L"" : boxes.back().text);
    EXPECT_EQ(boxes[0].text, L"Do you want to delete IDB_BITMAP?") << "and no error of the compiler";
    EXPECT_EQ(menuRows, (std::vector<std::wstring>{L"&Help", L"....&Content", L"....&Search", L"....-", L"....&About"}));
    EXPECT_EQ(accelRows, (std::vector<std::vector<std::wstring>>{{L"ID_HELP_ABOUT", L"Ctrl+H", L"VIRTUAL"}}));
    // The icon was copied into Res; its name and the menu's became symbols.
    EXPECT_EQ(FileText(location / L"Res" / L"app.ico"), FileText(pictures / L"app.ico"));
    const std::map<std::wstring, std::wstring> values = Symbols(symbols);
    for (const wchar_t* symbol : {L"IDI_ICON", L"IDM_MENU", L"IDA_ACCEL", L"ID_HELP_CONTENT", L"ID_HELP_ABOUT"})
        EXPECT_EQ(values.count(symbol), 1u) << com::AnsiFromWide(symbol);
    const auto value = [&values](const wchar_t* symbol) { return static_cast<UINT>(std::stoul(values.at(symbol))); };

    // Compiled by "rc /fo", the platform reads the model's menu and table.
    const fs::path compiled = location / L"resource.res";
    ASSERT_TRUE(fs::exists(compiled));
    EXPECT_GE(fs::last_write_time(compiled), fs::last_write_time(script));
    const CompiledModule platform(compiled, NOT_ADDIN_DLL, folder / L"menus.dll");
    EXPECT_EQ(platform.MenuItems(value(L"IDM_MENU")),
              (std::vector<std::pair<std::wstring, UINT>>{{L"&Help", 0},
                                                          {L"....&Content", value(L"ID_HELP_CONTENT")},
                                                          {L"....&Search", value(L"ID_HELP_SEARCH")},
                                                          {L"....-", 0},
                                                          {L"....&About", value(L"ID_HELP_ABOUT")}}));
    const std::vector<ACCEL> table = platform.Accelerators(value(L"IDA_ACCEL"));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].fVirt, FVIRTKEY | FCONTROL | FNOINVERT);
    EXPECT_EQ(table[0].key, 'H');
    EXPECT_EQ(table[0].cmd, value(L"ID_HELP_ABOUT"));

    // Every line outside the new resources and the header's include stays.
    std::vector<std::string> saved = Lines(FileText(script));
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.front(), "#include \"resource.h\"\r");
    saved.erase(saved.begin());
    // They were written together: the icon, the menu, the table.
    const auto startingWith = [&saved](const std::string& start, size_t from) {
        size_t at = from;
        while (at < saved.size() && saved[at].rfind(start, 0) != 0)
            ++at;
        return at;
    };
    const size_t first = startingWith("IDI_ICON\tICON DISCARDABLE", 0);
    const size_t last = startingWith("END\r", startingWith("IDA_ACCEL ACCELERATORS", first));
    ASSERT_LT(last, saved.size());
    saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(first), saved.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    EXPECT_EQ(saved, Lines(original));

    // The form's "Menu" offers the menu; the program built shows it.
    documents::frmDocForm& form = OpenMainForm(location);
    Click(form.fc.Window(), {390, 5});
    WaitForRebuild();
    ChooseValue(L"Menu", values.at(L"IDM_MENU") + L" - IDM_MENU");
    main.mnuFileSaveAll.Click();
    ClickProjectItem(kRun);
    const auto started = [] { return ProgramWindowCaptioned(kCaption); };
    ASSERT_TRUE(WaitUntil([&] { return started() != nullptr; }, kBuildTime)) << BuildText();
    const HWND program = started();
    // Menus are the program's own objects, which another process cannot
    // read: the window has its bar, and the program's file holds the menu,
    // read through the platform, as its only one.
    EXPECT_NE(GetMenu(program), nullptr);
    const ProgramFile built(program);
    EXPECT_EQ(built.MenuNames(), std::vector<UINT>{value(L"IDM_MENU")});
    EXPECT_EQ(MenuItemsOf(built.Module(), value(L"IDM_MENU")), platform.MenuItems(value(L"IDM_MENU")));
    // Alt+H, as the user presses it, drops the "&Help" menu down.
    const DWORD thread = GetWindowThreadProcessId(program, nullptr);
    const auto dropped = [thread] {
        for (HWND popup = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); popup;
             popup = FindWindowExW(nullptr, popup, L"#32768", nullptr))
            if (IsWindowVisible(popup) && GetWindowThreadProcessId(popup, nullptr) == thread)
                return popup;
        return HWND{};
    };
    PostMessageW(program, WM_SYSCOMMAND, SC_KEYMENU, 'h');
    EXPECT_TRUE(WaitUntil([&] { return dropped() != nullptr; }, std::chrono::seconds(30)));
    PostMessageW(program, WM_CANCELMODE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return dropped() == nullptr; }, std::chrono::seconds(30)));
    PostMessageW(program, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(program); }, std::chrono::seconds(60)));
}

TEST_F(ResourceEditorInIde, TheToolsMenusResourceEditorWithItsDialogCancelledShowsAnEmptyWindow)
{
    OpenHelloProject();
    velkast::testing::DialogResponder answers(L"", IDOK);
    std::vector<std::wstring> nodes{L"not read"};
    {
        EditorSession session({Check([&nodes](HWND editor) {
                                   EXPECT_EQ(WindowText(editor), kEditorCaption);
                                   nodes = ChildTexts(EditorTree(editor));
                                   ClickButton(editor, L"StringData");
                               }),
                               Settle(), CloseEditor()});
        main.mnuToolsMenu.Click();
        bool clicked = false;
        for (int index = main.mnuTools.LBound(); index <= main.mnuTools.UBound(); ++index) {
            if (main.mnuTools.Exists(index) && main.mnuTools(index).Caption() == L"&Resource editor") {
                main.mnuTools(index).Click();
                clicked = true;
                break;
            }
        }
        ASSERT_TRUE(clicked);
        EXPECT_TRUE(session.Finished());
    }
    EXPECT_EQ(nodes, std::vector<std::wstring>{});
    EXPECT_EQ(answers.FileDialogTitles(), std::vector<std::wstring>{L"Select resource file"});
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, L"Load existing resource file first!");
    EXPECT_EQ(answers.Boxes()[0].title, L"VelkCBuilder");
    EXPECT_EQ(answers.Boxes()[0].icon, UINT{MB_ICONERROR});
}

} // namespace
} // namespace velkast::shell::testing
