// The MDI main window: children with Tag and Caption, the active child, the
// children's order, and unloading them with the main window.
#include "MDIForm.h"
#include "RuntimeError.h"
#include "StatusBar.h"
#include "Toolbar.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

namespace {

// Loads a main window with child forms, then activates, closes and destroys them while checking
// window handles, order and events. The handlers of both form classes append to this one journal,
// so it shows how the events of parent and children interleave. It outlives each test, so a test
// that compares it clears it first. A child can load only while a main window is loaded, which is
// why the main window is shown before its children.
std::vector<std::wstring> journal;

class frmMainTest : public MDIForm {
public:
    frmMainTest() : MDIForm(L"frmMain", FormDesign{L"Velkast", 0, 0, 9000, 7000})
    {
        AlignTop(tbToolBar);
        AlignBottom(sbStatusBar);
    }
    Toolbar tbToolBar;
    StatusBar sbStatusBar;
    int cancel = 0;

protected:
    std::vector<ControlLayout> Layout() override
    {
        // Both bars have top 0 here; the edge each one takes comes from AlignTop and AlignBottom
        // in the constructor.
        return {{&tbToolBar, L"tbToolBar", L"", 0, 0, 9000, 420}, {&sbStatusBar, L"sbStatusBar", L"", 0, 0, 9000, 300}};
    }
    void MDIForm_Load() override { journal.push_back(L"MDIForm_Load"); }
    void MDIForm_QueryUnload(int& Cancel, int UnloadMode) override
    {
        journal.push_back(L"MDIForm_QueryUnload " + std::to_wstring(UnloadMode));
        Cancel = cancel;
    }
    void MDIForm_Unload(int&) override { journal.push_back(L"MDIForm_Unload"); }
};

class frmDocument : public Form {
public:
    // The last value makes the form an MDI child, which ties its loading to a main window.
    explicit frmDocument(const std::wstring& caption)
        : Form(L"frmDocument", FormDesign{caption, 0, 0, 4000, 3000, vbSizable, true}) {}
    int cancel = 0;

protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override
    {
        journal.push_back(Caption() + L" QueryUnload " + std::to_wstring(UnloadMode));
        // A value other than 0 refuses the unload, for this form and for the main window that
        // asked.
        Cancel = cancel;
    }
    void Form_Unload(int&) override { journal.push_back(Caption() + L" Unload"); }
};

}

TEST(MDIForm, ChildrenNeedTheMainWindow)
{
    frmDocument orphan(L"a.cpp");
    try {
        orphan.Load();
        // FAIL returns from the test and throws nothing, so the catch below sees just the error
        // from Load.
        FAIL() << "no MDI form is loaded";
    } catch (const velkast::errors::RuntimeError& error) {
        EXPECT_EQ(error.Number(), 366);
    }
}

TEST(MDIForm, ChildrenKeepTagAndCaptionAndFollowActivation)
{
    journal.clear();
    frmMainTest main;
    main.Show();
    ASSERT_TRUE(main.MDIClient());
    frmDocument first(L"a.cpp"), second(L"b.h"), designer(L"Form1");
    first.Tag = L"doc";
    second.Tag = L"doc";
    designer.Tag = L"form";
    // Each Show activates its form and puts it in front, so the children end up newest first.
    for (frmDocument* child : {&first, &second, &designer})
        child->Show();
    EXPECT_EQ(GetParent(first.hWnd()), main.MDIClient());
    EXPECT_TRUE(GetWindowLongW(first.hWnd(), GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_EQ(main.ActiveForm(), &designer);
    EXPECT_EQ(main.Children(), (std::vector<Form*>{&designer, &second, &first}));
    // This is how the MDI client is told to activate a child; the child must also move to the
    // front of Children().
    SendMessageW(main.MDIClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first.hWnd()), 0);
    EXPECT_EQ(main.ActiveForm(), &first);
    EXPECT_EQ(main.Children().front(), &first);
    first.SetCaption(L"c.cpp");
    wchar_t text[32] = {};
    GetWindowTextW(first.hWnd(), text, 32);
    EXPECT_STREQ(text, L"c.cpp");
    EXPECT_EQ(designer.Tag, L"form");

    RECT client{}, toolbar{}, status{}, frame{};
    // These three rectangles are in screen coordinates, so their edges can be compared directly.
    GetWindowRect(main.MDIClient(), &client);
    GetWindowRect(main.tbToolBar.hWnd(), &toolbar);
    GetWindowRect(main.sbStatusBar.hWnd(), &status);
    GetClientRect(main.hWnd(), &frame);
    EXPECT_EQ(client.top, toolbar.bottom) << "the client area lies below the toolbar";
    EXPECT_EQ(client.bottom, status.top) << "and above the status bar";

    EXPECT_TRUE(second.Unload());
    EXPECT_EQ(main.Children().size(), 2u);
    main.Unload();
}

TEST(MDIForm, DestroyingTheMainWindowLetsGoOfItsChildren)
{
    // Declared outside the block so that it outlives the main window, whose destructor must unload
    // the child; otherwise the child would keep the handle of a destroyed window.
    frmDocument child(L"a.cpp");
    {
        frmMainTest main;
        main.Show();
        child.Show();
    }
    EXPECT_FALSE(child.Loaded());
    EXPECT_TRUE(Forms().empty());
}

TEST(MDIForm, UnloadingTheMainWindowAsksEveryChildFirst)
{
    journal.clear();
    frmMainTest main;
    main.Show();
    frmDocument first(L"a.cpp"), second(L"b.h");
    first.Show();
    second.Show();
    second.cancel = 1;
    // b.h is in front, is asked first and refuses, so a.cpp is not asked. Nothing is unloaded
    // until every child has agreed, so both stay loaded.
    EXPECT_FALSE(main.Unload(vbFormControlMenu));
    EXPECT_TRUE(first.Loaded());
    EXPECT_TRUE(second.Loaded());
    second.cancel = 0;
    // Closing by message takes the same path and also gives the main window mode 0.
    SendMessageW(main.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(main.Loaded());
    EXPECT_FALSE(first.Loaded());
    EXPECT_FALSE(second.Loaded());
    // The first two queries belong to the refused attempt. In the second, both children are asked
    // with mode 4 before either unloads, and the main window unloads last.
    EXPECT_EQ(journal, (std::vector<std::wstring>{
                           L"MDIForm_Load", L"MDIForm_QueryUnload 0", L"b.h QueryUnload 4", L"MDIForm_QueryUnload 0",
                           L"b.h QueryUnload 4", L"a.cpp QueryUnload 4", L"b.h Unload", L"a.cpp Unload",
                           L"MDIForm_Unload"}));
    EXPECT_TRUE(Forms().empty());
}
