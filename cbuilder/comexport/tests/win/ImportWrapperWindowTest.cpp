// The wrapper imports of "Insert new class" on the ledger inside the IDE's
// windows, driven by messages under the null driver, through the real type
// library importer and the gallery's style sheets: the server tab on a
// library with a dual interface, two derived from it and an event interface
// (the interface choice, Cancel, the user's file, the refusals, the wrappers
// built with the project, the imported servers listed); the interface
// choice on names holding quotes; the control tab and the wrapper offer on
// the editor control.
#include "InsertClassDialog.h"

#include "ComExportWindows.h"
#include "clsClasses.h"
#include "frmInsertAX.h"
#include "frmInsertAXInterfaces.h"

#include "clsEnumActiveX.h"

#include "clsSaveForm.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "NamedDispatch.h"
#include "Programs.h"

#include <algorithm>
#include <fstream>

namespace cbuilder::comexport::testing {
namespace {

namespace fs = std::filesystem;
using velkast::testing::DialogResponder;
using velkast::testing::TimerAct;

// One constant serves as the key looked up in the catalogue, as the class the placed control
// reports and as the user data the wrapper's class is later found by.
constexpr char HilitorProgID[] = "HILITOR.HilitorCtrl.1";

// The dialog's captions and boxes hold wide text, while the fixture's paths and tags are narrow,
// so expected values are widened before they are compared.
std::wstring W(const std::string& text)
{
    return velkast::com::WideFromAnsi(text);
}

// What the interface choice offered, and how the test answered it.
struct InterfaceChoice {
    // Names are given as the list shows them, prefix included: AXISquare, not ISquare. Left empty,
    // every row keeps its check.
    std::vector<std::wstring> uncheck;
    bool ok = true;
    // Stays false when the choice never opens, which is how the refusals show that they came
    // first.
    bool shown = false;
    // Runs parallel to checked: entry n of both describes row n.
    std::vector<std::wstring> offered;
    std::vector<bool> checked;
};

// Reads the choice's rows, unchecks the named ones and presses OK or Cancel.
void Answer(frmInsertAXInterfaces& form, InterfaceChoice& choice)
{
    choice.shown = true;
    for (long row = 0; row < form.lstInterfaces.ListCount(); ++row) {
        choice.offered.push_back(form.lstInterfaces.List(row));
        // Read before this row is unchecked below, so checked records the state the form opened
        // with.
        choice.checked.push_back(form.lstInterfaces.Checked(row));
        // Only an exact match is unchecked. A name that is not listed is passed over silently, so
        // the tests compare offered as well.
        for (const std::wstring& name : choice.uncheck)
            if (form.lstInterfaces.List(row) == name)
                form.lstInterfaces.SetChecked(row, false);
    }
    // The press comes last because it ends the choice; the rows have to be read while the form is
    // still open.
    Press(choice.ok ? form.cmdOK.hWnd() : form.cmdCancel.hWnd());
}

// The timer keeps a reference to choice, so choice has to be declared first and outlive it. The
// form is recognised by its name alone, and the cast relies on that name belonging to this one
// form type.
TimerAct WhenChoiceShown(InterfaceChoice& choice)
{
    return WhenShown(L"frmInsertAXInterfaces",
                     [&choice](velkast::forms::Form& form) { Answer(static_cast<frmInsertAXInterfaces&>(form), choice); });
}

// A control newly placed on a form, as the designer hands it to the builder.
class PlacedControl : public velkast::testing::NamedDispatch {
public:
    // The position of a name in this list is the index InvokeMember receives, so GetClass has to
    // stay first.
    explicit PlacedControl(const char* classText)
        : NamedDispatch({L"GetClass", L"AddUserProperty", L"AddUserEvent", L"SortProperties", L"SortEvents"}),
          classText_(W(classText))
    {
    }

protected:
    // Only GetClass answers with a value. The other four names succeed without doing anything,
    // which lets the caller's sequence of calls run through.
    HRESULT InvokeMember(std::size_t index, DISPPARAMS&, VARIANT* result) override
    {
        // The result is null when the caller does not want a return value, so it is tested before
        // it is filled.
        if (result && index == 0) {
            V_VT(result) = VT_BSTR;
            // Each call allocates a new string that passes to the caller with the variant;
            // classText_ remains the control's own.
            V_BSTR(result) = SysAllocString(classText_.c_str());
        }
        return S_OK;
    }

private:
    std::wstring classText_;
};

// Adds the importer's registration and the ways to the server and control tabs to the dialog
// fixture. Each test begins with the dialog already shown on the ledger.
class ImportWrapperWindow : public InsertClassDialogTest {
protected:
    // The dialog creates its importer when it is made.
    void SetUp() override
    {
        // A failure here leaves SetUp before the base has made the dialog. The test body is then
        // skipped but TearDown still runs, and it copes with a null dialog.
        ASSERT_EQ(velkast::testing::RegisterServer(LIBSIFT_DLL), 0);
        InsertClassDialogTest::SetUp();
    }

