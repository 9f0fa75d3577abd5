// A new COM server made as a new user makes it, inside the IDE's windows:
// the project wizard's "COM server DLL" (or "COM server program"), the OLE
// wizard's "&New class" with the class properties it opens, a method with
// two parameters, a string property with its member variable and an event
// added through "Add OLE Method" and "Add OLE Parameter", the check, the
// build step and MinGW make, the server registered and driven by name from
// a script; its type library imported on the "COM object" tab of "Insert
// new class" and a program of the user's driving it through the wrapper. A
// changed dispatch id reaches the library at the next build; a
// deleted method leaves a project that still builds.
#include "LedgerInIde.h"

#include "ComExportWindows.h"
#include "ServerProcess.h"
#include "frmAddOLEFunction.h"
#include "frmAddOLEParam.h"
#include "frmClassProp.h"
#include "frmClassWiz.h"
#include "frmInsertAX.h"
#include "frmInsertAXInterfaces.h"
#include "frmInsertClass.h"
#include "WizardXml.h"
#include "frmWizard.h"

#include "frmOutput.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "ComPtr.h"
#include "DialogResponder.h"
#include "TimerAct.h"

#include "PumpUntil.h"
#include "RegistryReader.h"
#include "UniqueHandle.h"

#include <oleauto.h>
#include <tlhelp32.h>

#include <fstream>

namespace cbuilder::comexport::testing {
namespace {

namespace fs = std::filesystem;
using velkast::forms::Form;
using velkast::forms::Node;
using velkast::testing::DialogResponder;

constexpr char kProject[] = "MyServer";

// A parameter of a new member: its type and name.
struct Parameter {
    const wchar_t* type;
    const wchar_t* name;
};

// What "Add OLE Method" is given for a new member.
struct NewMember {
    const wchar_t* name;
    const wchar_t* type;
    std::vector<Parameter> parameters;
};

void SelectItem(velkast::forms::ComboBox& list, const std::wstring& text)
{
    for (long index = 0; index < list.ListCount(); ++index)
        if (list.List(index) == text)
            list.SetListIndex(index);
    EXPECT_EQ(list.Text(), text);
}

void SelectItem(velkast::forms::ListBox& list, const std::wstring& text)
{
    for (long index = 0; index < list.ListCount(); ++index)
        if (list.List(index) == text)
            list.SetListIndex(index);
    EXPECT_EQ(list.ListIndex() >= 0 ? list.List(list.ListIndex()) : L"", text);
}

// Whether a process runs the program (by its file name).
bool ProgramRuns(const std::wstring& program)
{
    const std::wstring name = fs::path(program).filename().wstring();
    velkast::win32::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{sizeof(entry)};
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry))
        if (_wcsicmp(entry.szExeFile, name.c_str()) == 0)
            return true;
    return false;
}

// The shown form of that name; null when none shows.
Form* Shown(const std::wstring& name)
{
    for (Form* form : velkast::forms::Forms())
        if (form->Name() == name && form->Visible())
            return form;
    return nullptr;
}

// Answers "Add OLE Method" as a user fills it: the name, the type, each
// parameter through "Add OLE Parameter" (its button posted, as the dialog
// it opens has a loop of its own), then OK. Done once OK was pressed.
velkast::testing::TimerAct AnswerMemberDialog(NewMember member)
{
    return velkast::testing::TimerAct([member = std::move(member), added = std::size_t(0), asking = false]() mutable {
        if (Form* parameterForm = Shown(L"frmAddOLEParam")) {
            auto& dialog = dynamic_cast<frmAddOLEParam&>(*parameterForm);
            dialog.txtParamName.SetText(member.parameters[added].name);
            SelectItem(dialog.lstParamType, member.parameters[added].type);
            Press(dialog.cmdOK.hWnd());
            ++added;
            asking = false;
            return false;
        }
        Form* form = Shown(L"frmAddOLEFunction");
        if (!form || asking)
            return false;
        auto& dialog = dynamic_cast<frmAddOLEFunction&>(*form);
        if (added < member.parameters.size()) {
            asking = true;
            PostMessageW(dialog.cmdAddParam.hWnd(), BM_CLICK, 0, 0);
            return false;
        }
        dialog.txtVarDeclaration.SetText(member.name);
        SelectItem(dialog.txtVarType, member.type);
        Press(dialog.cmdOK.hWnd());
        return true;
    });
}

