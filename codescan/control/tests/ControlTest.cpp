// The control registered by regsvr32, created by ProgID and activated in a
// real window, driven by name; its two tree views read back by message.
#include "TreeViewFixture.h"

#include "RegistryReader.h"
#include "SampleProject.h"
#include "TreeReader.h"

namespace codescan::control::testing {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;
using namespace codescan::win::testing;
using Texts = std::vector<std::string>;

// The path carries no trailing backslash, so each subkey appended to it has to bring its own.
constexpr const wchar_t* ClassKey = L"CLSID\\{80859633-11E4-4D21-A2C1-9EB5DFDDE56B}";

// Reads back what registration left under the classes root. The version-independent ProgID must
// hold both CurVer and the CLSID itself, so a client that reads just one of the two still reaches
// the class.
TEST_F(TreeViewTest, RegistersAsAControlOfTheCatalogue)
{
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"CodeScan.TreeView\\CurVer"), L"CodeScan.TreeView.1");
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"CodeScan.TreeView\\CLSID"),
              L"{80859633-11E4-4D21-A2C1-9EB5DFDDE56B}");
    // For these keys only existence counts. Streaming the key into the message tells which one is
    // absent, as the loop shares one expectation.
    for (const wchar_t* key : {L"\\Control", L"\\ToolboxBitmap32", L"\\MiscStatus\\1", L"\\TypeLib", L"\\Version",
                               L"\\InprocServer32"})
        EXPECT_TRUE(velkast::testing::ClassesRootKeyExists(std::wstring(ClassKey) + key)) << key;
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(std::wstring(ClassKey) + L"\\TypeLib"),
              L"{68BCBD43-33BA-421B-9DD8-8B9F069052B5}");
}

TEST_F(TreeViewTest, MembersAnswerByNameWithTheirDispatchIds)
{
    ActivateControl();
    // Clients compiled against the type library call by number, so an id must stay as it is even
    // when its name still resolves. The low words run from 0 to 0x14 without a gap, across
    // properties and methods alike.
    const std::pair<const wchar_t*, DISPID> members[] = {
        {L"Language", 0x40030000}, {L"ID", 0x40030001},          {L"FileName", 0x40030002},
        {L"AutoToolTip", 0x40030003}, {L"hwnd", 0x68030004},      {L"NewProject", 0x60030005},
        {L"CloseProject", 0x60030006}, {L"ViewStyle", 0x68030007}, {L"Enabled", 0x68030008},
        {L"Font", 0x68030009},       {L"files", 0x6803000a},       {L"Save", 0x6003000b},
        {L"Load", 0x6003000c},       {L"GetSelectedFile", 0x6003000d}, {L"WhatIsSelected", 0x6003000e},
        {L"GetSelectedClass", 0x6003000f}, {L"GetSelectedText", 0x60030010}, {L"GetProjectName", 0x60030011},
        {L"SaveComplete", 0x60030012}, {L"AsyncLoad", 0x68030013}, {L"CreateBackup", 0x68030014},
    };
    for (const auto& [name, expected] : members) {
        DISPID id = 0;
        EXPECT_EQ(control_.IdOfName(name, id), S_OK) << name;
        EXPECT_EQ(id, expected) << name;
    }
    // The state before any project is loaded: ID is -1 and FileName is empty. CloseProject must
    // lead back to the same two values.
    EXPECT_EQ(NumberOf(Get(L"ID")), -1);
    EXPECT_EQ(TextOf(Get(L"FileName")), L"");
    // The property carries the window handle as a long. Windows handles have 32 significant bits,
    // so the narrowing loses nothing in a 64-bit process either.
    EXPECT_EQ(NumberOf(Get(L"hwnd")), static_cast<long>(reinterpret_cast<LONG_PTR>(site_->ControlWindow())));
    EXPECT_EQ(NumberOf(Get(L"ViewStyle")), 0);
    EXPECT_FALSE(NumberOf(Get(L"AsyncLoad")));
    EXPECT_FALSE(NumberOf(Get(L"CreateBackup")));

    // The project model cannot be replaced.
    EXPECT_EQ(control_.Put(L"files", Variant(Files().Object())), MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 393));
}

