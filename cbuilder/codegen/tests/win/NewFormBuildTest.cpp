// A new form from the gallery in a form program the project wizard wrote:
// the form's files join the project with the builder's makefile, resource
// script and precompiled header, the program is built with MinGW through
// the tool bridge, and the running program shows the new form.
#include "ProcessStart.h"
#include "ProjectWizardFixture.h"

#include "FormGallery.h"
#include "NewFormFiles.h"

#include "Bstr.h"

#include <chrono>
#include <thread>

namespace cbuilder::win::testing {
namespace {

using velkast::com::WideFromAnsi;

// The visible top-level window of that caption shown by the process; null
// when none shows within a minute.
HWND WaitForCaption(DWORD processId, const wchar_t* caption)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        for (HWND window = FindWindowW(nullptr, caption); window; window = FindWindowExW(nullptr, window, nullptr, caption)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == processId && IsWindowVisible(window))
                return window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return nullptr;
}

using NewFormBuild = ProjectWizardTest;

TEST_F(NewFormBuild, ANewFormFromTheGalleryBuildsAndShowsInAFormProgram)
{
    OpenWrittenProject("demo", Generate("Form program", "FormProgram.xml"));
    const std::string gallery = builderFolder + "\\galery\\forms\\";
    const std::vector<codegen::FormTemplate> templates = codegen::ReadFormGallery(*library_.os, gallery);
    ASSERT_FALSE(templates.empty());
    const codegen::FormTemplate& form = templates.front();
    const codegen::NewFormChoice choice = {gallery + form.Form, gallery + form.Implementation,
                                           gallery + form.Definition, codegen::ProposedNewFormNames("frmHello")};
    ASSERT_EQ(codegen::WriteNewForm(library_, choice, [](const std::string&) { return false; }),
              codegen::NewFormOutcome::written);
    EXPECT_EQ(ReadFile(projectFolder_ + "frmHello.dtx"), std::string(4, '\0'));
    const std::string script = ReadFile(projectFolder_ + "resource.rc");
    EXPECT_NE(script.find("frmHello.form"), std::string::npos) << script;
    EXPECT_NE(script.find("frmHello.dtx"), std::string::npos) << script;

    // The application opens the new form beside its main window.
    std::string application = ReadFile(projectFolder_ + "demo.cpp");
    const std::string shown = "\tUpdateWindow(pForm->m_hWnd);\r\n";
    ASSERT_NE(application.find(shown), std::string::npos) << application;
    application.insert(application.find(shown) + shown.size(),
                       "\tfrmHello* pHello = new frmHello;\r\n"
                       "\tif (pHello->CreateFromForm(NULL, \"FRMHELLO\"))\r\n"
                       "\t\tShowWindow(pHello->m_hWnd, SW_SHOW);\r\n");
    WriteFile(projectFolder_ + "demo.cpp", application);

    const velkast::testing::CapturedRun build = BuildProject();
    ASSERT_EQ(build.exitCode, 0) << build.output;

    STARTUPINFOW startup = {sizeof(startup)};
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"\"" + WideFromAnsi(projectFolder_) + L"Debug\\demo.EXE\"";
    ASSERT_TRUE(velkast::testing::StartProcess(commandLine, WideFromAnsi(projectFolder_).c_str(), startup, process));
    CloseHandle(process.hThread);
    const HWND hello = WaitForCaption(process.dwProcessId, L"frmHello");
    EXPECT_TRUE(hello);
    if (hello) {
        RECT client = {};
        GetClientRect(hello, &client);
        EXPECT_EQ(client.right, 320);
        EXPECT_EQ(client.bottom, 240);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 60000);
    CloseHandle(process.hProcess);
}

} // namespace
} // namespace cbuilder::win::testing
