// The road of a designed form, tried as a new user tries it in the real IDE
// with the C++ builder: a form program from the project wizard; its main
// form opened in the designer; controls and shapes placed with the palette's
// tools and the form's properties typed into the property window, all by
// messages to the real windows; a second form added from the gallery; the
// button's Click handler made by the event wizard's message box code, with a
// line typed into it that opens the second form; the editor's Dirty handler
// with a typed line that sets the caption; the form's WM_PAINT; the tab
// order set top to bottom in the builder's tab order window; the project
// saved, built with MinGW through the tool bridge and run; the running main
// form then looked at from outside: its caption, the frame and buttons its
// border properties asked for, its control windows, Tab following the
// applied order, a click on the button showing the message box and then the
// second form, a key in the editor reaching its handler. At last the Click
// handler is removed and the project still builds and runs. Then the road of
// a designed menu: menus pasted into the project's resource script, whose
// symbol header the user adds to the project; a menu of the script chosen as
// the form's "Menu" builds the designer's menu bar; a click on an item of the
// bar inserts the item's command handler, OnCommand with its dispatch block
// and the item's line in it, a second click only goes to the handler; a line
// typed into the handler shows, in the built program, when the program's
// menu sends the item's command. Last the road of a wrapper: the editor
// control, placed with the builder's AutoAX option on, is offered its
// wrapper class; the wrapper made, the saved form class creates the control
// through it, and the built program reaches the control through the wrapper.
#include "FormDesignerFixture.h"
#include "FileText.h"
#include "NewFormProgramByMessages.h"
#include "RunningProgram.h"

#include "DesignSurface.h"
#include "clsForms.h"
#include "frmDocForm.h"
#include "frmMenuPopup.h"
#include "frmPropertiesEx.h"
#include "ProjectModel.h"
#include "ProjectWizardByMessages.h"
#include "clsDocuments.h"
#include "clsEnumActiveX.h"
#include "frmDocument.h"

#include "clsToolbox.h"
#include "frmDraw.h"

#include "DialogResponder.h"
#include "PumpUntil.h"
#include "SceneHold.h"
#include "Settings.h"
#include "TimerAct.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

namespace velkast::shell::testing {
namespace {

using documents::DesignSurface;
using documents::PropertySet;

constexpr wchar_t kProject[] = L"road";
constexpr wchar_t kCaption[] = L"Road";
constexpr wchar_t kDesignedCaption[] = L"Hello road";
constexpr wchar_t kEditorProgID[] = L"HILITOR.HilitorCtrl.1";
constexpr int kRun = 4;
// The line the user types into the button's handler.
constexpr wchar_t kOpenHello[] =
    L"frmHello* hello = new frmHello; if (hello->CreateFromForm(NULL, \"FRMHELLO\")) ShowWindow(hello->m_hWnd, SW_SHOW);";
constexpr wchar_t kShowEdited[] = L"SetWindowTextA(m_hWnd, \"Edited\");";
// File > Open file of the menu fixture: its place in the designer's bar, its
// command (ID_FILE_OPEN), its handler, and the line the user types into it.
constexpr long kFileMenu = 1, kOpenFile = 2;
constexpr WORD kOpenFileCommand = 40001;
constexpr wchar_t kOpenFileHandler[] = L"When_FileOpen_fileClick";
constexpr wchar_t kShowOpened[] = L"SetWindowTextA(m_hWnd, \"Opened\");";
// The line typed into the editor's Dirty handler: it asks the editor through
// its wrapper class.
constexpr wchar_t kAskThroughWrapper[] =
    L"SetWindowTextA(m_hWnd, Hilitor.GetDirty() ? \"Dirty through the wrapper\" : \"Clean\");";
// The event wizard's entry for a handler without wizard code.
constexpr wchar_t kNoCode[] = L"Don't create any code";

// The palette's buttons: the pointer first, then the built-in tools in
// their order, then the saved ActiveX tools.
enum Tool : long { kRectangle = 4, kPolyLine = 6, kLabel = 8, kTextBox = 9, kButton = 11, kCheckBox = 12, kEditor = 19 };

// One control or shape placed on the main form: the tool and the rubber
// band drawn with it on the surface.
struct Placement {
    Tool tool;
    const wchar_t* className;
    POINT from, to;
};

// Placed bottom up, so that the tab order set top to bottom differs from
// the order of creation.
constexpr Placement kPlacements[] = {
    {kEditor, kEditorProgID, {20, 330}, {260, 400}},
    {kCheckBox, L"Control!CheckBox", {130, 292}, {260, 312}},
    {kButton, L"Control!Button", {20, 290}, {110, 318}},
    {kTextBox, L"Control!TextBox", {130, 250}, {260, 274}},
    {kLabel, L"Control!Label", {20, 252}, {120, 272}},
    {kRectangle, L"Shape!Rect", {280, 250}, {360, 290}},
    {kPolyLine, L"Shape!Poly", {280, 310}, {360, 390}},
};

// The controls in the tab order from top to bottom, as the palette named
// them.
constexpr const wchar_t* kTopToBottom[] = {L"lblGreeting", L"TextBox", L"Label", L"Button", L"CheckBox", L"Hilitor"};

// A control window of the running main form: its id and window class.
// Controls are numbered in the form's order, the greeting first; labels are
// drawn by the form and have no window.
struct ControlWindow {
    int id;
    const wchar_t* className;
};

constexpr ControlWindow kControlWindows[] = {{3, L"Button"}, {4, L"Button"}, {5, L"Edit"}};

class FormRoadInIde : public FormDesignerTest {
protected:
    void SetUp() override
    {
        // The editor control is a tool the user added to the palette.
        forms::SaveSetting(L"VelkastAddInTests", L"Toolbox", L"ButtonsCount", L"19");
        forms::SaveSetting(L"VelkastAddInTests", L"Toolbox", L"Button19_Tag", kEditorProgID);
        forms::SaveSetting(L"VelkastAddInTests", L"Toolbox", L"Button19_Tooltip", L"Code editor");
        forms::SaveSetting(L"VelkastAddInTests", L"Toolbox", L"Button19_Picture",
                           std::wstring(HILITOR_OCX) + L", 1");
        SetCursorPos(0, 0);
        FormDesignerTest::SetUp();
    }