class NewComServer : public LedgerInIdeTest {
protected:
    void SetUp() override
    {
        LedgerInIdeTest::SetUp();
        output.Load();
    }
    void TearDown() override
    {
        if (wizard && wizard->Loaded()) {
            DialogResponder closeAnyway(L"", IDYES);
            wizard->Unload();
        }
        wizard.reset();
        output.Unload();
        for (const fs::path& server : registered)
            velkast::testing::UnregisterServer(server.wstring());
        LedgerInIdeTest::TearDown();
    }

    // The project wizard's type, finished with its defaults.
    void NewProject(const std::wstring& type)
    {
        codegen::frmWizard projectWizard(library, workspace.tView.Dispatch());
        projectWizard.InitDialog(kProject, Ansi(folder) + "\\");
        codegen::wzControl& engine = projectWizard.wzWizard;
        const codegen::XmlNode choice = codegen::FirstWithChildText(
            engine.DefinitionDocument().Select(L"/WIZARD_DATA/USER_INPUT/INPUT"), L"NAME", L"_PROJ_TYPE");
        SelectItem(engine.cmb[std::stoi(choice.ChildText(L"CONTROLINDEX"))], type);
        projectWizard.cmdNext_Click();
        projectWizard.cmdFinish_Click();
        ASSERT_EQ(projectWizard.result, 2);
        projectWizard.Unload();
    }

    void OpenWizard()
    {
        wizard = std::make_unique<frmClassWiz>(library, BuilderTypeTable());
        wizard->RefreshView();
        wizard->Show();
    }

    // "&New class" with the class name typed, and the class properties it
    // opens saved as proposed; what the dialogs showed.
    struct NewClassSeen {
        std::wstring implementation, definition, propertiesCaption, externName, instancing;
        bool saveEnabled = false;
    };
    NewClassSeen NewClass(const std::wstring& name)
    {
        NewClassSeen seen;
        const auto answer = velkast::testing::TimerAct([&, stage = 0]() mutable {
            if (stage == 0) {
                auto* dialog = dynamic_cast<frmInsertAX*>(Shown(L"frmInsertAX"));
                if (!dialog)
                    return false;
                dialog->txtClassName.SetText(name);
                seen.implementation = dialog->txtImplementation.Caption();
                seen.definition = dialog->txtDefinition.Caption();
                PostMessageW(dialog->cmdYes.hWnd(), BM_CLICK, 0, 0);
                stage = 1;
                return false;
            }
            auto* properties = dynamic_cast<frmClassProp*>(Shown(L"frmClassProp"));
            if (!properties)
                return false;
            seen.propertiesCaption = properties->Caption();
            seen.externName = properties->txtExternName.Text();
            seen.instancing = properties->cmbInstancing.Text();
            seen.saveEnabled = properties->cmdSave.Enabled();
            Press(properties->cmdSave.hWnd());
            return true;
        });
        Choose(*wizard, wizard->mnuNewClass);
        return seen;
    }

    void AddMember(const wchar_t* classKey, velkast::forms::Menu& command, NewMember member)
    {
        wizard->tvTreeView.Nodes(classKey).Select();
        const auto answer = AnswerMemberDialog(std::move(member));
        Choose(*wizard, command);
    }

    std::vector<std::wstring> ChildKeys(const wchar_t* key) { return ChildNodeKeys(wizard->tvTreeView, key); }

    std::vector<std::wstring> OutputRows() { return RowTexts(output.lstView); }

    // The build command's work: the build step, which has the resource
    // script compiled again when it wrote a new library, then make.
    void Build()
    {
        const int touches = resourceTouches;
        RunPass();
        if (resourceTouches != touches)
            library.file->Touch(Name("resource.rc"));
        const velkast::testing::CapturedRun build = Make();
        ASSERT_EQ(build.exitCode, 0) << build.output;
    }