TEST_F(TreeViewTest, LoadShowsTheProjectInBothViews)
{
    ActivateControl();
    LoadSample();
    EXPECT_EQ(TextOf(Get(L"FileName")), Path("sample.vkp"));
    EXPECT_EQ(TextOf(Call(L"GetProjectName")), L"Sample");
    DispatchDriver files = Files();
    Variant value;
    ASSERT_EQ(files.Get(L"Count", value), S_OK);
    EXPECT_EQ(NumberOf(value), 3);
    // The item property takes a number or a full path. The path is matched without regard to case:
    // GEOMETRY.H finds the file whose type is 2, the number with which order.h is added further
    // down.
    ASSERT_EQ(files.Get(L"item", value, {Variant(2)}), S_OK);
    ASSERT_EQ(ObjectOf(value).Get(L"RelativeFilename", value), S_OK);
    EXPECT_EQ(TextOf(value), L"geometry.cpp");
    ASSERT_EQ(files.Get(L"item", value, {Variant(Path("GEOMETRY.H"))}), S_OK);
    ASSERT_EQ(ObjectOf(value).Get(L"FileType", value), S_OK);
    EXPECT_EQ(NumberOf(value), 2);
    ASSERT_EQ(files.Call(L"FindClass", {Variant(L"CShape"), Variant(short{2})}, &value), S_OK);
    DispatchDriver shapeClass = ObjectOf(value);
    ASSERT_TRUE(shapeClass.Object());
    // The class object counts 4 functions, while the CShape node below lists five: Count, Draw,
    // Invalidate, Move and Refresh. The node gathers members from the header and the source, so
    // the two numbers need not agree.
    ASSERT_EQ(shapeClass.Get(L"CountFunc", value), S_OK);
    EXPECT_EQ(NumberOf(value), 4);

    // The node shows the file's name as it is written, "sample", whereas GetProjectName answered
    // "Sample" above.
    const NodeView project = ReadNode(classView_, ProjectNode());
    EXPECT_EQ(project.text, "sample");
    EXPECT_EQ(project.picture, 10);
    EXPECT_EQ(ChildTexts(classView_, ProjectNode()), (Texts{"CPoint", "CShape", "Globals"}));
    EXPECT_EQ(ReadNode(classView_, ClassNode("CShape")).picture, 1);
    // A class that came with Load and was not yet expanded has a single placeholder child, "|",
    // which makes the tree view treat it as expandable. Expanding the class puts the real members
    // in its place.
    EXPECT_EQ(ChildTexts(classView_, ClassNode("CShape")), (Texts{"|"}));

    // Members in order, functions before variables, pictures by scope.
    HTREEITEM shape = ExpandedClassNode("CShape");
    const std::vector<std::pair<std::string, int>> members = {
        {"Count", 6}, {"Draw", 6}, {"Invalidate", 7}, {"Move", 6}, {"Refresh", 6}, {"m_border", 4}, {"m_id", 5}};
    const std::vector<HTREEITEM> children = ChildNodes(classView_, shape);
    // This must stop the test on a mismatch, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(children.size(), members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(ReadNode(classView_, children[i]).text, members[i].first);
        EXPECT_EQ(ReadNode(classView_, children[i]).picture, members[i].second) << members[i].first;
    }

    HTREEITEM fileProject = FirstRootNode(fileView_);
    EXPECT_EQ(ReadNode(fileView_, fileProject).text, "sample");
    EXPECT_EQ(ChildTexts(fileView_, fileProject), (Texts{"Definition", "Implementation", "Other"}));
    HTREEITEM definitions = ChildNamed(fileView_, fileProject, "Definition");
    EXPECT_EQ(ReadNode(fileView_, definitions).picture, 13);
    EXPECT_EQ(ChildTexts(fileView_, definitions), (Texts{"geometry.h"}));
    EXPECT_EQ(ReadNode(fileView_, ChildNodes(fileView_, definitions)[0]).picture, 13);
    EXPECT_EQ(ReadNode(fileView_, ChildNamed(fileView_, fileProject, "Implementation")).picture, 12);
    EXPECT_EQ(ReadNode(fileView_, ChildNamed(fileView_, fileProject, "Other")).picture, 15);
}