    void OpenServerTabWithFigures()
    {
        // Tabs are counted from 1, so 3 is the COM object tab. The library is handed over directly
        // instead of through a double click on the list.
        dialog->tsClasses.SetSelectedItem(3);
        dialog->AddCOMServer(FIGURES_TLB);
    }
    // The catalogue's row of the editor control selected on the control tab.
    void SelectEditorControl()
    {
        // The catalogue is built before the tab is selected, so that the tab has controls to list.
        velkast::documents::ActiveXCatalogue().BuildControlList();
        dialog->tsClasses.SetSelectedItem(2);
        const auto controls = library.documents->GetActiveXList();
        ASSERT_TRUE(controls);
        // A row need not stand at its control's place in the catalogue. ItemData holds that place
        // counted from 1, so a row with 5 belongs to element 4.
        for (long row = 0; row < dialog->lstOptions.ListCount(); ++row)
            if ((*controls)[static_cast<std::size_t>(dialog->lstOptions.ItemData(row)) - 1].ProgID == HilitorProgID)
                dialog->lstOptions.SetListIndex(row);
        // The proposed file name follows the selected row, so this shows that the control was
        // found and its selection took effect.
        ASSERT_EQ(dialog->txtImplementation.Caption(), L"HilitorCtrl.cpp");
    }
    // Asks the project, not the disk: a file that was written but never added gives false.
    bool InProject(const std::string& file) { return File(folder / file) != nullptr; }
    std::string BuilderFile(const std::string& file) const { return FileText(fs::path(library.builderFolder) / file); }
};

TEST_F(ImportWrapperWindow, TheServerTabImportsTheCheckedInterfacesAndTheProjectBuildsWithThem)
{
    clsClasses service(library);
    // With no header marked yet the service returns a null variant, not an empty array.
    EXPECT_EQ(service.GetListOfDefinedServers().Get().vt, VT_NULL);
    OpenServerTabWithFigures();
    // The same server again keeps the two rows.
    dialog->AddCOMServer(FIGURES_TLB);
    // One row is the standing entry for adding a server and the other is the library; a second
    // entry for the same library would make three.
    ASSERT_EQ(dialog->lstOptions.ListCount(), 2);
    EXPECT_EQ(dialog->lstOptions.List(1), W(FIGURES_TLB));
    EXPECT_EQ(dialog->txtClassName.Text(), L"AX");
    EXPECT_EQ(dialog->txtImplementation.Caption(), L"Figures.cpp");
    EXPECT_EQ(dialog->txtDefinition.Caption(), L"Figures.h");

    InterfaceChoice choice{{L"AXISquare"}};
    {
        // The answer is armed before the press, because the choice opens and closes while Press is
        // still running. The block ends the timer once the import has returned.
        TimerAct answer = WhenChoiceShown(choice);
        Press(dialog->cmdInsert.hWnd());
    }
    ASSERT_TRUE(choice.shown);
    // The event interface of the coclass is not offered; the others are, checked.
    EXPECT_EQ(choice.offered, (std::vector<std::wstring>{L"AXIShape", L"AXICircle", L"AXISquare"}));
    EXPECT_EQ(choice.checked, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(dialog->Visible());

    const std::string header = FileText(folder / "Figures.h");
    const std::size_t base = header.find("class AXIShape : public VelkDispatchDriver\r\n");
    const std::size_t derived = header.find("class AXICircle : public AXIShape\r\n");
    ASSERT_NE(base, std::string::npos) << header;
    ASSERT_NE(derived, std::string::npos) << header;
    // A C++ base class has to be complete before another derives from it, so the position in the
    // header matters and not just the presence of both classes.
    EXPECT_LT(base, derived);
    EXPECT_NE(header.find("\tlong Grow(long by, BOOL twice, VARIANT tag);\r\n"), std::string::npos) << header;
    EXPECT_NE(header.find("\tvoid Measure(short* steps, BSTR* unit);\r\n"), std::string::npos) << header;
    // The names are searched for in the whole header, so neither the unchecked interface nor the
    // event interface may leave even a mention behind.
    EXPECT_EQ(header.find("AXISquare"), std::string::npos);
    EXPECT_EQ(header.find("ShapeEvents"), std::string::npos);
    EXPECT_NE(FileText(folder / "Figures.cpp").find("double AXIShape::Area()\r\n"), std::string::npos);
    // The copy of what the style sheets saw: the base ordered before its derived interface.
    const std::string copy = BuilderFile("lastTLIB_Copy.xml");
    // The leading zeros make a text sort agree with the numeric order, 009998 before 009999. Only
    // the presence of both keys is checked here; their effect is the order found in the header
    // above.
    EXPECT_NE(copy.find("<ISORT_ORDER>009998</ISORT_ORDER>"), std::string::npos);
    EXPECT_NE(copy.find("<ISORT_ORDER>009999</ISORT_ORDER>"), std::string::npos);

    // The tag stores the path with backslashes, which leaves the slash free to part it from the
    // library name: C:/t/f.tlb becomes asvr:C:\t\f.tlb/Figures.
    std::string server = FIGURES_TLB;
    std::replace(server.begin(), server.end(), '/', '\\');
    const std::string tag = "asvr:" + server + "/Figures";
    // Has to hold before the next lines, which use the file object without testing it for null.
    ASSERT_TRUE(InProject("Figures.h"));
    EXPECT_EQ(File(folder / "Figures.h")->UserData(), tag);
    EXPECT_EQ(File(folder / "Figures.cpp")->UserData(), tag);
    EXPECT_NE(FileText(folder / "stdafx.h").find("Figures.h"), std::string::npos);
    const velkast::com::Variant servers = service.GetListOfDefinedServers();
    ASSERT_EQ(servers.Get().vt, VT_ARRAY | VT_BSTR);
    // The first index picks the field and the second the server, both counted from 1, so {2, 1} is
    // the library name of the first server.
    LONG indices[2] = {2, 1};
    // This local hides the fixture's library for the rest of the test. The service was made from
    // that one earlier and is not affected.
    BSTR library = nullptr;
    SafeArrayGetElement(servers.Get().parray, indices, &library);
    EXPECT_EQ(std::wstring(library ? library : L""), L"Figures");
    // SafeArrayGetElement hands out a copy of the string, which the caller has to free.
    SysFreeString(library);

    RunPass();
    const velkast::testing::CapturedRun build = Make();
    EXPECT_EQ(build.exitCode, 0) << build.output;
    // The exit code alone would also be 0 if the wrapper had been left out of the makefile, so the
    // output has to name its source.
    EXPECT_NE(build.output.find("Figures.cpp"), std::string::npos) << build.output;
}

// A program of the user's on the wrapper of a real server (the importer
// itself, registered here): built with the project's compiler, it reaches
// the server through the wrapper's members.
TEST_F(ImportWrapperWindow, AProgramDrivesARealServerThroughItsWrapper)
{
    dialog->tsClasses.SetSelectedItem(3);
    dialog->AddCOMServer(velkast::com::AnsiFromWide(LIBSIFT_DLL));
    ASSERT_EQ(dialog->txtDefinition.Caption(), L"Libsift.h");
    // The defaults uncheck nothing and press OK.
    InterfaceChoice choice;
    {
        TimerAct answer = WhenChoiceShown(choice);
        Press(dialog->cmdInsert.hWnd());
    }
    EXPECT_EQ(choice.offered, std::vector<std::wstring>{L"AXIImporter"});
    ASSERT_TRUE(InProject("Libsift.h"));
    RunPass();
    const velkast::testing::CapturedRun build = Make();
    ASSERT_EQ(build.exitCode, 0) << build.output;

    // The driver gets a folder of its own with its own stdafx.h. A quoted include looks first
    // beside the including file, so the copied wrapper source picks up this one and not the
    // project's.
    const fs::path program = folder / "driver";
    fs::create_directories(program);
    for (const char* file : {"Libsift.h", "Libsift.cpp"})
        fs::copy_file(folder / file, program / file);
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the compiler reads it.
    std::ofstream(program / "stdafx.h", std::ios::binary) << "#include <velkast.h>\n#include \"Libsift.h\"\n";
    // The inner block destroys the wrapper object before CoUninitialize, while COM is still
    // available. Exit code 2 tells a missing argument or a server that could not be created from a
    // successful run.
    std::ofstream(program / "main.cpp", std::ios::binary) << R"(#include "stdafx.h"
#include <stdio.h>

int main(int argc, char** argv)
{
    CoInitialize(NULL);
    {
        AXIImporter importer;
        if (argc < 2 || !importer.CreateDispatch("Libsift.Importer"))
            return 2;
        printf("library %s\n", (const char*)importer.GetLibraryName(argv[1]));
    }
    CoUninitialize();
    return 0;
}
)";
    // The compiler as the build found it (Make set its environment).
    const std::string compile = std::string("\"") + CBUILDER_TOOLS_DIR +
                                "\\g++.exe\" main.cpp Libsift.cpp -o driver.exe -l\"velkast_MWD\" -lole32 -loleaut32 "
                                "-luuid -lgdi32 -luser32 -lkernel32";
    // Started in the driver's folder, because the command names its sources and its output without
    // a path.
    const velkast::testing::CapturedRun compiled = velkast::testing::RunCapturingOutput(W(compile), program.wstring());
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output;
    const velkast::testing::CapturedRun run = velkast::testing::RunCapturingOutput(
        (program / "driver.exe").wstring() + L" " + W(FIGURES_TLB), program.wstring());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The program never contains the word Figures itself. It can only come from the server, which
    // read the library named on the command line and returned its name through the wrapper.
    EXPECT_NE(run.output.find("library Figures"), std::string::npos) << run.output;
}

TEST_F(ImportWrapperWindow, CancelInTheInterfaceChoiceChangesNothing)
{
    OpenServerTabWithFigures();
    // Counted after the server was added and just before Insert, so any difference would come from
    // the canceled import.
    const std::int32_t files = library.projectTree->files().Count();
    InterfaceChoice choice;
    choice.ok = false;
    {
        TimerAct answer = WhenChoiceShown(choice);
        Press(dialog->cmdInsert.hWnd());
    }
    ASSERT_TRUE(choice.shown);
    // The dialog stays open for another try, with the tip reporting the cancel and the progress
    // bar hidden again.
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(library.projectTree->files().Count(), files);
    EXPECT_FALSE(InProject("Figures.h"));
    EXPECT_EQ(dialog->lblTip.Caption(), L"Import process canceled");
    EXPECT_FALSE(dialog->pbImport.Visible());
    EXPECT_EQ(clsClasses(library).GetListOfDefinedServers().Get().vt, VT_NULL);
}

TEST_F(ImportWrapperWindow, TheRefusalsComeBeforeAnyImport)
{
    dialog->tsClasses.SetSelectedItem(3);
    {
        // A new responder for each press makes Boxes count that press alone. Exactly one box means
        // that the first refusal ended the command.
        DialogResponder responder(L"");
        Press(dialog->cmdInsert.hWnd());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Select OLE (COM) server by double-clicking on the list!");
    }
    dialog->AddCOMServer(FIGURES_TLB);
    // A blank inside the name, a C++ keyword and a leading digit: three separate ways for a prefix
    // to be invalid.
    for (const wchar_t* prefix : {L"A X", L"new", L"9"}) {
        dialog->txtClassName.SetText(prefix);
        // The file names are set to good ones after the prefix, which leaves the prefix as the
        // only thing to refuse.
        dialog->txtImplementation.SetCaption(L"Figures.cpp");
        dialog->txtDefinition.SetCaption(L"Figures.h");
        DialogResponder responder(L"");
        Press(dialog->cmdInsert.hWnd());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Enter valid C++ name for the class!");
    }
    // A file of the user's named as an output stays unless replaced.
    dialog->txtClassName.SetText(L"");
    // An empty prefix is not refused: the command goes on as far as the question about the
    // existing header.
    dialog->txtImplementation.SetCaption(L"Figures.cpp");
    dialog->txtDefinition.SetCaption(L"Figures.h");
    std::ofstream(folder / "Figures.h", std::ios::binary) << "my own figures\r\n";
    InterfaceChoice choice;
    {
        // Armed although the choice must not open. If it did, it would be recorded and answered
        // instead of waiting for a user.
        TimerAct answer = WhenChoiceShown(choice);
        DialogResponder responder(L"", IDNO);
        Press(dialog->cmdInsert.hWnd());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text,
                  W("File " + Name("Figures.h") + " already exists. Do you want to replace it?"));
    }
    EXPECT_FALSE(choice.shown);
    EXPECT_EQ(FileText(folder / "Figures.h"), "my own figures\r\n");
    // Only the header was in the way, yet "No" stops the implementation from being written too.
    EXPECT_FALSE(std::filesystem::exists(folder / "Figures.cpp"));
    EXPECT_TRUE(dialog->Visible());
}

TEST_F(ImportWrapperWindow, NamesHoldingQuotesAreComparedInCode)
{
    // The form rewrites the file it is given, so it works on a copy, and the second pass below
    // starts from what the first one left.
    const fs::path xml = folder / "quoted.xml";
    fs::copy_file(Data("quoted-names.xml"), xml);
    {
        // All offered names kept: the one that is no C++ name ends the import.
        InterfaceChoice choice;
        TimerAct answer = WhenChoiceShown(choice);
        DialogResponder responder(L"");
        frmInsertAXInterfaces form(library);
        EXPECT_FALSE(form.ManageActiveX_XMLFile(Ansi(xml)));
        form.Unload();
        EXPECT_EQ(choice.offered, (std::vector<std::wstring>{L"it's", L"Plain"}));
        ASSERT_EQ(responder.Boxes().size(), 1u);
        // The box puts the name between single quotes of its own, hence the third quote in 'it's'.
        EXPECT_NE(responder.Boxes()[0].text.find(L"'it's'"), std::wstring::npos);
    }
    // The event interface named with double quotes went with the first choice.
    EXPECT_EQ(FileText(xml).find("say"), std::string::npos);
    // With the illegal name unchecked only Plain is left, and the same file that was refused
    // before now passes.
    InterfaceChoice choice{{L"it's"}};
    TimerAct answer = WhenChoiceShown(choice);
    frmInsertAXInterfaces form(library);
    EXPECT_TRUE(form.ManageActiveX_XMLFile(Ansi(xml)));
    form.Unload();
    const std::string text = FileText(xml);
    // The closing tag is part of the search, so only an element whose name ends this way counts,
    // not the text elsewhere.
    EXPECT_EQ(text.find("it's</NAME>"), std::string::npos) << text;
    // Numbered names appear beside "fine", which is kept as it is.
    EXPECT_NE(text.find("<PARAM NAME=\"Param1\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<PARAM NAME=\"Param2\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<PARAM NAME=\"fine\">"), std::string::npos) << text;
}

TEST_F(ImportWrapperWindow, TheControlTabImportsTheEditorControlAndMarksItsClass)
{
    SelectEditorControl();
    InterfaceChoice choice;
    {
        TimerAct answer = WhenChoiceShown(choice);
        Press(dialog->cmdInsert.hWnd());
    }
    ASSERT_TRUE(choice.shown);
    // The prefix is put before the interface name unchanged: AX and _DHilitor give AX_DHilitor.
    EXPECT_EQ(choice.offered, std::vector<std::wstring>{L"AX_DHilitor"});
    EXPECT_FALSE(dialog->Visible());
    const std::string header = FileText(folder / "HilitorCtrl.h");
    // A control's wrapper derives from VelkControl, where the interfaces of the server tab derive
    // from VelkDispatchDriver.
    EXPECT_NE(header.find("class AX_DHilitor : public VelkControl\r\n"), std::string::npos) << header;
    EXPECT_NE(header.find("\tconst CLSID& GetCLSID()\r\n"), std::string::npos) << header;
    EXPECT_NE(FileText(folder / "class_data.temp").find("AX_DHilitor@@ 1"), std::string::npos);
    // Two marks are kept apart: the class carries the ProgID, by which a placed control finds its
    // wrapper, and the header file carries the server tag.
    EXPECT_NE(library.projectTree->files().FindClass_ByUserData(HilitorProgID, FILETYPE_DEFINITION), nullptr);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // tag begins with asvr:.
    EXPECT_NE(File(folder / "HilitorCtrl.h")->UserData().rfind("asvr:", 0), std::string::npos);

    RunPass();
    const velkast::testing::CapturedRun build = Make();
    EXPECT_EQ(build.exitCode, 0) << build.output;
}

TEST_F(ImportWrapperWindow, ThePlacedControlIsOfferedItsWrapper)
{
    velkast::documents::ActiveXCatalogue().BuildControlList();
    // "No, don't create" adds nothing.
    {
        // The offer runs on a dialog object of its own, not on the fixture's, which is already
        // open.
        frmInsertClass offer(library);
        TimerAct answer = WhenShown(L"frmInsertAX", [](velkast::forms::Form& form) {
            EXPECT_EQ(form.Caption(), frmInsertAX::WrapperCaption);
            Press(static_cast<frmInsertAX&>(form).cmdNo.hWnd());
        });
        offer.AutoInsertAX(HilitorProgID, nullptr);
        offer.Unload();
    }
    EXPECT_FALSE(InProject("HilitorCtrl.h"));
    // "Yes, create" imports the control; the choice shows after the offer.
    InterfaceChoice choice;
    std::wstring proposed;
    // One timer serves both forms. False keeps it waiting, so the branch for the offer returns
    // false after its press, and only the answered choice ends it with true.
    TimerAct answer([&] {
        for (velkast::forms::Form* form : velkast::forms::Forms()) {
            if (!form->Visible())
                continue;
            if (form->Name() == L"frmInsertAX") {
                auto& offer = static_cast<frmInsertAX&>(*form);
                // Read before the press, while the offer still shows what it proposed.
                proposed = offer.txtClassName.Text() + L"|" + offer.txtImplementation.Caption();
                Press(offer.cmdYes.hWnd());
                // The loop is left at once, since the press can change the collection of forms
                // being walked.
                return false;
            }
            if (form->Name() == L"frmInsertAXInterfaces") {
                Answer(static_cast<frmInsertAXInterfaces&>(*form), choice);
                return true;
            }
        }
        return false;
    });
    frmInsertClass offer(library);
    offer.AutoInsertAX(HilitorProgID, nullptr);
    offer.Unload();
    EXPECT_EQ(proposed, L"AX|HilitorCtrl.cpp");
    EXPECT_TRUE(choice.shown);
    EXPECT_TRUE(InProject("HilitorCtrl.h"));
    EXPECT_NE(library.projectTree->files().FindClass_ByUserData(HilitorProgID, FILETYPE_DEFINITION), nullptr);
}

// With the builder's AutoAX option on (as it is unless set), a control
// placed on a form is offered its wrapper once: a control that has one is
// not asked about again.
TEST_F(ImportWrapperWindow, ThePlacedControlIsAskedAboutThroughTheFormService)
{
    velkast::documents::ActiveXCatalogue().BuildControlList();
    codegen::clsSaveForm forms(library);
    PlacedControl editor(HilitorProgID);
    // Counts across both placements, so the second one has to leave it at 1.
    int offers = 0;
    InterfaceChoice choice;
    {
        TimerAct answer([&] {
            for (velkast::forms::Form* form : velkast::forms::Forms()) {
                if (form->Visible() && form->Name() == L"frmInsertAX") {
                    ++offers;
                    Press(static_cast<frmInsertAX&>(*form).cmdYes.hWnd());
                    return false;
                }
                if (form->Visible() && form->Name() == L"frmInsertAXInterfaces") {
                    Answer(static_cast<frmInsertAXInterfaces&>(*form), choice);
                    return true;
                }
            }
            return false;
        });
        forms.WhenNewControlCreated(0, &editor);
    }
    EXPECT_EQ(offers, 1);
    // The second half means something only if the wrapper exists; without it another offer would
    // be right.
    ASSERT_TRUE(InProject("HilitorCtrl.h"));
    {
        // No offer is expected here. One that came would be counted and closed with "No", so the
        // test would fail on the count instead of hanging.
        TimerAct answer = WhenShown(L"frmInsertAX", [&](velkast::forms::Form& form) {
            ++offers;
            Press(static_cast<frmInsertAX&>(form).cmdNo.hWnd());
        });
        forms.WhenNewControlCreated(0, &editor);
    }
    EXPECT_EQ(offers, 1);
}

} // namespace
} // namespace cbuilder::comexport::testing
