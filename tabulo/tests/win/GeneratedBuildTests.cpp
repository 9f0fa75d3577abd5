// The sources "&Finish" writes, built as a programmer's project builds them:
// for a class and for each form kind and layout, on either wrapper, over the
// SQLite fixture, each compiled and linked by the builder's MinGW through the
// tool bridge against the class library and the database classes beside its
// headers, warning-free, and the program started; and, made by the
// generators from member lists of the test's own, a class of every member
// type and forms of every control type with a bound combo box. Neither
// database engine exists here, so the programs make their objects and open
// no data.
#include "WizardWindow.h"

#include "CodeGenerator.h"
#include "DaoConstants.h"
#include "GenerationFixture.h"

#include "Programs.h"

#include <string>

using namespace tabulo;
using namespace tabulo::testing;
using velkast::testing::CapturedRun;
using velkast::testing::DialogResponder;
using velkast::testing::QuoteArgument;
using velkast::testing::RunCapturingOutput;

namespace {

std::string Bytes(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// The built programs start with the compiler's run-time libraries from the
// tool folder, as the builder's own builds do.
void PutToolsOnPath()
{
    std::wstring path(32767, L'\0');
    path.resize(GetEnvironmentVariableW(L"PATH", path.data(), DWORD(path.size())));
    if (path.find(CBUILDER_TOOLS_DIR) == std::wstring::npos)
        SetEnvironmentVariableW(L"PATH", (std::wstring(CBUILDER_TOOLS_DIR) + L";" + path).c_str());
}

// Programs of generated sources, each in a folder of its own with the
// precompiled header of a project made by the project wizard and a WinMain
// that makes the generated object; all built by one make, in parallel.
class GeneratedPrograms {
public:
    explicit GeneratedPrograms(const std::wstring& name) : root_(TestFolder(name) + L"\\") {}

    // The folder for the generated Gen.h and Gen.cpp of a class.
    std::wstring Add(const std::wstring& className)
    {
        const std::wstring folder = L"p" + std::to_wstring(folders_.size() + 1);
        CreateDirectoryW((root_ + folder).c_str(), nullptr);
        WriteFile(root_ + folder + L"\\stdafx.h", "#include <velkast.h>\r\n");
        WriteFile(root_ + folder + L"\\main.cpp",
                  "#include \"stdafx.h\"\r\n#include \"Gen.h\"\r\n\r\n"
                  "int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)\r\n{\r\n\t" +
                      Bytes(className) + " generated;\r\n\treturn 7;\r\n}\r\n");
        folders_.push_back(folder);
        return root_ + folder + L"\\";
    }

    // Every program builds without a warning and starts.
    void ExpectEachBuildsAndStarts()
    {
        std::string makefile = "all:";
        for (const std::wstring& folder : folders_)
            makefile += " " + Bytes(folder) + "/gen.exe";
        makefile += "\n%/gen.exe: %/Gen.h %/Gen.cpp %/main.cpp\n"
                    "\tcd $* && g++ -Wall -o gen.exe Gen.cpp main.cpp -I\"$(INCLUDE_DIR)\" -L\"$(LIB_DIR)\" "
                    "-mwindows -lvelkast_MWD -lole32 -loleaut32 -lolepro32 -luuid -lgdi32 -luser32\n";
        WriteFile(root_ + L"generated.mak", makefile);
        const std::wstring commandLine = QuoteArgument(std::wstring(CBUILDER_TOOLS_DIR) + L"\\make.exe") +
                                         L" -k -j 4 -f generated.mak INCLUDE_DIR=" +
                                         QuoteArgument(CBUILDER_MINGW_INCLUDE_DIR) +
                                         L" LIB_DIR=" + QuoteArgument(CBUILDER_MINGW_LIB_DIR);
        const CapturedRun build = RunCapturingOutput(commandLine, root_);
        EXPECT_EQ(build.exitCode, 0) << build.output;
        EXPECT_EQ(build.output.find("warning"), std::string::npos) << build.output;
        for (const std::wstring& folder : folders_)
            EXPECT_EQ(RunCapturingOutput(QuoteArgument(root_ + folder + L"\\gen.exe"), root_ + folder).exitCode, 7)
                << Bytes(folder);
    }

private:
    std::wstring root_;
    std::vector<std::wstring> folders_;
};

class GeneratedBuildTest : public WizardWindowTest {
protected:
    static void SetUpTestSuite()
    {
        WizardWindowTest::SetUpTestSuite();
        PutToolsOnPath();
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
    GeneratedPrograms programs(L"finished");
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
            ToNamesStep(c.what, c.recordset, L"names");
            const std::wstring folder = programs.Add(wizard_->txtName.Text());
            wizard_->txtImplementation.SetText(folder + L"Gen.cpp");
            wizard_->txtDefinition.SetText(folder + L"Gen.h");
            Finish();
            ASSERT_TRUE(wizard_->Unloaded());
            EXPECT_TRUE(responder.Boxes().empty());
        }
    }
    programs.ExpectEachBuildsAndStarts();
}

TEST(GeneratedBuild, EveryMemberAndControlTypeWithABoundComboOnEitherWrapper)
{
    PutToolsOnPath();
    const auto noBox = [](const std::wstring& text) { ADD_FAILURE() << Bytes(text); };
    const FieldLookup fields = [](const std::wstring&) -> std::optional<RecordsetField> {
        return RecordsetField{dbText, 0, false};
    };
    GeneratedPrograms programs(L"generated");
    for (const bool ado : {true, false}) {
        SCOPED_TRACE(ado ? "ADO" : "DAO");
        const StoreTemplates store(ado);

        GenerationInput record;
        record.objName = L"CEveryType";
        record.recordSource = L"Every Type";
        record.definitionFile = L"Gen.h";
        for (const wchar_t* type : {L"BOOL", L"BYTE", L"short", L"long", L"float", L"double", L"VelkString",
                                    L"VelkVariant", L"VARIANT"})
            record.members.push_back(Member(std::wstring(L"F ") + type, std::wstring(L"m_") + type, type));
        std::wstring folder = programs.Add(record.objName);
        WriteFile(folder + L"Gen.h", Bytes(ClassHeaderText(record, store.Get(), noBox)));
        WriteFile(folder + L"Gen.cpp", Bytes(ClassImplementationText(record, store.Get(), fields, noBox)));

        for (const FormLayout layout : {FormLayout::SimpleForm, FormLayout::DataGrid}) {
            GenerationInput form = record;
            form.make = WhatToMake::MdiForm;
            form.layout = layout;
            form.objName = L"frmEveryControl";
            form.allFieldsChecked = false;
            form.members.clear();
            for (const wchar_t* type : {L"VelkTextBox", L"VelkLabel", L"VelkComboBox", L"VelkCheckBox",
                                        L"VelkRadioButton", L"VelkImage", L"VelkPicture"})
                form.members.push_back(Member(std::wstring(L"F ") + type, std::wstring(L"m_") + type, type));
            form.combos = {{L"m_VelkComboBox", L"F VelkComboBox", L"Cities", L"ID", L"City Name"}};
            folder = programs.Add(form.objName);
            WriteFile(folder + L"Gen.h", Bytes(WindowHeaderText(form, store.Get())));
            WriteFile(folder + L"Gen.cpp", Bytes(WindowImplementationText(form, store.Get())));
        }
    }
    programs.ExpectEachBuildsAndStarts();
}
