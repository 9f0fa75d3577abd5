// A new project made as a new user makes it: File > New in the real IDE with
// the C++ builder chosen, the "C++ App Wizard" gone through by messages (the
// form program, a caption typed with a quote, a backslash and a comment's
// end, the Close button ticked), the IDE opening the project, and Run
// building it with MinGW and starting the program, whose main form shows the
// caption unchanged.
#include "BuilderBuildFixture.h"
#include "NewFormProgramByMessages.h"
#include "RunningProgram.h"

namespace velkast::shell::testing {
namespace {

constexpr wchar_t kTypedCaption[] = L"Say \"hi\" \\ */";
constexpr int kRun = 4;

class BuilderNewProjectInIde : public BuilderBuildTest {};

TEST_F(BuilderNewProjectInIde, FileNewMakesAFormProgramThatRunsWithTheTypedCaption)
{
    const fs::path location = folder / L"demo";
    const auto wizard = AnswerFormProgramWizard(L"demo", kTypedCaption, true);
    AnswerNewProjectDialog(L"demo", location);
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
