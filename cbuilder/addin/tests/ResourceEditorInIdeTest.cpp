// The resource editor tried as a new user tries it in the real IDE: a form
// program made with File > New and the "Form program" wizard, its
// resource.rc (the builder's template, which names no header) double-clicked
// in the workspace's file view, a symbol and a string added and the
// string's text changed, saved and compiled by "rc /fo" through the tool
// bridge; the compiled strings, read through the platform, equal the list.
// Reopened, the tree and lists are the same, and "Open" asks about the
// changes made since. The "&Resource editor" item of the Tools menu with its
// file dialog cancelled shows an empty window whose buttons ask for a
// script first.
#include "BuilderBuildFixture.h"
#include "NewFormProgramByMessages.h"
#include "ResourceEditorByMessages.h"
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
constexpr int kFilesTab = 2;

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// The string resources of a compiled resource file, put into a copy of a
// program file so that the system loads them: the strings by their IDs.
class CompiledStrings {
public:
    CompiledStrings(const fs::path& compiled, const fs::path& program, const fs::path& copy)
    {
        fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
        const std::string bytes = ReadText(compiled);
        HANDLE update = BeginUpdateResourceW(copy.c_str(), TRUE);
        EXPECT_NE(update, nullptr);
        for (size_t at = 0; at + 32 <= bytes.size();) {
            DWORD dataSize = 0, headerSize = 0;
            std::memcpy(&dataSize, bytes.data() + at, 4);
            std::memcpy(&headerSize, bytes.data() + at + 4, 4);
            WORD names[4] = {};
            std::memcpy(names, bytes.data() + at + 8, sizeof names);
            // Strings are kept in blocks of sixteen under ordinal names.
            if (names[0] == 0xFFFF && names[1] == 6 && names[2] == 0xFFFF) {
                WORD language = 0;
                std::memcpy(&language, bytes.data() + at + 8 + sizeof names + 6, 2);
                EXPECT_TRUE(UpdateResourceW(update, RT_STRING, MAKEINTRESOURCEW(names[3]), language,
                                            const_cast<char*>(bytes.data() + at + headerSize), dataSize));
            }
            at += headerSize + ((dataSize + 3) & ~3u);
        }
        EXPECT_TRUE(EndUpdateResourceW(update, FALSE));
        module_ = LoadLibraryExW(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        EXPECT_NE(module_, nullptr);
    }
    ~CompiledStrings()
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

private:
    HMODULE module_ = nullptr;
};

class ResourceEditorInIde : public BuilderBuildTest {
protected:
    // File > New, the wizard's form program, the IDE opening the project.
    fs::path NewFormProgram()
    {
        const fs::path location = folder / kProject;
        const auto wizard = AnswerFormProgramWizard(kProject, L"Resources", false);
        AnswerNewProjectDialog(kProject, location);
        main.mnuFileNew.Click();
        return location;
    }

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
    const fs::path location = NewFormProgram();
    const fs::path script = location / L"resource.rc";
    const std::string original = ReadText(script);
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
    const std::string saved = ReadText(script);
    EXPECT_EQ(saved.rfind("#include \"resource.h\"\r\n", 0), 0u) << saved;
    const std::string table = "STRINGTABLE PRELOAD DISCARDABLE\r\nBEGIN\r\nIDS_ROAD\t\"Road text, changed\"\r\nEND\r\n";
    const size_t tableAt = saved.find(table);
    ASSERT_NE(tableAt, std::string::npos) << saved;
    std::string rest = saved;
    rest.erase(tableAt, table.size());
    rest.erase(0, std::strlen("#include \"resource.h\"\r\n"));
    EXPECT_EQ(Lines(rest), Lines(original));
    EXPECT_EQ(ReadText(location / L"resource.h"), "#define ID_ROAD_COMMAND\t40100\r\n#define IDS_ROAD\t1\r\n");
    EXPECT_EQ(ProjectEntries(location / L"resource.h"), 1);

    // LoadProjectResource compiled it, and the system reads the strings.
    const fs::path compiled = location / L"resource.res";
    ASSERT_TRUE(fs::exists(compiled));
    EXPECT_GE(fs::last_write_time(compiled), fs::last_write_time(script));
    const CompiledStrings platform(compiled, NOT_ADDIN_DLL, folder / L"strings.dll");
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
    EXPECT_EQ(ReadText(script), saved) << "No discards the edit";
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
