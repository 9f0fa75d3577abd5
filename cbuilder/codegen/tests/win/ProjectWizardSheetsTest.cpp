// The project wizards' style sheets on MSXML under Wine: the output
// variables the engine would hand them (fixture files) are transformed by
// every record of the type's description as the engine does (the sheet
// loaded from its "file://" URL, the text un-escaped). The form program's
// texts are checked byte for byte; the console program's files join a new
// project by their kinds with the builder's makefile, resource script and
// precompiled header, and it is built with MinGW and run.
#include "ProjectWizardFixture.h"

#include "Bstr.h"

namespace cbuilder::win::testing {
namespace {

using velkast::com::WideFromAnsi;

using ProjectWizardSheets = ProjectWizardTest;

TEST_F(ProjectWizardSheets, TheFormProgramWritesTypedTextsAsTheFormAndTheSourcesNeedThem)
{
    const std::vector<std::string> written = Generate("Form program", "FormProgram.xml");
    const std::vector<std::string> expected = {
        projectFolder_ + "demo.h",          projectFolder_ + "demo.cpp",          projectFolder_ + "CDemoForm.h",
        projectFolder_ + "CDemoForm.cpp",   projectFolder_ + "frmMain.form",      projectFolder_ + "frmMain.dtx",
        projectFolder_ + "stdafx.cpp"};
    ASSERT_EQ(written, expected);

    // Typed texts reach the form file as the designer stores them.
    const std::string form = ReadFile(projectFolder_ + "frmMain.form");
    EXPECT_TRUE(form.starts_with("BeginForm Form\r\n\t(Name) = frmMain\r\n")) << form;
    EXPECT_NE(form.find("\r\n\tCaption = Say \"hi\" \\ */ & &lt;\r\n"), std::string::npos) << form;
    EXPECT_NE(form.find("\r\n\t\tCaption = Line one\xFE\xFDLine \"two\"\r\n"), std::string::npos) << form;
    // "1,000" is no plain number: the least width stands in for it.
    EXPECT_NE(form.find("\r\n\t(Width) = 200\r\n"), std::string::npos) << form;
    EXPECT_NE(form.find("BackColor = 14745599\r\n"), std::string::npos) << form;
    EXPECT_NE(form.find("BorderStyle = FixedSingle\r\n"), std::string::npos) << form;
    EXPECT_TRUE(form.ends_with("\tEndControl\r\nEndForm\r\n")) << form;
    EXPECT_EQ(ReadFile(projectFolder_ + "frmMain.dtx"), std::string(4, '\0'));

    // The blocks are those the form code generator writes for this form.
    const std::string source = ReadFile(projectFolder_ + "CDemoForm.cpp");
    EXPECT_NE(source.find("//[[ PreCreateWindow\r\n"
                          "\tlpStruct->style &= ~(WS_MINIMIZEBOX);\r\n"
                          "\tlpStruct->style |= WS_BORDER;\r\n"
                          "// Create all controls on the form\r\n"
                          "\tAddControl(lblGreeting,_T(\"Label\"),_T(\"lblGreeting\"));\r\n"
                          "\tAddControl(cmdClose,_T(\"Button\"),_T(\"cmdClose\"));\r\n"
                          "\tAddControl(cmdReadme,_T(\"Button\"),_T(\"cmdReadme\"));\r\n"
                          "// Make EVENT_SINK_MAP for all events of all controls\r\n"
                          "\tBEGIN_AX_EVENTS(CDemoForm)\r\n"
                          "\tBEGIN_CONTROL_EVENTS(_T(\"cmdClose\"))\r\n"
                          "\t\tON_AX_EVENT(CDemoForm,When_cmdCloseClick,-600/*Click*/,0)\r\n"
                          "\tBEGIN_CONTROL_EVENTS(_T(\"cmdReadme\"))\r\n"
                          "\t\tON_AX_EVENT(CDemoForm,When_cmdReadmeClick,-600/*Click*/,0)\r\n"
                          "\tEND_AX_EVENTS(CDemoForm)\r\n"
                          "//]]\r\n"),
              std::string::npos)
        << source;
    EXPECT_NE(source.find("\"notepad.exe \\\"C:\\\\read \\\"me\\\".txt\\\"\""), std::string::npos) << source;
    EXPECT_NE(ReadFile(projectFolder_ + "CDemoForm.h").find("//[[ Controls\r\n\tVelkLabel lblGreeting;\r\n"
                                                            "\tVelkButton cmdClose;\r\n\tVelkButton cmdReadme;\r\n//]]\r\n"),
              std::string::npos);

    // The dialog's tests build and run the form program the real engine writes.
}

TEST_F(ProjectWizardSheets, TheConsoleProgramPrintsTheTypedGreetingUnchanged)
{
    const std::vector<std::string> written = Generate("Console program", "ConsoleProgram.xml");
    ASSERT_EQ(written, (std::vector<std::string>{projectFolder_ + "hello.cpp", projectFolder_ + "stdafx.cpp"}));
    const velkast::testing::CapturedRun build = Build("hello", written);
    ASSERT_EQ(build.exitCode, 0) << build.output;
    const velkast::testing::CapturedRun run =
        velkast::testing::RunCapturingOutput(L"\"" + WideFromAnsi(projectFolder_) + L"Debug\\hello.EXE\"");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "Say \"hi\" \\ */ & &lt; %d\r\nSay \"hi\" \\ */ & &lt; %d\r\n");
}

} // namespace
} // namespace cbuilder::win::testing
