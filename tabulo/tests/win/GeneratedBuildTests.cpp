// The sources "&Finish" writes, built as a programmer's project builds them:
// for a class and for each form kind and layout, on either wrapper, over the
// SQLite fixture, each compiled and linked by the builder's MinGW through the
// tool bridge against the class library and the database classes beside its
// headers, warning-free, and the program started. Neither database engine
// exists here, so the programs make their objects and open no data.
#include "WizardWindow.h"

#include "Programs.h"

#include <string>

using namespace tabulo;
using namespace tabulo::testing;
using velkast::testing::CapturedRun;
using velkast::testing::DialogResponder;
using velkast::testing::QuoteArgument;
using velkast::testing::RunCapturingOutput;

namespace {

// The precompiled header of a project made by the project wizard, and a
// program that makes the generated object.
constexpr char kStdafx[] = "#include <velkast.h>\r\n";
std::string MainSource(const std::string& className)
{
    return "#include \"stdafx.h\"\r\n#include \"Gen.h\"\r\n\r\n"
           "int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)\r\n{\r\n\t" +
           className + " generated;\r\n\treturn 7;\r\n}\r\n";
}

CapturedRun Build(const std::wstring& folder)
{
    const std::wstring tools = CBUILDER_TOOLS_DIR;
    const std::wstring commandLine =
        QuoteArgument(tools + L"\\g++.exe") + L" -Wall -o gen.exe Gen.cpp main.cpp -I" +
        QuoteArgument(CBUILDER_MINGW_INCLUDE_DIR) + L" -L" + QuoteArgument(CBUILDER_MINGW_LIB_DIR) +
        L" -mwindows -lvelkast_MWD -lole32 -loleaut32 -lolepro32 -luuid -lgdi32 -luser32";
    return RunCapturingOutput(commandLine, folder);
}

// The built programs start with the compiler's run-time libraries from the
// tool folder, as the builder's own builds do.
class GeneratedBuildTest : public WizardWindowTest {
protected:
    static void SetUpTestSuite()
    {
        WizardWindowTest::SetUpTestSuite();
        std::wstring path(32767, L'\0');
        path.resize(GetEnvironmentVariableW(L"PATH", path.data(), DWORD(path.size())));
        SetEnvironmentVariableW(L"PATH", (std::wstring(CBUILDER_TOOLS_DIR) + L";" + path).c_str());
    }
};

} // namespace

TEST_F(GeneratedBuildTest, EveryVariantOnEitherWrapperCompilesLinksAndStarts)
{
    struct Case {
        int what;    // class, form, dialog, MDI form
        int layout;  // simple form, data grid
        const wchar_t* recordset;
    };
    const Case cases[] = {{0, 0, L"Customers"}, {0, 0, kOddTable}, {1, 0, L"Customers"}, {2, 0, L"Customers"},
                          {3, 0, L"Customers"}, {1, 1, L"Customers"}, {3, 1, L"Customers"}, {1, 1, kOddTable}};
    int n = 0;
    for (int wrapper = 0; wrapper < 2; ++wrapper) {
        for (const Case& c : cases) {
            SCOPED_TRACE(n);
            DialogResponder responder(L"");
            if (n++ > 0) {
                wizard_ = std::make_unique<frmTabulo>();
                ASSERT_TRUE(wizard_->InitDialog(nullptr, nullptr));
                wizard_->Show();
            }
            Click(wizard_->optWhat[size_t(c.what)]);
            Click(wizard_->optWrapper[size_t(wrapper)]);
            Click(wizard_->optLayout[size_t(c.layout)]);
            const std::wstring folder = ToNamesStep(c.what, c.recordset, L"build" + std::to_wstring(n));
            const std::wstring name = wizard_->txtName.Text();
            Finish();
            ASSERT_TRUE(wizard_->Unloaded());
            EXPECT_TRUE(responder.Boxes().empty());
            WriteFile(folder + L"stdafx.h", kStdafx);
            WriteFile(folder + L"main.cpp", MainSource(std::string(name.begin(), name.end())));
            const CapturedRun build = Build(folder);
            ASSERT_EQ(build.exitCode, 0) << build.output;
            EXPECT_EQ(build.output.find("warning"), std::string::npos) << build.output;
            EXPECT_EQ(RunCapturingOutput(QuoteArgument(folder + L"gen.exe"), folder).exitCode, 7);
        }
    }
}
