// A new project made as a new user makes it: File > New in the real IDE with
// the C++ builder chosen, the "C++ App Wizard" gone through by messages (the
// form program, a caption typed with a quote, a backslash and a comment's
// end, the Close button ticked), the IDE opening the project, and Run
// building it with MinGW and starting the program, whose main form shows the
// caption unchanged.
#include "BuilderBuildFixture.h"
#include "ProjectWizardByMessages.h"
#include "frmNewProject.h"

#include "TimerAct.h"

#include <commctrl.h>

namespace velkast::shell::testing {
namespace {

constexpr wchar_t kTypedCaption[] = L"Say \"hi\" \\ */";
constexpr int kRun = 4;

// Goes through the wizard: the form program, the caption typed on its first
// step, the Close button ticked on its last, then Finish.
velkast::testing::TimerAct MakeFormProgram()
{
    using namespace cbuilder::testing;
    return velkast::testing::TimerAct([stage = 0]() mutable {
        HWND wizard = ShownWizard();
        if (!wizard)
            return false;
        if (stage == 0) {
            if (!ChooseProjectType(wizard, L"Form program"))
                return false;
            PressWizardButton(wizard, L"&Next >>");
            stage = 1;
        } else if (stage == 1) {
            // The caption's box proposes the project's name.
            HWND caption = FindShownChild(wizard, L"Edit", [](HWND edit) { return WindowText(edit) == L"demo"; });
            if (!caption)
                return false;
            SetWindowTextW(caption, kTypedCaption);
            for (int step = 1; step < 4; ++step)
                PressWizardButton(wizard, L"&Next >>");
            stage = 2;
        } else {
            HWND buttons = FindShownChild(wizard, WC_LISTVIEWW, [](HWND) { return true; });
            HWND finish = FindWindowExW(wizard, nullptr, nullptr, L"&Finish");
            if (!buttons || !IsWindowEnabled(finish))
                return false;
            LVITEMW close = {};
            close.stateMask = LVIS_STATEIMAGEMASK;
            close.state = INDEXTOSTATEIMAGEMASK(2);
            SendMessageW(buttons, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&close));
            PressWizardButton(wizard, L"&Finish");
            return true;
        }
        return false;
    });
}

// A top-level window of that caption; null when none shows.
HWND WindowCaptioned(const std::wstring& caption)
{
    HWND window = FindWindowW(nullptr, caption.c_str());
    return window && IsWindowVisible(window) ? window : nullptr;
}

class BuilderNewProjectInIde : public BuilderBuildTest {};

TEST_F(BuilderNewProjectInIde, FileNewMakesAFormProgramThatRunsWithTheTypedCaption)
{
    const fs::path location = folder / L"demo";
    const auto wizard = MakeFormProgram();
    WhenShown(L"frmNewProject", [&](forms::Form& form) {
        auto& dialog = dynamic_cast<workspace::frmNewProject&>(form);
        for (long i = 1; i <= dialog.tbStrip.TabCount(); ++i) {
            if (dialog.tbStrip.Tabs(i).Key() == L"project")
                dialog.tbStrip.SetSelectedItem(i);
        }
        dialog.txtProjectName.SetText(L"demo");
        dialog.txtLocation.SetText(location.wstring());
        for (long i = 1; i <= dialog.lView.ItemCount(); ++i) {
            if (dialog.lView.ListItems(i).Text() == L"C++ Builder")
                dialog.lView.ListItems(i).SetSelected(true);
        }
        Press(dialog.cmdOK.hWnd());
    });
    main.mnuFileNew.Click();
    ASSERT_EQ(TextOf(GetMember(Tree(), L"FileName")), (location / L"demo.vkp").wstring());
    for (const wchar_t* file : {L"demo.cpp", L"CdemoForm.cpp", L"frmMain.form", L"frmMain.dtx", L"MingwMakefile",
                                L"resource.rc", L"stdafx.h"})
        EXPECT_TRUE(fs::exists(location / file)) << com::AnsiFromWide(file);

    // Run builds the project first, then starts it.
    ClickProjectItem(kRun);
    ASSERT_TRUE(WaitUntil([&] { return WindowCaptioned(kTypedCaption) != nullptr; }, kBuildTime)) << BuildText();
    HWND program = WindowCaptioned(kTypedCaption);
    HWND close = FindWindowExW(program, nullptr, nullptr, L"Close");
    ASSERT_TRUE(close);
    PostMessageW(close, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return WindowCaptioned(kTypedCaption) == nullptr; }, std::chrono::seconds(60)));
}

} // namespace
} // namespace velkast::shell::testing
