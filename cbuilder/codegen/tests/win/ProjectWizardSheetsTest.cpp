// The project wizards' style sheets on MSXML under Wine: the output
// variables the engine would hand them (fixture files) are transformed by
// every record of the type's description as the engine does (the sheet
// loaded from its "file://" URL, the text un-escaped). The form program's
// texts are checked byte for byte; the console program's files join a new
// project by their kinds with the builder's makefile, resource script and
// precompiled header, and it is built with MinGW and run.
#include "WrittenFileKind.h"
#include "WizardPlaceholders.h"
#include "XML2T.h"

#include "ProjectWizardFixture.h"

#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include "Bstr.h"
#include "ComPtr.h"

#include <msxml2.h>

namespace cbuilder::win::testing {
namespace {

using velkast::com::AnsiFromWide;
using velkast::com::Bstr;
using velkast::com::ComPtr;
using velkast::com::WideFromAnsi;

const std::string fixtures = CODEGEN_TEST_DATA;

// The DOMDocument the wizard engine works with.
const CLSID kDOMDocument = {0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

ComPtr<IXMLDOMDocument> LoadXml(const std::string& path)
{
    ComPtr<IXMLDOMDocument> document;
    EXPECT_EQ(CoCreateInstance(kDOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                               document.ReceiveVoid()),
              S_OK);
    document->put_async(VARIANT_FALSE);
    VARIANT url;
    url.vt = VT_BSTR;
    Bstr location(WideFromAnsi("file://" + path));
    url.bstrVal = location.Get();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->load(url, &loaded);
    EXPECT_EQ(loaded, VARIANT_TRUE) << path;
    return document;
}

ComPtr<IXMLDOMNode> SelectNode(IXMLDOMNode* from, const std::wstring& pattern)
{
    ComPtr<IXMLDOMNode> node;
    from->selectSingleNode(Bstr(pattern).Get(), node.Receive());
    return node;
}

std::wstring TextOf(IXMLDOMNode* node)
{
    BSTR text = nullptr;
    if (node)
        node->get_text(&text);
    return std::wstring(Bstr::Attach(text).View());
}

class ProjectWizardSheets : public ProjectWizardTest {
protected:
    // Runs every FILE record of the type's description on the fixture's
    // variables, PROJ_DIR set to the project's folder; the targets in order.
    std::vector<std::string> Generate(const std::string& type, const std::string& fixture)
    {
        const std::string typeFolder = builderFolder + "\\galery\\Project wizards\\" + type + "\\";
        ComPtr<IXMLDOMDocument> variables = LoadXml(fixtures + "\\project-wizards\\" + fixture);
        SelectNode(variables.Get(), L"/VARIABLES/PROJ_DIR")->put_text(Bstr(WideFromAnsi(projectFolder_)).Get());
        const velkast::codegen::VariableLookup lookup = [&](std::wstring_view path) {
            return TextOf(SelectNode(variables.Get(), L"/VARIABLES/" + std::wstring(path)).Get());
        };
        ComPtr<IXMLDOMDocument> description = LoadXml(typeFolder + "wizdata.xml");
        ComPtr<IXMLDOMNodeList> records;
        description->selectNodes(Bstr(L"/WIZARD_DATA/FILES/FILE").Get(), records.Receive());
        std::vector<std::string> written;
        for (ComPtr<IXMLDOMNode> record; records->nextNode(record.Receive()) == S_OK && record;) {
            const std::wstring kind = TextOf(SelectNode(record.Get(), L"TYPE").Get());
            const std::string source = typeFolder + AnsiFromWide(TextOf(SelectNode(record.Get(), L"SOURCE").Get()));
            const std::string target =
                AnsiFromWide(velkast::codegen::ExpandPlaceholders(TextOf(SelectNode(record.Get(), L"TARGET").Get()), lookup));
            if (kind == L"COPY") {
                EXPECT_TRUE(CopyFileA(source.c_str(), target.c_str(), FALSE)) << source;
            } else {
                ComPtr<IXMLDOMDocument> sheet = LoadXml(source);
                BSTR output = nullptr;
                EXPECT_EQ(variables->transformNode(sheet.Get(), &output), S_OK) << source;
                WriteFile(target, AnsiFromWide(velkast::codegen::XML2T(Bstr::Attach(output).View())));
            }
            written.push_back(target);
        }
        return written;
    }

    // A new project of the written files, added by their kinds and
    // completed by the builder as the wizard's Finish does, built with MinGW.
    velkast::testing::CapturedRun Build(const std::string& projectName, const std::vector<std::string>& written)
    {
        folder_ = projectFolder_;
        NewProject(projectName + ".vkp");
        for (const std::string& file : written) {
            const velkast::codegen::WrittenFileKind kind = velkast::codegen::KindOfWrittenFile(file);
            if (kind.fileType) {
                EXPECT_TRUE(library_.projectTree->files().Add(file, kind.fileType)) << file;
            }
        }
        EXPECT_TRUE(library_.projectTree->Save());
        MakeMakefile(library_);
        CreateRESOURCEFile(library_);
        CreateSTDAFXFile(library_, *library_.projectTree);
        return BuildProject();
    }
};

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