    void TearDown() override
    {
        FormDesignerTest::TearDown();
        forms::DeleteSetting(L"VelkastAddInTests", L"Toolbox");
    }

    // Project > Form: the new-form dialog answered with the gallery's first
    // form and the class name once it shows.
    void AddNewForm(const std::wstring& className)
    {
        const velkast::testing::TimerAct answer([className] {
            HWND dialog = FindWindowW(nullptr, L"Add new form...");
            if (!dialog || !IsWindowVisible(dialog))
                return false;
            ListView_SetItemState(FindWindowExW(dialog, nullptr, WC_LISTVIEWW, nullptr), 0,
                                  LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            SendMessageW(FindWindowExW(dialog, nullptr, L"Edit", nullptr), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(className.c_str()));
            PostMessageW(FindWindowExW(dialog, nullptr, L"Button", L"OK"), BM_CLICK, 0, 0);
            return true;
        });
        main.mnuProject.Click();
        main.mnuProjForm.Click();
    }

    // The kind the project's file list gives that file; 0 when not listed.
    static short ProjectFileKind(const fs::path& file)
    {
        const com::Variant found =
            shell::CallMember(shell::ObjectOf(documents::ProjectFiles()), L"FindFile", {com::Variant(file.wstring())});
        IDispatch* entry = shell::ObjectOf(found);
        return entry ? static_cast<short>(std::stoi(shell::TextOf(shell::GetMember(entry, L"FileType")))) : 0;
    }

    static std::string ReadText(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The selected object's event in the property window's Events tab: its
    // "..." button opens the event wizard, answered with that code entry.
    void HandleEventWithCode(const std::wstring& event, const std::wstring& codeEntry)
    {
        properties.tTab.SetSelectedItem(2);
        ASSERT_TRUE(ClickRow(event)) << com::AnsiFromWide(event);
        ASSERT_TRUE(properties.cmdSelect.Visible());
        bool answered = false;
        const velkast::testing::TimerAct answer([codeEntry, &answered] {
            HWND wizard = ShownEventWizard();
            if (!wizard)
                return false;
            answered = AnswerEventWizard(wizard, codeEntry);
            return true;
        });
        SendMessageW(properties.cmdSelect.hWnd(), BM_CLICK, 0, 0);
        forms::DoEvents();
        EXPECT_TRUE(answered) << com::AnsiFromWide(codeEntry);
        properties.tTab.SetSelectedItem(1);
    }

    static HWND ShownEventWizard()
    {
        HWND wizard = FindWindowW(nullptr, L"Event Wizard");
        return wizard && IsWindowVisible(wizard) ? wizard : nullptr;
    }

    // Chooses that code entry in the event wizard and presses OK; Cancel,
    // and false, when the wizard does not offer the entry.
    static bool AnswerEventWizard(HWND wizard, const std::wstring& codeEntry)
    {
        HWND entries = cbuilder::testing::FindShownChild(wizard, WC_LISTVIEWW, [](HWND) { return true; });
        LVFINDINFOW find{LVFI_STRING, codeEntry.c_str()};
        const int entry = entries ? ListView_FindItem(entries, -1, &find) : -1;
        if (entry >= 0)
            ListView_SetItemState(entries, entry, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        cbuilder::testing::PressWizardButton(wizard, entry >= 0 ? L"OK" : L"Cancel");
        return entry >= 0;
    }

    // Types a new line after the line that lies that many lines below the
    // first line of the code window's text holding the mark, as the user
    // types it there, once the window has moved its caret to the handler.
    static void TypeLineAfter(documents::frmDocument& code, const std::wstring& mark, long linesBelow,
                              const std::wstring& line)
    {
        ASSERT_TRUE(velkast::testing::PumpUntil([&code] { return !code.cmdFocus.Enabled(); }));
        IDispatch* editor = code.tBox.Dispatch();
        const long count = std::stol(shell::TextOf(shell::CallMember(editor, L"GetLineCount")));
        long found = 0;
        for (long number = 1; number <= count && !found; ++number) {
            const std::wstring text = shell::TextOf(shell::GetMember(editor, L"Line", {com::Variant(number)}));
            if (text.find(mark) != std::wstring::npos)
                found = number;
        }
        ASSERT_NE(found, 0) << com::AnsiFromWide(mark);
        found += linesBelow;
        const long length =
            static_cast<long>(shell::TextOf(shell::GetMember(editor, L"Line", {com::Variant(found)})).size());
        const com::Variant end(length + 1);
        shell::CallMember(editor, L"SetSelection",
                          {com::Variant(found), end, com::Variant(found), end, com::Variant(true)});
        const HWND window = code.tBox.Window();
        for (wchar_t c : L"\r" + line)
            SendMessageW(window, WM_CHAR, c, 1);
        forms::DoEvents();
        EXPECT_NE(shell::TextOf(shell::GetMember(editor, L"Line", {com::Variant(found + 1)})).find(line),
                  std::wstring::npos);
    }

    // Clicks a toolbar's real button at that position, as the toolbar
    // reports a click.
    static void ClickToolbarButton(HWND toolbar, long position)
    {
        TBBUTTON tool{};
        SendMessageW(toolbar, TB_GETBUTTON, static_cast<WPARAM>(position - 1), reinterpret_cast<LPARAM>(&tool));
        SendMessageW(GetParent(toolbar), WM_COMMAND, MAKEWPARAM(tool.idCommand, BN_CLICKED),
                     reinterpret_cast<LPARAM>(toolbar));
    }

    void ClickTool(long position) { ClickToolbarButton(workspace.Toolbar.hWnd(), position); }

    // The builder's item of the Tools menu, clicked with the menu dropped
    // down first; false when the menu has no such item.
    bool ClickToolsItem(const std::wstring& caption)
    {
        main.mnuToolsMenu.Click();
        for (int index = main.mnuTools.LBound(); index <= main.mnuTools.UBound(); ++index) {
            if (main.mnuTools.Exists(index) && main.mnuTools(index).Caption() == caption) {
                main.mnuTools(index).Click();
                return true;
            }
        }
        return false;
    }

    // The tab order window's buttons "List controls in top to bottom order"
    // and "Apply", pressed once it shows; Apply closes it.
    void SetTabOrderTopToBottom()
    {
        constexpr long kTopToBottom = 3, kApply = 6;
        const velkast::testing::TimerAct answer([] {
            HWND window = FindWindowW(nullptr, L"Tab order");
            HWND toolbar = window ? FindWindowExW(window, nullptr, TOOLBARCLASSNAMEW, nullptr) : nullptr;
            if (!toolbar || !IsWindowVisible(window))
                return false;
            ClickToolbarButton(toolbar, kTopToBottom);
            ClickToolbarButton(toolbar, kApply);
            return true;
        });
        ASSERT_TRUE(ClickToolsItem(L"&Tab order"));
    }

    // A whole left-button drag queued to the surface, which tracks the
    // mouse in a loop of its own once pressed.
    static void Drag(HWND window, POINT from, POINT to)
    {
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        forms::DoEvents();
    }

    // The menus of the menu fixture pasted into the project's resource
    // script, which includes the fixture's symbol header copied beside it;
    // the header then joins the project as the user adds a declaration file
    // (Project > Add File), so that the precompiled header includes it.
    void AddFixtureMenus(const fs::path& location)
    {
        const fs::path fixture = fs::path(DESIGNER_TEST_DATA) / L"menus";
        const std::string script = FileText(fixture / L"resource.rc");
        const size_t menus = script.find("IDR_MAIN MENU");
        const size_t loose = script.find("IDR_LOOSE MENU");
        ASSERT_NE(menus, std::string::npos);
        // The menus go in the script's menu block.
        std::string projectScript = FileText(location / L"resource.rc");
        const size_t block = projectScript.find("//[[ Menu\r\n");
        ASSERT_NE(block, std::string::npos);
        projectScript.insert(block + 11, script.substr(menus, loose - menus));
        std::ofstream(location / L"resource.rc", std::ios::binary) << "#include \"resource.h\"\r\n" << projectScript;
        const fs::path symbols = location / L"resource.h";
        fs::copy_file(fixture / L"resource.h", symbols);
        {
            const velkast::testing::DialogResponder addFile(symbols.wstring());
            main.mnuProject.Click();
            main.mnuProjAddFileDef.Click();
        }
        EXPECT_EQ(ProjectFileKind(symbols), 2);
        EXPECT_NE(FileText(location / L"stdafx.h").find("#include \"resource.h\"\r\n"), std::string::npos);
    }

    // Clicks an item of a popup of the designer's menu bar as the mouse
    // does: pressed on the bar's item and moved there, which opens its popup,
    // then moved on to the popup's item and released there.
    static void ClickMenuItem(documents::MenuCtrl& bar, long barItem, long popupItem)
    {
        RedrawWindow(bar.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const documents::clsMenuItem* opener = bar.Items().FindItem(barItem);
        const documents::clsMenuItem* item = bar.Items().FindItem(popupItem);
        ASSERT_TRUE(opener && item);
        const POINT onBar{opener->xStart + 5, bar.TextHeight() / 2};
        PostMessageW(bar.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onBar.x, onBar.y));
        PostMessageW(bar.hWnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(onBar.x, onBar.y));
        forms::DoEvents();
        ASSERT_EQ(bar.PopupCount(), 1);
        // The bar holds the mouse: a point of the popup reaches it in the
        // bar's own coordinates.
        POINT onItem{20, item->yStart + bar.TextHeight() / 2};
        ClientToScreen(bar.Popup(1).hWnd(), &onItem);
        ScreenToClient(bar.hWnd(), &onItem);
        PostMessageW(bar.hWnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(onItem.x, onItem.y));
        forms::DoEvents();
        velkast::testing::HoldSceneOnScreen();
        PostMessageW(bar.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(onItem.x, onItem.y));
        forms::DoEvents();
        EXPECT_EQ(bar.PopupCount(), 0);
    }

    // The text of the code window's line that holds the caret.
    static std::wstring CaretLine(documents::frmDocument& code)
    {
        const documents::EditorControl editor = code.Editor();
        return editor.Line(editor.GetSelectionRange().startLine);
    }

    static size_t CountOf(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

};

TEST_F(FormRoadInIde, ANewFormProgramDesignedByTheUserBuildsAndRuns)
{
    const fs::path location = NewFormProgram(kProject, kCaption);
    ASSERT_TRUE(fs::exists(location / L"frmMain.form"));

    // A second form, which the main form's button opens.
    AddNewForm(L"frmHello");
    EXPECT_EQ(ReadText(location / L"frmHello.dtx"), std::string(4, '\0'));
    EXPECT_NE(ReadText(location / L"frmHello.form").find("(Name) = frmHello\r\n"), std::string::npos);
    EXPECT_NE(ReadText(location / L"frmHello.h").find("class frmHello"), std::string::npos);
    for (auto [file, kind] : {std::pair{L"frmHello.form", 3}, std::pair{L"frmHello.cpp", 1}, std::pair{L"frmHello.h", 2}})
        EXPECT_EQ(ProjectFileKind(location / file), kind) << com::AnsiFromWide(file);
    EXPECT_NE(ReadText(location / L"stdafx.h").find("frmHello.h"), std::string::npos);
    const std::string resources = ReadText(location / L"resource.rc");
    EXPECT_NE(resources.find("FRMHELLO\tFORM PRELOAD DISCARDABLE \t\"frmHello.form\""), std::string::npos) << resources;
    EXPECT_NE(resources.find("FRMHELLO\tFORMDATA PRELOAD DISCARDABLE \t\"frmHello.dtx\""), std::string::npos);
    EXPECT_NE(ReadText(location / L"MingwMakefile").find("frmHello"), std::string::npos);
    documents::frmDocForm& form = OpenMainForm(location);
    const DesignSurface surface(form.fc.Dispatch());
    HWND surfaceWindow = form.fc.Window();

    // The form first: its caption, room below the greeting, a dialog frame
    // without the minimize button.
    Click(surfaceWindow, {390, 5});
    WaitForRebuild();
    ASSERT_TRUE(properties.GetSelectedProps(form.fc.Dispatch()));
    ASSERT_TRUE(PropertySet(properties.GetSelectedProps(form.fc.Dispatch())).IsForm());
    TypeValue(L"Caption", kDesignedCaption);
    TypeValue(L"(Height)", L"440");
    ChooseValue(L"BorderStyle", L"FixedDialog");
    ChooseValue(L"MinButton", L"0 - False");
    const PropertySet formSet = surface.Properties();
    EXPECT_EQ(formSet.GetPropertyValue(L"Caption"), kDesignedCaption);
    EXPECT_EQ(formSet.GetPropertyValue(L"BorderStyle"), L"FixedDialog");
    EXPECT_EQ(formSet.GetPropertyValue(L"MinButton"), L"0 - False");

    // Then each control with its tool; the pointer comes back after each.
    for (const Placement& placement : kPlacements) {
        const long before = surface.ControlCount();
        ClickTool(placement.tool);
        ASSERT_EQ(palette.GetCLSID(), placement.className);
        Drag(surfaceWindow, placement.from, placement.to);
        ASSERT_EQ(surface.ControlCount(), before + 1) << com::AnsiFromWide(placement.className);
        EXPECT_EQ(surface.Control(before).GetClass(), placement.className);
        EXPECT_EQ(palette.PressedButton(), 1);
    }
    // The new label, though the greeting came first, has the properties of a
    // new control: the built program shows it.
    const PropertySet label(shell::ObjectOf(shell::CallMember(surface.Controls().Get(), L"Item", {com::Variant(L"Label")})));
    EXPECT_EQ(label.GetPropertyValue(L"Visible"), L"-1 - True");

    SetTabOrderTopToBottom();
    velkast::testing::HoldSceneOnScreen();
    for (size_t position = 0; position < std::size(kTopToBottom); ++position) {
        const PropertySet control(shell::ObjectOf(
            shell::CallMember(surface.Controls().Get(), L"Item", {com::Variant(std::wstring(kTopToBottom[position]))})));
        EXPECT_EQ(control.GetPropertyValue(L"TabIndex"), std::to_wstring(position)) << com::AnsiFromWide(kTopToBottom[position]);
    }

    // The button's Click: the wizard's message box, then a typed line that
    // opens the second form.
    Click(surfaceWindow, {65, 304});
    WaitForRebuild();
    ASSERT_EQ(PropertySet(properties.GetSelectedProps(form.fc.Dispatch())).GetPropertyValue(L"(Name)"), L"Button");
    HandleEventWithCode(L"Click", L"Message box");
    documents::frmDocument* code = documents::Documents().FindDocument((location / L"CroadForm.cpp").wstring());
    ASSERT_NE(code, nullptr) << "the handler's code window did not open";
    TypeLineAfter(*code, L"Hello from Velkast!", 0, kOpenHello);
    // The builder inserts the next handler only into saved sources.
    main.mnuFileSaveAll.Click();

    // The editor's Dirty event, with a typed line that shows in the caption.
    Click(surfaceWindow, {140, 365});
    WaitForRebuild();
    ASSERT_EQ(PropertySet(properties.GetSelectedProps(form.fc.Dispatch())).GetPropertyValue(L"(Name)"), L"Hilitor");
    HandleEventWithCode(L"Dirty", L"Message box");
    TypeLineAfter(*code, L"::When_HilitorDirty(", 3, kShowEdited);
    main.mnuFileSaveAll.Click();

    // The form's WM_PAINT overrides the class library's member.
    Click(surfaceWindow, {390, 5});
    WaitForRebuild();
    HandleEventWithCode(L"WM_PAINT", kNoCode);
    EXPECT_NE(ReadText(location / L"CroadForm.h").find("OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);"),
              std::string::npos)
        << ReadText(location / L"CroadForm.h");

    {
        // The wizard's form names its class: saving asks nothing.
        velkast::testing::DialogResponder responder(L"", IDNO);
        main.mnuFileSaveAll.Click();
        EXPECT_TRUE(responder.Boxes().empty()) << com::AnsiFromWide(responder.Boxes()[0].text);
    }
    EXPECT_FALSE(surface.Dirty());

    // Run builds the project first, then starts it.
    ClickProjectItem(kRun);
    ASSERT_TRUE(WaitUntil([&] { return WindowCaptioned(kDesignedCaption) != nullptr; }, kBuildTime)) << BuildText();
    HWND program = WindowCaptioned(kDesignedCaption);
    const LONG_PTR style = GetWindowLongPtrW(program, GWL_STYLE);
    EXPECT_TRUE(style & WS_DLGFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(GetWindowLongPtrW(program, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    for (const ControlWindow& control : kControlWindows) {
        HWND window = GetDlgItem(program, control.id);
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        EXPECT_EQ(std::wstring(className), control.className) << control.id;
    }
    velkast::testing::HoldSceneOnScreen();
    // Tab, pressed in the text box, goes to the button, then to the check box.
    const auto focused = [program] {
        GUITHREADINFO info{sizeof(info)};
        return GetGUIThreadInfo(GetWindowThreadProcessId(program, nullptr), &info) ? info.hwndFocus : nullptr;
    };
    for (const auto& [from, to] : {std::pair{5, 4}, std::pair{4, 3}}) {
        PostMessageW(GetDlgItem(program, from), WM_KEYDOWN, VK_TAB, 1);
        PostMessageW(GetDlgItem(program, from), WM_KEYUP, VK_TAB, 0xC0000001);
        EXPECT_TRUE(WaitUntil([&] { return focused() == GetDlgItem(program, to); }, std::chrono::seconds(20)))
            << from << " to " << to;
    }
    // A click on the button: the handler's message box, answered, then the
    // second form.
    PostMessageW(GetDlgItem(program, 4), BM_CLICK, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = FindWindowW(L"#32770", L"Message")) != nullptr; }, std::chrono::seconds(30)));
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(WaitUntil([&] { return WindowCaptioned(L"frmHello") != nullptr; }, std::chrono::seconds(30)));
    PostMessageW(WindowCaptioned(L"frmHello"), WM_CLOSE, 0, 0);

    // A key typed into the editor makes it dirty: its handler shows the
    // message box, then sets the caption.
    HWND editor = GetDlgItem(program, 2);
    while (HWND inner = editor ? GetWindow(editor, GW_CHILD) : nullptr)
        editor = inner;
    ASSERT_NE(editor, nullptr);
    PostMessageW(editor, WM_CHAR, L'x', 1);
    ASSERT_TRUE(WaitUntil([&] { return (box = FindWindowW(L"#32770", L"Message")) != nullptr; }, std::chrono::seconds(30)));
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(WaitUntil([&] { return WindowCaptioned(L"Edited") == program; }, std::chrono::seconds(30)));
    PostMessageW(program, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(program); }, std::chrono::seconds(60)));

    // The Click handler removed in the property window: the project, saved,
    // still builds and runs.
    Click(surfaceWindow, {65, 304});
    WaitForRebuild();
    properties.tTab.SetSelectedItem(2);
    ASSERT_TRUE(ClickRow(L"Click"));
    {
        velkast::testing::DialogResponder answers(L"", IDYES);
        SendMessageW(properties.cmdDelete.hWnd(), BM_CLICK, 0, 0);
        forms::DoEvents();
        main.mnuFileSaveAll.Click();
    }
    properties.tTab.SetSelectedItem(1);
    EXPECT_EQ(ReadText(location / L"CroadForm.h").find("When_ButtonClick"), std::string::npos);
    ClickProjectItem(kRun);
    ASSERT_TRUE(WaitUntil([&] { return WindowCaptioned(kDesignedCaption) != nullptr; }, kBuildTime)) << BuildText();
    PostMessageW(WindowCaptioned(kDesignedCaption), WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return WindowCaptioned(kDesignedCaption) == nullptr; }, std::chrono::seconds(60)));
}

// One item of the designer's menu bar: its caption, its flags, and the
// captions of its children.
struct BarItem {
    const wchar_t* text;
    bool checked, grayed;
    std::vector<std::wstring> children;
};

std::vector<std::wstring> CaptionsOf(const documents::clsMenu& menu)
{
    std::vector<std::wstring> captions;
    for (const auto& item : menu.SubItems)
        captions.push_back(item->Text);
    return captions;
}

TEST_F(FormRoadInIde, AMenuOfTheResourcesBuildsTheDesignersMenuBarWhoseItemsGetTheirCommandHandlers)
{
    const fs::path location = NewFormProgram(kProject, kCaption);
    // The wizard opened the main form; opened again, it reads the resources
    // with the menus.
    AddFixtureMenus(location);
    ASSERT_TRUE(documents::FormWindows().UnloadAll());
    documents::frmDocForm& form = OpenMainForm(location);

    // The form's "Menu" lists the script's menus; choosing one builds the bar.
    Click(form.fc.Window(), {390, 5});
    WaitForRebuild();
    ChooseValue(L"Menu", L"128 - IDR_MAIN");
    EXPECT_EQ(form.menuCtrl.menuID, L"128 - IDR_MAIN");
    documents::clsMenu& bar = form.menuCtrl.Items();
    EXPECT_EQ(CaptionsOf(bar), (std::vector<std::wstring>{L"&File", L"&Help"}));
    ASSERT_TRUE(bar.FindItem(1) && bar.FindItem(1)->HasSubMenu());
    EXPECT_EQ(CaptionsOf(*bar.FindItem(1)->SubMenu),
              (std::vector<std::wstring>{L"&Open file", L"&Remember", L"-", L"E&xit"}));
    ASSERT_TRUE(bar.FindItem(6) && bar.FindItem(6)->HasSubMenu());
    EXPECT_EQ(CaptionsOf(*bar.FindItem(6)->SubMenu), std::vector<std::wstring>{L"&About"});
    for (const auto& [id, checked, grayed] : {std::tuple{2L, false, false}, {3L, true, false}, {5L, false, true}}) {
        ASSERT_NE(bar.FindItem(id), nullptr) << id;
        EXPECT_EQ(bar.FindItem(id)->Checked, checked) << id;
        EXPECT_EQ(bar.FindItem(id)->Grayed, grayed) << id;
    }
    EXPECT_GT(form.menuCtrl.MenuHeight(), 0);

    const fs::path header = location / L"CroadForm.h";
    const fs::path implementation = location / L"CroadForm.cpp";
    const std::wstring handlerStart = std::wstring(L"::") + kOpenFileHandler + L"(";
    documents::frmDocument* code = nullptr;
    {
        // Each event wizard that shows is answered once, without code.
        std::vector<HWND> wizards;
        const velkast::testing::TimerAct answer([&wizards] {
            HWND wizard = ShownEventWizard();
            if (wizard && std::find(wizards.begin(), wizards.end(), wizard) == wizards.end()) {
                AnswerEventWizard(wizard, kNoCode);
                wizards.push_back(wizard);
            }
            return false;
        });

        // File > Open file clicked in the designer: the class has no
        // OnCommand, so the wizard is asked for the item's handler, then for
        // OnCommand; the caret ends at the item's handler.
        ClickMenuItem(form.menuCtrl, kFileMenu, kOpenFile);
        EXPECT_EQ(wizards.size(), 2u);
        code = documents::Documents().FindDocument(implementation.wstring());
        ASSERT_NE(code, nullptr) << "the handler's code window did not open";
        ASSERT_TRUE(velkast::testing::PumpUntil([code] { return !code->cmdFocus.Enabled(); }));
        EXPECT_NE(CaretLine(*code).find(handlerStart), std::wstring::npos) << com::AnsiFromWide(CaretLine(*code));
        main.mnuFileSaveAll.Click();
        const std::string declarations = ReadText(header);
        EXPECT_NE(declarations.find("void __cdecl When_FileOpen_fileClick();"), std::string::npos) << declarations;
        EXPECT_NE(declarations.find("virtual void OnCommand(int wNotifyCode, int wID, HWND hWndControl);"),
                  std::string::npos)
            << declarations;
        const std::string definitions = ReadText(implementation);
        EXPECT_NE(definitions.find("\tPROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)\r\n"
                                   "\t\tWHEN_COMMAND(ID_FILE_OPEN,When_FileOpen_fileClick)\r\n"
                                   "\tEND_PROCESS_MENU_CMD()\r\n"),
                  std::string::npos)
            << definitions;

        // A second click, the caret elsewhere: no wizard, nothing inserted,
        // the caret back at the handler.
        code->Editor().SetSelection(1, 1, 1, 1, true);
        ClickMenuItem(form.menuCtrl, kFileMenu, kOpenFile);
        EXPECT_EQ(wizards.size(), 2u);
        ASSERT_TRUE(velkast::testing::PumpUntil([code] { return !code->cmdFocus.Enabled(); }));
        EXPECT_FALSE(code->Editor().Dirty());
        EXPECT_NE(CaretLine(*code).find(handlerStart), std::wstring::npos) << com::AnsiFromWide(CaretLine(*code));
    }
    main.mnuFileSaveAll.Click();
    EXPECT_EQ(CountOf(ReadText(header), "OnCommand("), 1u);
    EXPECT_EQ(CountOf(ReadText(header), "When_FileOpen_fileClick("), 1u);
    EXPECT_EQ(CountOf(ReadText(implementation), "WHEN_COMMAND("), 1u);
    EXPECT_EQ(CountOf(ReadText(implementation), "\tPROCESS_MENU_CMD("), 1u);

    // A line typed into the handler; the program built and run shows the
    // menu, and its Open file command reaches the handler.
    TypeLineAfter(*code, handlerStart, 1, kShowOpened);
    main.mnuFileSaveAll.Click();
    ClickProjectItem(kRun);
    const auto started = [] { return ProgramWindowCaptioned(kCaption); };
    ASSERT_TRUE(WaitUntil([&] { return started() != nullptr; }, kBuildTime)) << BuildText();
    HWND program = started();
    ASSERT_NE(GetMenu(program), nullptr);
    velkast::testing::HoldSceneOnScreen();
    // The command the menu sends for Open file.
    PostMessageW(program, WM_COMMAND, MAKEWPARAM(kOpenFileCommand, 0), 0);
    EXPECT_TRUE(WaitUntil([&] { return WindowCaptioned(L"Opened") == program; }, std::chrono::seconds(30)));
    velkast::testing::HoldSceneOnScreen();
    PostMessageW(program, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(program); }, std::chrono::seconds(60)));
}

