// The road of a designed form, tried as a new user tries it in the real IDE
// with the C++ builder: a form program from the project wizard; its main
// form opened in the designer; controls and shapes placed with the palette's
// tools and the form's properties typed into the property window, all by
// messages to the real windows; the tab order set top to bottom in the
// builder's tab order window; the project saved, built with MinGW through
// the tool bridge and run; the running main form then looked at from
// outside: its caption, the frame and buttons its border properties asked
// for, its control windows, and Tab following the applied order. Then the
// road of a designed menu: a menu of the project's resource script chosen as
// the form's "Menu" builds the designer's menu bar.
#include "BuilderBuildFixture.h"
#include "FileText.h"
#include "NewFormProgramByMessages.h"
#include "RunningProgram.h"

#include "DesignSurface.h"
#include "clsForms.h"
#include "frmDocForm.h"
#include "frmPropertiesEx.h"

#include "clsToolbox.h"
#include "frmDraw.h"

#include "DialogResponder.h"
#include "PumpUntil.h"
#include "SceneHold.h"
#include "Settings.h"

#include <commctrl.h>

#include <fstream>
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

class FormRoadInIde : public BuilderBuildTest {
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
        BuilderBuildTest::SetUp();
        draw.Load();
        properties.Load();
        properties.Show();
    }

    void TearDown() override
    {
        properties.Unload();
        draw.Unload();
        BuilderBuildTest::TearDown();
        forms::DeleteSetting(L"VelkastAddInTests", L"Toolbox");
    }

    // File > New, the wizard's form program, the IDE opening the project.
    fs::path NewFormProgram()
    {
        const fs::path location = folder / kProject;
        const auto wizard = AnswerFormProgramWizard(kProject, kCaption, false);
        AnswerNewProjectDialog(kProject, location);
        main.mnuFileNew.Click();
        return location;
    }

    // The main form in its designer window, shown and active.
    documents::frmDocForm& OpenMainForm(const fs::path& location)
    {
        documents::frmDocForm* form = documents::FormWindows().GetForm((location / L"frmMain.form").wstring());
        if (!form)
            throw std::runtime_error("the main form did not load");
        form->ShowForm();
        forms::DoEvents();
        return *form;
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

    static void Click(HWND window, POINT at)
    {
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        forms::DoEvents();
    }

    // Lets the property window's pending rebuild run.
    void WaitForRebuild()
    {
        forms::DoEvents();
        ASSERT_TRUE(velkast::testing::PumpUntil([this] { return !properties.cmdUpdateTimer.Enabled(); }));
    }

    // Clicks the value cell of a row of the property window's grid as the
    // mouse does; false when the grid has no such row.
    bool ClickRow(const std::wstring& name)
    {
        WaitForRebuild();
        const documents::clsGrid& grid = properties.Grid();
        for (short row = 1; row <= grid.TotalCount(); ++row) {
            if (grid.GetName(row) != name)
                continue;
            // The grid keeps where it drew each row: the row is scrolled
            // to and drawn before the click.
            if (properties.vScroll.Visible())
                properties.vScroll.SetValue(row);
            RedrawWindow(properties.pct.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            forms::DoEvents();
            const int x = static_cast<int>(grid.NameWidth()) + 20;
            const int y = static_cast<int>(grid.Row(row).rowY) + 5;
            Click(properties.pct.hWnd(), {x, y});
            return true;
        }
        return false;
    }

    // Types a value into a row's text editor and presses Enter.
    void TypeValue(const std::wstring& name, const std::wstring& value)
    {
        ASSERT_TRUE(ClickRow(name)) << com::AnsiFromWide(name);
        ASSERT_TRUE(properties.lblText.Visible()) << com::AnsiFromWide(name);
        properties.lblText.SetText(value);
        PostMessageW(properties.lblText.hWnd(), WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(properties.lblText.hWnd(), WM_KEYUP, VK_RETURN, 0xC0000001);
        forms::DoEvents();
    }

    // Chooses a value in a row's drop-down list as a click in the list does.
    void ChooseValue(const std::wstring& name, const std::wstring& value)
    {
        ASSERT_TRUE(ClickRow(name)) << com::AnsiFromWide(name);
        ASSERT_TRUE(properties.lblCombo.Visible()) << com::AnsiFromWide(name);
        long entry = -1;
        std::wstring offered;
        for (long i = 0; i < properties.lblCombo.ListCount(); ++i) {
            offered += L" \"" + properties.lblCombo.List(i) + L"\"";
            if (properties.lblCombo.List(i) == value)
                entry = i;
        }
        ASSERT_NE(entry, -1) << com::AnsiFromWide(value + L" not among" + offered);
        SendMessageW(properties.lblCombo.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        SendMessageW(properties.hWnd(), WM_COMMAND, MAKEWPARAM(properties.lblCombo.ControlId(), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(properties.lblCombo.hWnd()));
        forms::DoEvents();
    }

    // The menus of the menu fixture added to the project's resource script,
    // their symbols to a symbol header the script includes.
    static void AddFixtureMenus(const fs::path& location)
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
        std::ifstream symbols(fixture / L"resource.h");
        std::ofstream header(location / L"resource.h", std::ios::binary);
        for (std::string line; std::getline(symbols, line);) {
            if (line.rfind("#define ID", 0) == 0 && line.rfind("#define IDI_", 0) != 0)
                header << line << "\r\n";
        }
    }

    shell::frmDraw draw;
    documents::frmPropertiesEx properties;
    documents::clsToolbox palette;
};

TEST_F(FormRoadInIde, ANewFormProgramDesignedByTheUserBuildsAndRuns)
{
    const fs::path location = NewFormProgram();
    ASSERT_TRUE(fs::exists(location / L"frmMain.form"));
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
    PostMessageW(program, WM_CLOSE, 0, 0);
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

TEST_F(FormRoadInIde, AMenuOfTheResourcesBuildsTheDesignersMenuBar)
{
    const fs::path location = NewFormProgram();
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
    velkast::testing::HoldSceneOnScreen();
}

} // namespace
} // namespace velkast::shell::testing