TEST_F(TreeViewTest, SelectionsByMessageAnswerTheQueries)
{
    ActivateControl();
    LoadSample();
    HTREEITEM shape = ExpandedClassNode("CShape");
    // With nothing selected the queries still answer: -1 for the kind and an empty text, not an
    // error.
    SelectNode(classView_, nullptr);
    EXPECT_EQ(NumberOf(Call(L"WhatIsSelected")), -1);
    EXPECT_EQ(TextOf(Call(L"GetSelectedText")), L"");

    struct Row {
        HTREEITEM node;
        long what;
        const wchar_t* text;
        const wchar_t* className;
    };
    // A function answers its signature in capitals without spaces, so the node "Draw" gives
    // "DRAW(INTCOLOR)"; a variable keeps its spelling. A member row expects the class that owns
    // it, and the null class name of the project row stands for Nothing.
    const Row rows[] = {
        {ProjectNode(), 0, L"sample", nullptr},
        {shape, 1, L"CShape", L"CShape"},
        {ChildNamed(classView_, shape, "Draw"), 4, L"DRAW(INTCOLOR)", L"CShape"},
        {ChildNamed(classView_, shape, "m_id"), 5, L"m_id", L"CShape"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ASSERT_TRUE(row.node);
        SelectNode(classView_, row.node);
        EXPECT_EQ(NumberOf(Call(L"WhatIsSelected")), row.what);
        EXPECT_EQ(TextOf(Call(L"GetSelectedText")), row.text);
        DispatchDriver cls = ObjectOf(Call(L"GetSelectedClass"));
        EXPECT_EQ(cls.Object() != nullptr, row.className != nullptr);
        Variant name;
        // A wrong presence of the class is already reported above; testing both sides here keeps
        // the name from being read through an empty object.
        if (row.className && cls.Object()) {
            ASSERT_EQ(cls.Get(L"Name", name), S_OK);
            EXPECT_EQ(TextOf(name), row.className);
        }
        EXPECT_FALSE(ObjectOf(Call(L"GetSelectedFile")).Object());
    }

    // The file view: a file node answers its file, a group node Nothing.
    ASSERT_EQ(control_.Put(L"ViewStyle", Variant(1)), S_OK);
    // Style 1 swaps which view is visible, and from here on the queries answer from the file
    // view's selection.
    EXPECT_TRUE(IsWindowVisible(fileView_));
    EXPECT_FALSE(IsWindowVisible(classView_));
    HTREEITEM sources = ChildNamed(fileView_, FirstRootNode(fileView_), "Implementation");
    SelectNode(fileView_, sources);
    EXPECT_EQ(NumberOf(Call(L"WhatIsSelected")), 6);
    EXPECT_EQ(TextOf(Call(L"GetSelectedText")), L"Implementation");
    EXPECT_FALSE(ObjectOf(Call(L"GetSelectedFile")).Object());
    SelectNode(fileView_, ChildNodes(fileView_, sources)[0]);
    DispatchDriver file = ObjectOf(Call(L"GetSelectedFile"));
    ASSERT_TRUE(file.Object());
    Variant name;
    ASSERT_EQ(file.Get(L"FileName", name), S_OK);
    EXPECT_EQ(TextOf(name), Path("geometry.cpp"));

    // A style other than 0 and 1 is kept and leaves the views alone.
    ASSERT_EQ(control_.Put(L"ViewStyle", Variant(2)), S_OK);
    EXPECT_EQ(NumberOf(Get(L"ViewStyle")), 2);
    EXPECT_TRUE(IsWindowVisible(fileView_));
    // The file view is still visible with a file selected, yet the answer is -1: the queries go by
    // the stored style, not by the window that is shown.
    EXPECT_EQ(NumberOf(Call(L"WhatIsSelected")), -1);
}

TEST_F(TreeViewTest, RemovingTheHeaderLeavesTheSourcesMembersAndOrderHolds)
{
    ActivateControl();
    LoadSample();
    ExpandedClassNode("CShape");
    Variant removed;
    // The class is expanded beforehand, so the removal has to update member nodes that are already
    // there. The answer -1 is the Automation value for true.
    ASSERT_EQ(Files().Call(L"Remove", {Variant(Path("geometry.h"))}, &removed), S_OK);
    EXPECT_EQ(NumberOf(removed), -1);
    // Draw and Refresh stay because geometry.cpp also contributes them; the Definition group goes
    // together with its last file.
    EXPECT_EQ(ChildTexts(classView_, ClassNode("CShape")), (Texts{"Draw", "Refresh"}));
    EXPECT_EQ(ChildTexts(fileView_, FirstRootNode(fileView_)), (Texts{"Implementation", "Other"}));

    WriteFile(folder_, "order.h",
              "class Order\n{\npublic:\n    void b();\n    void C();\n    void a();\n"
              "    int Cv;\n    int bv;\n    int av;\n};\n");
    ASSERT_EQ(Files().Call(L"Add", {Variant(Path("order.h")), Variant(short{2})}), S_OK);
    // Functions sort without regard to case (a, b, C), variables with capitals first (Cv, av, bv);
    // one common rule would break one half of the list. The members are there without expanding
    // the class, since it was added after the load and not in timed loading.
    EXPECT_EQ(ChildTexts(classView_, ClassNode("Order")), (Texts{"a", "b", "C", "Cv", "av", "bv"}));
}

TEST_F(TreeViewTest, SaveSaveCompleteAndCloseProject)
{
    ActivateControl();
    LoadSample();
    EXPECT_EQ(NumberOf(Call(L"Save")), -1);
    EXPECT_EQ(NumberOf(Call(L"SaveComplete")), -1);
    ASSERT_EQ(control_.Put(L"CreateBackup", Variant(true)), S_OK);
    EXPECT_EQ(NumberOf(Call(L"Save")), -1);
    // The backup's name is the whole file name with .bak added, not a replaced extension.
    EXPECT_NE(GetFileAttributesW(Path("sample.vkp.bak").c_str()), INVALID_FILE_ATTRIBUTES);

    Call(L"CloseProject");
    EXPECT_EQ(NumberOf(Get(L"ID")), -1);
    EXPECT_EQ(TextOf(Get(L"FileName")), L"");
    EXPECT_EQ(NumberOf(Get(L"Language")), 0);
    EXPECT_FALSE(FirstRootNode(classView_));
    EXPECT_FALSE(FirstRootNode(fileView_));

    // The saved project loads again with the same files.
    LoadSample();
    Variant count;
    ASSERT_EQ(Files().Get(L"Count", count), S_OK);
    EXPECT_EQ(NumberOf(count), 3);

    Call(L"NewProject", {Variant(Path("MyApp.Test.vkp")), Variant(0), Variant(5)});
    // The project name ends at the first dot and is recased: "MyApp.Test.vkp" becomes "MyApp" and
    // then "Myapp".
    EXPECT_EQ(TextOf(Call(L"GetProjectName")), L"Myapp");
    EXPECT_EQ(NumberOf(Get(L"ID")), 5);
    ASSERT_EQ(Files().Get(L"Count", count), S_OK);
    EXPECT_EQ(NumberOf(count), 0);
    // NewProject only takes the path; no file is on the disk yet.
    EXPECT_EQ(GetFileAttributesW(Path("MyApp.Test.vkp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TreeViewTest, ViewsRaiseTheControlsEvents)
{
    ActivateControl();
    LoadSample();
    ASSERT_EQ(control_.Put(L"AutoToolTip", Variant(true)), S_OK);
    HTREEITEM shape = ExpandedClassNode("CShape");
    HTREEITEM draw = ChildNamed(classView_, shape, "Draw");
    RECT rect = {};
    *reinterpret_cast<HTREEITEM*>(&rect) = draw;
    // The message reads the item handle from the first bytes of the rectangle and then overwrites
    // them with the result, so the handle is stored right before the call. TRUE asks for the
    // text's rectangle alone, which puts the point used below on the label.
    ASSERT_TRUE(SendMessageW(classView_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
    site_->events.clear();
    // A sent message runs through ViewProcedure before the call returns, so the events are
    // complete here without a message loop.
    SendMessageW(classView_, WM_MOUSEMOVE, 0, MAKELPARAM(rect.left + 2, rect.top + 2));
    ASSERT_EQ(site_->events.size(), 2u);
    EXPECT_EQ(site_->events[0].name, L"ToolTipChanged");
    EXPECT_EQ(site_->events[0].arguments, (std::vector<std::wstring>{L"Draw(int color)"}));
    EXPECT_EQ(site_->events[1].name, L"MouseMove");
    // Arguments are recorded in declared order: button, shift, x, y. Index 2 is therefore x, which
    // RaiseMouseEvent lays out at index 1 of its reversed array.
    EXPECT_EQ(site_->events[1].arguments[2], std::to_wstring(rect.left + 2));

    site_->events.clear();
    // The file view is hidden under style 0 but is subclassed as well, so its keys are raised too.
    // VK_F5 is 0x74, hence "116"; the "0" needs all modifier keys to be up.
    SendMessageW(fileView_, WM_KEYDOWN, VK_F5, 0);
    ASSERT_FALSE(site_->events.empty());
    EXPECT_EQ(site_->events[0].name, L"KeyDown");
    EXPECT_EQ(site_->events[0].arguments, (std::vector<std::wstring>{L"116", L"0"}));
}

// A click as the mouse makes it: the press and the release posted, then
// the view's messages handled.
std::vector<std::wstring> EventsOfAClick(RecordingSite& site, HWND view, POINT at)
{
    site.events.clear();
    // Both messages must be in the queue before the press is dispatched, because the view looks
    // for the release there while it handles the press.
    PostMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&message);
    std::vector<std::wstring> names;
    for (const RecordedEvent& event : site.events) {
        // Windows may add mouse moves of its own, depending on where the real pointer rests, so
        // these two events are left out of the comparison.
        if (event.name != L"MouseMove" && event.name != L"ToolTipChanged")
            names.push_back(event.name);
    }
    return names;
}

TEST_F(TreeViewTest, AClickOnAnItemEndsWithMouseUpThoughTheViewTakesItsRelease)
{
    ActivateControl();
    LoadSample();
    ASSERT_EQ(control_.Put(L"ViewStyle", Variant(1L)), S_OK);
    RECT rect = {};
    *reinterpret_cast<HTREEITEM*>(&rect) = TreeView_GetRoot(fileView_);
    ASSERT_TRUE(SendMessageW(fileView_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
    // Posted messages leave the key state alone, so the button reads as up. On an item the release
    // is gone from the queue as well, and RaiseReleaseTakenByTheView supplies MouseUp and Click.
    const std::vector<std::wstring> click = {L"MouseDown", L"MouseUp", L"Click"};
    // The view watches for a drag from an item and takes the release.
    EXPECT_EQ(EventsOfAClick(*site_.Get(), fileView_, {rect.left + 2, rect.top + 2}), click);
    // Away from the items the release reaches the view itself: raised once.
    RECT client = {};
    GetClientRect(fileView_, &client);
    // Here the release is still queued when the press returns, so the control adds none and the
    // dispatched message raises it. Comparing the whole list would show a second MouseUp or Click.
    // The tree must be small enough to leave this corner empty.
    EXPECT_EQ(EventsOfAClick(*site_.Get(), fileView_, {client.right - 2, client.bottom - 2}), click);
}

} // namespace
} // namespace codescan::control::testing