    void Register(const fs::path& server)
    {
        ASSERT_EQ(velkast::testing::RegisterServer(server.wstring()), 0);
        registered.push_back(server);
    }

    // Runs the script of the test data with cscript: it reached its end
    // and every check held.
    void RunScript(const std::string& script, const std::wstring& arguments = L"")
    {
        const velkast::testing::CapturedRun run = velkast::testing::RunCapturingOutput(
            L"cscript.exe //nologo \"" + Data(script).wstring() + L"\" " + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("checked"), std::string::npos) << run.output;
    }

    // The user's own body of the method, in place of the generated one.
    void WriteSumBody()
    {
        std::string source = FileText(folder / "CMyServer.cpp");
        const std::size_t function = source.find("CMyServer::Sum(");
        ASSERT_NE(function, std::string::npos) << source;
        const std::size_t open = source.find('{', function);
        source.insert(open + 1, "\r\n\treturn a + b;");
        std::ofstream(folder / "CMyServer.cpp", std::ios::binary) << source;
    }

    // The class CMyServer from the OLE wizard, with the method Sum(a, b) that
    // adds and the BSTR property Title, built.
    void BuildServerWithSumAndTitle()
    {
        OpenWizard();
        NewClass(L"CMyServer");
        AddMember(L"cls_CMyServer", wizard->mnuNewMethod, {L"Sum", L"long", {{L"long", L"a"}, {L"long", L"b"}}});
        AddMember(L"cls_CMyServer", wizard->mnuNewProperty, {L"Title", L"BSTR", {}});
        WriteSumBody();
        Build();
    }

    // The dispatch id of a member in the type library the build wrote.
    MEMBERID LibraryId(const std::wstring& member)
    {
        velkast::com::ComPtr<ITypeLib> typeLibrary;
        EXPECT_EQ(LoadTypeLibEx((folder / "MyServer.tlb").c_str(), REGKIND_NONE, typeLibrary.Receive()), S_OK);
        if (!typeLibrary)
            return 0;
        velkast::com::ComPtr<ITypeInfo> info;
        MEMBERID id = 0;
        USHORT found = 1;
        std::wstring name = member;
        EXPECT_EQ(typeLibrary->FindName(name.data(), 0, info.Receive(), &id, &found), S_OK);
        return found ? id : 0;
    }

    velkast::shell::frmOutput output;
    std::unique_ptr<frmClassWiz> wizard;
    std::vector<fs::path> registered;
    velkast::testing::ComApartment apartment;
};