// Presses the button of that caption in the shown window of that caption;
// false while no such window shows.
bool PressInWindow(const wchar_t* window, const wchar_t* button)
{
    HWND shown = FindWindowW(nullptr, window);
    if (!shown || !IsWindowVisible(shown))
        return false;
    HWND pressed = cbuilder::testing::FindShownChild(shown, L"Button", [button](HWND child) {
        wchar_t text[64] = {};
        GetWindowTextW(child, text, 64);
        return std::wstring(text) == button;
    });
    if (!pressed)
        return false;
    PostMessageW(pressed, BM_CLICK, 0, 0);
    return true;
}

TEST_F(FormRoadInIde, ThePlacedEditorIsOfferedItsWrapperWhichTheFormAndTheBuiltProgramUse)
{
    // The IDE's start-up walks the installed controls; the catalogue is
    // where the builder finds the placed control's server. The wrapper is
    // written by the type library importer, registered as its setup does.
    documents::EnumerateActiveX();
    ASSERT_EQ(velkast::testing::RegisterServer(LIBSIFT_DLL), 0);
    const struct ImporterRegistration {
        ~ImporterRegistration() { velkast::testing::UnregisterServer(LIBSIFT_DLL); }
    } importerRegistered;
    const fs::path location = NewFormProgram(kProject, kCaption);
    documents::frmDocForm& form = OpenMainForm(location);
    const DesignSurface surface(form.fc.Dispatch());
    HWND surfaceWindow = form.fc.Window();
    // Room for the editor below the greeting.
    Click(surfaceWindow, {390, 5});
    TypeValue(L"(Height)", L"440");

    // The editor placed with its tool: the offer answered "Yes, create", the
    // interfaces' choice taken as offered.
    std::vector<std::wstring> answered;
    {
        const velkast::testing::TimerAct answer([&answered] {
            if (PressInWindow(L"Insert ActiveX Control Wrapper Class", L"Yes, create"))
                answered.push_back(L"offer");
            else if (PressInWindow(L"Interfaces to insert", L"OK"))
                answered.push_back(L"interfaces");
            return false;
        });
        ClickTool(kEditor);
        Drag(surfaceWindow, {20, 330}, {260, 400});
        ASSERT_EQ(surface.ControlCount(), 2);
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(location / L"HilitorCtrl.h"); }, std::chrono::seconds(60)));
        forms::DoEvents();
    }
    EXPECT_EQ(answered, (std::vector<std::wstring>{L"offer", L"interfaces"}));
    EXPECT_EQ(ProjectFileKind(location / L"HilitorCtrl.h"), 2);
    EXPECT_EQ(ProjectFileKind(location / L"HilitorCtrl.cpp"), 1);
    const std::string wrapper = ReadText(location / L"HilitorCtrl.h");
    EXPECT_NE(wrapper.find("class AX_DHilitor : public VelkControl"), std::string::npos) << wrapper;
    EXPECT_NE(wrapper.find("GetCLSID"), std::string::npos);
    EXPECT_NE(ReadText(location / L"stdafx.h").find("HilitorCtrl.h"), std::string::npos);

    // The Dirty handler with a line that asks the editor through the wrapper.
    Click(surfaceWindow, {140, 365});
    WaitForRebuild();
    ASSERT_EQ(PropertySet(properties.GetSelectedProps(form.fc.Dispatch())).GetPropertyValue(L"(Name)"), L"Hilitor");
    HandleEventWithCode(L"Dirty", kNoCode);
    documents::frmDocument* code = documents::Documents().FindDocument((location / L"CroadForm.cpp").wstring());
    ASSERT_NE(code, nullptr) << "the handler's code window did not open";
    TypeLineAfter(*code, L"::When_HilitorDirty(", 1, kAskThroughWrapper);
    main.mnuFileSaveAll.Click();
    const std::string formClass = ReadText(location / L"CroadForm.h") + ReadText(location / L"CroadForm.cpp");
    EXPECT_NE(formClass.find("AX_DHilitor Hilitor;"), std::string::npos) << formClass;
    EXPECT_NE(formClass.find("AddControl(Hilitor,Hilitor.GetCLSID(),_T(\"Hilitor\"));"), std::string::npos)
        << formClass;

    // The built program shows the editor; a key typed into it reaches the
    // handler, which reads the editor's Dirty through the wrapper.
    ClickProjectItem(kRun);
    const auto started = [] { return ProgramWindowCaptioned(kCaption); };
    ASSERT_TRUE(WaitUntil([&] { return started() != nullptr; }, kBuildTime)) << BuildText();
    HWND program = started();
    HWND editor = GetDlgItem(program, 2);
    while (HWND inner = editor ? GetWindow(editor, GW_CHILD) : nullptr)
        editor = inner;
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(IsWindowVisible(editor));
    velkast::testing::HoldSceneOnScreen();
    PostMessageW(editor, WM_CHAR, L'x', 1);
    EXPECT_TRUE(WaitUntil([&] { return WindowCaptioned(L"Dirty through the wrapper") == program; },
                          std::chrono::seconds(30)));
    velkast::testing::HoldSceneOnScreen();
    PostMessageW(program, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(program); }, std::chrono::seconds(60)));
}

} // namespace
} // namespace velkast::shell::testing