TEST_F(NewComServer, ADllWithAClassOfTheOLEWizardIsBuiltRegisteredAndDrivenByName)
{
    NewProject(L"COM server DLL");
    const std::string settings = FileText(folder / "MyServer.vkp.ini");
    EXPECT_EQ(settings.find("ProjectType=EXE"), std::string::npos) << settings;
    EXPECT_NE(settings.find("ProjectType=DLL"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Output=MyServer.DLL"), std::string::npos) << settings;
    EXPECT_NE(FileText(folder / "MyServer.cpp").find("//[[ COM EXPORT DATA"), std::string::npos);
    EXPECT_NE(FileText(folder / "resource.rc").find("//[[ TYPELIB"), std::string::npos);

    OpenWizard();
    EXPECT_EQ(wizard->tvTreeView.Nodes(L"root").Text(), L"MyServer");
    const NewClassSeen seen = NewClass(L"CMyServer");
    EXPECT_EQ(seen.implementation, L"CMyServer.cpp");
    EXPECT_EQ(seen.definition, L"CMyServer.h");
    EXPECT_EQ(seen.propertiesCaption, L"Class properties *");
    EXPECT_EQ(seen.externName, L"CMyServer");
    EXPECT_EQ(seen.instancing, L"Public multiple instance");
    EXPECT_TRUE(seen.saveEnabled);
    ASSERT_TRUE(wizard->tvTreeView.SelectedItem());
    EXPECT_EQ(wizard->tvTreeView.SelectedItem()->Key(), L"cls_CMyServer");

    AddMember(L"cls_CMyServer", wizard->mnuNewMethod, {L"Sum", L"long", {{L"long", L"a"}, {L"long", L"b"}}});
    AddMember(L"cls_CMyServer", wizard->mnuNewProperty, {L"Title", L"BSTR", {}});
    AddMember(L"cls_CMyServer", wizard->mnuNewEvent, {L"Changed", L"void", {{L"long", L"count"}, {L"char*", L"what"}}});
    EXPECT_EQ(ChildKeys(L"cls_CMyServer"),
              (std::vector<std::wstring>{L"mtd_Sum000", L"get_Title001", L"set_Title002", L"evt_Changed003"}));
    wizard->tvTreeView.Nodes(L"mtd_Sum000").Select();
    EXPECT_EQ(wizard->lblList.Caption(), L"Parameters of Sum");
    EXPECT_EQ(wizard->sbStatusBar.SimpleText(), L"VT_I4 Sum(long a,long b) with DISPID = 0xFFFFFFFF");
    wizard->tvTreeView.Nodes(L"evt_Changed003").Select();
    EXPECT_EQ(wizard->lvListView.ItemCount(), 2);
    EXPECT_EQ(wizard->lvListView.ListItems(2).SubItems(1), L"char*");
    const std::string header = FileText(folder / "CMyServer.h");
    EXPECT_NE(header.find("m_Title"), std::string::npos) << header;

    Choose(*wizard, wizard->mnuCheckDefinitions);
    EXPECT_EQ(OutputRows(), (std::vector<std::wstring>{L"OLE Definition is OK"}));

    WriteSumBody();
    Build();
    const fs::path server = folder / "Debug" / "MyServer.DLL";
    Register(server);
    RunScript("myserver.js");

    // A new id is written by the next build; the call by name finds it.
    wizard->tvTreeView.Nodes(L"mtd_Sum000").Select();
    {
        const auto answer = WhenShown(L"frmInputBox", [](Form& box) {
            dynamic_cast<velkast::forms::TextBox&>(*box.ControlNamed(L"txtInput")).SetText(L"0x1F");
            Press(box.ControlNamed(L"cmdOK")->hWnd());
        });
        Choose(*wizard, wizard->mnuChangeDispId);
    }
    Build();
    EXPECT_EQ(LibraryId(L"Sum"), 0x1F);
    RunScript("myserver.js");

    // A deleted method: its declaration goes, its body is commented out.
    wizard->tvTreeView.Nodes(L"mtd_Sum000").Select();
    {
        DialogResponder yes(L"", IDYES);
        Choose(*wizard, wizard->mnuDelete);
    }
    EXPECT_EQ(FileText(folder / "CMyServer.h").find("Sum("), std::string::npos);
    const std::string source = FileText(folder / "CMyServer.cpp");
    const std::size_t body = source.find("long CMyServer::Sum(");
    ASSERT_NE(body, std::string::npos) << source;
    EXPECT_EQ(source.substr(body - 2, 2), "/*") << source;

    Build();
    RunScript("myserver.js", L"without-sum");
}

// The server's type library imported on the "COM object" tab, its interface
// taken as offered, into files named apart from the server's own; a program
// on the wrapper, built with the project's compiler, calls the server's
// method and property through the wrapper's members.
TEST_F(NewComServer, TheServersLibraryImportedAsAComObjectDrivesTheServerThroughItsWrapper)
{
    Register(LIBSIFT_DLL);
    NewProject(L"COM server DLL");
    BuildServerWithSumAndTitle();
    Register(folder / "Debug" / "MyServer.DLL");

    frmInsertClass dialog(library);
    dialog.InitDialog(nullptr);
    dialog.Show();
    dialog.tsClasses.SetSelectedItem(3);
    dialog.AddCOMServer(Ansi(folder / "MyServer.tlb"));
    // As the file name dialog leaves chosen names.
    dialog.txtImplementation.SetCaption(L"ServerWrapper.cpp");
    dialog.txtImplementation.Tag = L"1";
    dialog.txtDefinition.SetCaption(L"ServerWrapper.h");
    dialog.txtDefinition.Tag = L"1";
    std::vector<std::wstring> offered;
    {
        const auto answer = WhenShown(L"frmInsertAXInterfaces", [&offered](Form& form) {
            auto& interfaces = dynamic_cast<frmInsertAXInterfaces&>(form);
            for (long row = 0; row < interfaces.lstInterfaces.ListCount(); ++row)
                offered.push_back(interfaces.lstInterfaces.List(row));
            Press(interfaces.cmdOK.hWnd());
        });
        Press(dialog.cmdInsert.hWnd());
    }
    if (dialog.Loaded())
        dialog.Unload();
    ASSERT_EQ(offered.size(), 1u);
    const std::string wrapperClass = Ansi(offered[0]);
    const std::string wrapper = FileText(folder / "ServerWrapper.h");
    EXPECT_NE(wrapper.find("class " + wrapperClass + " : public VelkDispatchDriver"), std::string::npos) << wrapper;
    Build();

    const fs::path program = folder / "driver";
    fs::create_directories(program);
    for (const char* file : {"ServerWrapper.h", "ServerWrapper.cpp"})
        fs::copy_file(folder / file, program / file);
    std::ofstream(program / "stdafx.h", std::ios::binary) << "#include <velkast.h>\n#include \"ServerWrapper.h\"\n";
    std::ofstream(program / "main.cpp", std::ios::binary) << "#include \"stdafx.h\"\n#include <stdio.h>\n\n"
                                                             "int main()\n{\n    CoInitialize(NULL);\n    {\n        "
                                                          << wrapperClass
                                                          << " server;\n"
                                                             "        if (!server.CreateDispatch(\"MyServer.CMyServer\"))\n"
                                                             "            return 2;\n"
                                                             "        server.SetTitle(\"wrapped\");\n"
                                                             "        printf(\"sum %ld title %s\\n\", (long)server.Sum(2, 3), "
                                                             "(const char*)server.GetTitle());\n"
                                                             "    }\n    CoUninitialize();\n    return 0;\n}\n";
    const std::string compile = std::string("\"") + CBUILDER_TOOLS_DIR +
                                "\\g++.exe\" main.cpp ServerWrapper.cpp -o driver.exe -l\"velkast_MWD\" -lole32 "
                                "-loleaut32 -luuid -lgdi32 -luser32 -lkernel32";
    const velkast::testing::CapturedRun compiled =
        velkast::testing::RunCapturingOutput(velkast::com::WideFromAnsi(compile), program.wstring());
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output;
    const velkast::testing::CapturedRun run =
        velkast::testing::RunCapturingOutput((program / "driver.exe").wstring(), program.wstring());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("sum 5 title wrapped"), std::string::npos) << run.output;
}

// The program: started by COM it shows no window, serves the script and
// ends when the script releases its last object.
TEST_F(NewComServer, AProgramWithAClassOfTheOLEWizardRegistersItselfServesAScriptAndEndsAtTheLastRelease)
{
    NewProject(L"COM server program");
    EXPECT_EQ(FileText(folder / "MyServer.vkp.ini").find("ProjectType=DLL"), std::string::npos);
    BuildServerWithSumAndTitle();

    const std::wstring program = (folder / "Debug" / "MyServer.EXE").wstring();
    classlib_test::ServerProcess registering = classlib_test::ServerProcess::Start(L"\"" + program + L"\" /RegServer");
    ASSERT_TRUE(registering.WaitForEnd(classlib_test::ServerTimeout));
    EXPECT_EQ(registering.ExitCode(), 0u);
    RunScript("myserver.js");
    // The script's release ended the server that COM started for it.
    EXPECT_TRUE(velkast::testing::PumpUntil([&] { return !ProgramRuns(program); }, classlib_test::ServerTimeout));

    classlib_test::ServerProcess unregistering =
        classlib_test::ServerProcess::Start(L"\"" + program + L"\" /UnregServer");
    ASSERT_TRUE(unregistering.WaitForEnd(classlib_test::ServerTimeout));
    EXPECT_FALSE(velkast::testing::ClassesRootKeyExists(L"MyServer.CMyServer"));
}

} // namespace
} // namespace cbuilder::comexport::testing
