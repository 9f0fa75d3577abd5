// The event wizard on the real design surface, driven by messages inside its
// modal loop: the code list from a gallery folder (crafted ones and the
// shipped one), the name checks, the wizard page with the form's controls
// and the project's forms, the code of both shipped code wizards compiled
// inside a handler, and the stored position.
#include "FormClassCompile.h"
#include "PropSetWizFixture.h"

#include "frmEventWizard.h"

#include "MemoryProject.h"
#include "WindowsSystem.h"

#include "Bstr.h"
#include "Screen.h"
#include "Settings.h"
#include "TimerAct.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace cbuilder::codegen::testing {
namespace {

using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

// The entry that is offered even when the gallery holds no code wizard. It is checked at first
// and, at index 0, leaves the handler's body empty.
constexpr const char* kNoCode = "Don't create any code";

// Each test runs the real dialog through RunDialog and then checks the fields that RunDialog
// filled in. The base fixture supplies the folder, the documents, the design surface and the
// recorded messages, and this class adds a project and the means to fill or switch the gallery.
class EventWizardTest : public PropSetWizTest {
protected:
    // The base set-up has to come first, because the project's paths and library_ build on what it
    // prepares.
    void SetUp() override
    {
        PropSetWizTest::SetUp();
        library_.os = std::make_unique<win::WindowsSystem>();
        auto project = std::make_unique<MemoryProject>(AnsiFromWide(File(L"demo.vcp")));
        // The source file comes first on purpose: it must not be offered as a form, and the forms'
        // numbers in the wizard's variables (LIST2 and LIST3) match their places in this order.
        project->Add(AnsiFromWide(File(L"demo.cpp")), FILETYPE_IMPLEMENTATION);
        project->Add(AnsiFromWide(File(L"forms\\frmHello.form")), FILETYPE_FORM);
        project->Add(AnsiFromWide(File(L"frmMain.form")), FILETYPE_FORM);
        library_.projectTree = std::move(project);
    }

    // A code wizard of the test's own gallery with the files given.
    void MakeCodeWizard(const std::string& entry, const std::map<std::string, std::string>& files)
    {
        // The folder's name becomes the entry's text in the code list, so the entry "Beep" is
        // chosen by that same name.
        const std::filesystem::path folder = std::filesystem::path(CodeWizards()) / entry;
        std::filesystem::create_directories(folder);
        // Binary mode keeps the bytes as given, since a static.txt must come back unchanged as the
        // implementation.
        for (const auto& [name, text] : files)
            std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::wstring CodeWizards() const { return folder_ + L"\\Galery\\Code Wizards"; }
    // Points the library at the shipped data instead of the test's folder, so it has to be called
    // before RunDialog loads the dialog.
    void UseShippedGallery() { library_.builderFolder = AnsiFromWide(SHIPPED_DATA_DIR); }

    // Opens the dialog as the event-handler service does (existing handlers
    // listed, then InitDialog, then modal) and runs the scenario inside its
    // modal loop; a scenario that leaves it open ends with Cancel.
    void RunDialog(int mode, const std::string& name, const std::vector<std::wstring>& handlers,
                   const std::function<void(frmEventWizard&)>& scenario)
    {
        // A new dialog for each run, so no choice or typed name carries over from an earlier one.
        frmEventWizard dialog(library_, &documents_);
        dialog.Load();
        for (const std::wstring& handler : handlers)
            dialog.cmbText.AddItem(handler);
        dialog.InitDialog(mode, name);
        // Has to be set up before the modal Show, which does not return until the dialog closes.
        // Returning false while the dialog is not yet visible leaves the scenario for a later
        // tick, and returning true ends the act.
        velkast::testing::TimerAct act([&] {
            if (!dialog.Visible())
                return false;
            scenario(dialog);
            // Without this, a scenario that leaves the dialog open would keep Show from returning.
            // A cancelled run shows up as a false result_.
            if (dialog.Visible())
                Click(dialog.cmdCancel);
            return true;
        });
        dialog.Show(true);
        // The outcome is copied while the dialog still exists. The next run overwrites these
        // fields, so a test with several runs must read them in between.
        result_ = dialog.result;
        textResult_ = dialog.m_textResult;
        implementation_ = dialog.m_implementation;
        alreadyDefined_ = dialog.m_AlreadyDefined;
        dialog.Unload();
    }

    // SendMessage returns only after the button has handled the click, so the line after a Click
    // can already check its effect.
    static void Click(velkast::forms::CommandButton& button) { SendMessageW(button.hWnd(), BM_CLICK, 0, 0); }

    // Types into the name box's edit field over what it held.
    static void TypeName(frmEventWizard& dialog, const std::wstring& text)
    {
        // The combo box keeps its text in a child window of class Edit, and the characters have to
        // go there rather than to the combo box itself.
        HWND edit = FindWindowExW(dialog.cmbText.hWnd(), nullptr, L"Edit", nullptr);
        // Selects the whole text so that the backspace clears it in one go. With an empty text the
        // box therefore ends up empty.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, WM_CHAR, VK_BACK, 0);
        // Sending one character at a time changes the text step by step, as a user would:
        // "OnShared2" passes through "OnShared" before its last character.
        for (wchar_t c : text)
            SendMessageW(edit, WM_CHAR, c, 0);
    }

    // Selects the entry whose text matches exactly. A missing entry is recorded as a failure but
    // does not end the scenario, which goes on with the selection it had.
    static void ChooseCode(frmEventWizard& dialog, const std::wstring& entry)
    {
        for (long index = 0; index < dialog.lstCode.ListCount(); ++index)
            if (dialog.lstCode.List(index) == entry)
                return dialog.lstCode.SetListIndex(index);
        ADD_FAILURE() << "no code entry " << AnsiFromWide(entry);
    }

    // Returns the entries in list order, so a comparison covers their number and order as well as
    // their texts.
    static std::vector<std::wstring> CodeEntries(frmEventWizard& dialog)
    {
        std::vector<std::wstring> entries;
        for (long index = 0; index < dialog.lstCode.ListCount(); ++index)
            entries.push_back(dialog.lstCode.List(index));
        return entries;
    }

    // Returns the index of every checked entry, so comparing with a single index also proves that
    // no other entry is checked.
    static std::vector<long> CheckedEntries(frmEventWizard& dialog)
    {
        std::vector<long> checked;
        for (long index = 0; index < dialog.lstCode.ListCount(); ++index)
            if (dialog.lstCode.Checked(index))
                checked.push_back(index);
        return checked;
    }

    // On the shipped "Set control text" wizard's page: picks the control
    // and types the text, then Finish.
    void FinishSetControlText(frmEventWizard& dialog, const std::wstring& control, const std::wstring& text)
    {
        // The same button serves twice: the first click opens the wizard page, and the second,
        // with the button now reading Finish, confirms it.
        ChooseCode(dialog, L"Set control text");
        Click(dialog.cmdOK);
        // A failed assertion leaves only this helper. The scenario's caller then cancels the
        // dialog, so the run still ends.
        ASSERT_TRUE(dialog.wz.Visible());
        velkast::forms::ComboBox& controls = dialog.wz.cmb[1];
        for (long index = 0; index < controls.ListCount(); ++index)
            if (controls.List(index) == control)
                controls.SetListIndex(index);
        dialog.wz.txt[1].SetText(text);
        Click(dialog.cmdOK);
    }

    // The outcome of the latest RunDialog, valid until the next one.
    bool result_ = false;
    std::string textResult_;
    std::string implementation_;
    bool alreadyDefined_ = false;
};

// No wizard folder is created here, so the list holds nothing but the fixed entry, and confirming
// it yields the proposed name with an empty implementation.
TEST_F(EventWizardTest, WithoutCodeWizardsOnlyNoCodeIsOfferedAndOkConfirmsTheName)
{
    RunDialog(frmEventWizard::editableNameMode, "When_lblAClick", {}, [&](frmEventWizard& dialog) {
        EXPECT_EQ(dialog.Caption(), L"Event Wizard");
        EXPECT_EQ(CodeEntries(dialog), std::vector<std::wstring>{WideFromAnsi(kNoCode)});
        EXPECT_EQ(CheckedEntries(dialog), std::vector<long>{0});
        EXPECT_EQ(dialog.lblExpl.Caption(), L"No additional code will be generated inside function body");
        EXPECT_TRUE(dialog.cmbText.Visible());
        EXPECT_FALSE(dialog.txtHandler.Visible());
        EXPECT_FALSE(dialog.cmdPrev.Visible());
        Click(dialog.cmdOK);
    });
    EXPECT_TRUE(result_);
    EXPECT_EQ(textResult_, "When_lblAClick");
    EXPECT_EQ(implementation_, "");
    EXPECT_FALSE(alreadyDefined_);
}

TEST_F(EventWizardTest, AStaticTextConfirmsAtOnceWithItsTextAndOnlyTheChosenEntryIsChecked)
{
    // Only one of the two wizards has a description.txt, so both the description and the text that
    // replaces a missing one are seen.
    MakeCodeWizard("Beep", {{"static.txt", "\tMessageBeep(MB_OK);"}});
    MakeCodeWizard("Quiet", {{"description.txt", "Does nothing quietly"}, {"static.txt", "\t;"}});
    RunDialog(frmEventWizard::editableNameMode, "When_lblAClick", {}, [&](frmEventWizard& dialog) {
        ChooseCode(dialog, L"Quiet");
        EXPECT_EQ(dialog.lblExpl.Caption(), L"Does nothing quietly");
        ChooseCode(dialog, L"Beep");
        EXPECT_EQ(dialog.lblExpl.Caption(), L"No explanation available for this code");
        // Compared with the current index rather than a fixed number, so the check does not depend
        // on how the list is ordered.
        EXPECT_EQ(CheckedEntries(dialog), std::vector<long>{dialog.lstCode.ListIndex()});
        // A click on another entry's check box selects that entry instead.
        dialog.lstCode.SetChecked(0, true);
        EXPECT_EQ(dialog.lstCode.ListIndex(), 0);
        EXPECT_EQ(CheckedEntries(dialog), std::vector<long>{0});
        // The check box moved the selection to entry 0, so Beep has to be chosen again before OK
        // can return its text.
        ChooseCode(dialog, L"Beep");
        Click(dialog.cmdOK);
        EXPECT_FALSE(dialog.wz.Visible());
    });
    EXPECT_TRUE(result_);
    EXPECT_EQ(implementation_, "\tMessageBeep(MB_OK);");
}

TEST_F(EventWizardTest, AWizardWithoutADescriptionSaysSoAndStaysOnTheFirstPage)
{
    // Two ways to lack a usable description of the steps: no wizdata.xml at all, and one that is
    // empty.
    MakeCodeWizard("Broken", {{"description.txt", "Not installed"}});
    MakeCodeWizard("Empty", {{"wizdata.xml", ""}});
    for (const wchar_t* entry : {L"Broken", L"Empty"}) {
        // Cleared for each entry, so the comparison below proves exactly one message per run.
        messages_->shown.clear();
        RunDialog(frmEventWizard::editableNameMode, "When_lblAClick", {}, [&](frmEventWizard& dialog) {
            ChooseCode(dialog, entry);
            Click(dialog.cmdOK);
            EXPECT_TRUE(dialog.Visible());
            EXPECT_FALSE(dialog.wz.Visible());
            EXPECT_EQ(dialog.cmdOK.Caption(), L"OK");
        });
        // False because the dialog was still open and RunDialog cancelled it.
        EXPECT_FALSE(result_);
        EXPECT_EQ(messages_->shown,
                  std::vector<std::string>{"Sorry, it seems that this wizard is not installed correctly!"});
    }
}

TEST_F(EventWizardTest, TypingAnExistingHandlerHidesTheCodeAndBindsTheEventToIt)
{
    // The proposed name is not among the handlers, so the dialog starts with the code list
    // showing.
    RunDialog(frmEventWizard::editableNameMode, "When_lblBClick", {L"When_lblAClick", L"OnShared"},
              [&](frmEventWizard& dialog) {
                  EXPECT_TRUE(dialog.lstCode.Visible());
                  EXPECT_FALSE(dialog.lblExisting.Visible());
                  TypeName(dialog, L"OnShared");
                  EXPECT_FALSE(dialog.lstCode.Visible());
                  EXPECT_FALSE(dialog.lblCode.Visible());
                  EXPECT_FALSE(dialog.lblExpl.Visible());
                  EXPECT_TRUE(dialog.lblExisting.Visible());
                  EXPECT_EQ(dialog.lblExisting.Caption(), L"Existing function will be used to handle this event");
                  // One more character makes it a new name again, which must bring the code list
                  // back.
                  TypeName(dialog, L"OnShared2");
                  EXPECT_TRUE(dialog.lstCode.Visible());
                  EXPECT_FALSE(dialog.lblExisting.Visible());
                  TypeName(dialog, L"OnShared");
                  Click(dialog.cmdOK);
              });
    EXPECT_TRUE(result_);
    EXPECT_TRUE(alreadyDefined_);
    EXPECT_EQ(textResult_, "OnShared");
}

TEST_F(EventWizardTest, AnEditableNameMustBeLegalCppAndMayNotBeEmpty)
{
    // In turn a dot, a leading digit, a keyword, letters outside ASCII, and two operator
    // characters.
    const wchar_t* illegal[] = {L"When_a.b", L"9lives", L"delete", L"When_\xE9t\xE9", L"a=b", L"x&y"};
    for (const wchar_t* name : illegal) {
        messages_->shown.clear();
        RunDialog(frmEventWizard::editableNameMode, "When_lblAClick", {}, [&](frmEventWizard& dialog) {
            TypeName(dialog, name);
            Click(dialog.cmdOK);
            EXPECT_TRUE(dialog.Visible());
            // After the refusal the focus is back in the edit field, ready for a correction.
            EXPECT_EQ(GetFocus(), FindWindowExW(dialog.cmbText.hWnd(), nullptr, L"Edit", nullptr));
            TypeName(dialog, L"");
            Click(dialog.cmdOK);
            EXPECT_TRUE(dialog.Visible()) << "an empty name is not taken";
        });
        EXPECT_FALSE(result_);
        // One message although OK was clicked twice: the empty name keeps the dialog open without
        // adding a message.
        EXPECT_EQ(messages_->shown, std::vector<std::string>{"Enter legal C++ for the function"})
            << AnsiFromWide(name);
    }
}

TEST_F(EventWizardTest, AFixedNameIsShownInBoldAndTakenAsItStands)
{
    RunDialog(frmEventWizard::fixedNameMode, "OnPaint", {}, [&](frmEventWizard& dialog) {
        EXPECT_FALSE(dialog.cmbText.Visible());
        EXPECT_TRUE(dialog.txtHandler.Visible());
        EXPECT_EQ(dialog.txtHandler.Caption(), L"OnPaint");
        // The weight is read from the font the window really uses, not from a property of the
        // control.
        LOGFONTW look{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog.txtHandler.hWnd(), WM_GETFONT, 0, 0)), sizeof look,
                   &look);
        EXPECT_EQ(look.lfWeight, FW_BOLD);
        Click(dialog.cmdOK);
    });
    EXPECT_TRUE(result_);
    EXPECT_EQ(textResult_, "OnPaint");
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(EventWizardTest, TheWizardPageSlidesInWithTheFormsControlsAndTheProjectsForms)
{
    UseShippedGallery();
    RunDialog(frmEventWizard::editableNameMode, "When_lblAClick", {}, [&](frmEventWizard& dialog) {
        EXPECT_EQ(CodeEntries(dialog).size(), 3u) << "no code and the two shipped wizards";
        ChooseCode(dialog, L"Set control text");
        Click(dialog.cmdOK);
        ASSERT_TRUE(dialog.wz.Visible());
        EXPECT_EQ(dialog.cmdOK.Caption(), L"Finish");
        EXPECT_TRUE(dialog.cmdPrev.Visible());
        EXPECT_TRUE(dialog.cmdNext.Visible());
        EXPECT_FALSE(dialog.cmdNext.Enabled()) << "one step only";
        // Widths are not in pixels, as ScaleToPixelsY below shows, so they are compared with a
        // tolerance.
        EXPECT_NEAR(dialog.Width(), 5880, 15);
        RECT client;
        GetClientRect(dialog.hWnd(), &client);
        RECT engine;
        GetWindowRect(dialog.wz.hWnd(), &engine);
        // GetWindowRect gives screen coordinates. Mapping the rectangle as two points turns both
        // corners into the dialog's client coordinates, where the margins can be compared.
        MapWindowPoints(nullptr, dialog.hWnd(), reinterpret_cast<POINT*>(&engine), 2);
        EXPECT_EQ(engine.left, 5);
        EXPECT_EQ(engine.right, client.right - 5);
        EXPECT_EQ(engine.top, dialog.ScaleToPixelsY(dialog.lblName.Top()));
        EXPECT_EQ(engine.bottom, dialog.ScaleToPixelsY(dialog.lblExpl.Top() + dialog.lblExpl.Height()));

        const XmlDocument& variables = dialog.wz.VariablesDocument();
        auto text = [&](const wchar_t* path) { return variables.SelectSingle(path).Text(); };
        // The first node stands for no control, and the form's controls follow from LIST2. Seven
        // nodes therefore mean six controls, shapes included.
        EXPECT_EQ(text(L"/VARIABLES/_CONTROLS/LIST1/VALUE"), L"(none)");
        EXPECT_EQ(text(L"/VARIABLES/_CONTROLS/LIST1/TYPE"), L"none");
        EXPECT_EQ(text(L"/VARIABLES/_CONTROLS/LIST2/VALUE"), L"lblA");
        EXPECT_EQ(text(L"/VARIABLES/_CONTROLS/LIST2/TYPE"), L"Control!Label");
        EXPECT_EQ(text(L"/VARIABLES/_CONTROLS/LIST6/VALUE"), L"rect1");
        EXPECT_EQ(text(L"/VARIABLES/_CONTROLS/LIST6/TYPE"), L"Shape!Rect");
        EXPECT_EQ(variables.Select(L"/VARIABLES/_CONTROLS/*").size(), 7u);
        EXPECT_EQ(text(L"/VARIABLES/_FORMS/LIST2/VALUE"), L"frmHello");
        EXPECT_EQ(text(L"/VARIABLES/_FORMS/LIST3/VALUE"), L"frmMain");
        EXPECT_EQ(variables.Select(L"/VARIABLES/_FORMS/*").size(), 2u) << "the source file is no form";
        EXPECT_EQ(dialog.wz.cmb[1].ListCount(), 7);

        // Going back must restore the first page completely, and the wizard must then open again
        // and finish in the same dialog.
        Click(dialog.cmdPrev);
        EXPECT_FALSE(dialog.wz.Visible());
        EXPECT_FALSE(dialog.cmdPrev.Visible());
        EXPECT_EQ(dialog.cmdOK.Caption(), L"OK");
        EXPECT_NEAR(dialog.Width(), 3420, 15);
        FinishSetControlText(dialog, L"lblB", L"Say \"hi\" & go\\");
    });
    EXPECT_TRUE(result_);
    // Quotes and the backslash are escaped for a C++ literal, while the ampersand passes through
    // unchanged.
    EXPECT_EQ(implementation_, "\tlblB.SetText(\"Say \\\"hi\\\" & go\\\\\");");
}

TEST_F(EventWizardTest, TheShippedCodeWizardsCodeCompilesInAHandler)
{
    UseShippedGallery();
    // Holds the message box code at index 0, then one statement for each entry of choices in the
    // same order.
    std::vector<std::string> statements;
    RunDialog(frmEventWizard::editableNameMode, "When_lblAClick", {}, [&](frmEventWizard& dialog) {
        ChooseCode(dialog, L"Message box");
        Click(dialog.cmdOK);
    });
    ASSERT_TRUE(result_);
    statements.push_back(implementation_);
    // The names and classes come from the surface itself, so the compiled class declares the very
    // controls the wizard offered.
    DesignSurface surface(surface_.Object());
    std::vector<std::string> choices{"(none)"};
    std::map<std::string, std::string> controls;
    for (const std::string& name : surface.ControlNames()) {
        choices.push_back(name);
        controls[name] = surface.Item(name).GetClass();
    }
    for (const std::string& control : choices) {
        RunDialog(frmEventWizard::editableNameMode, "When_lblAClick", {}, [&](frmEventWizard& dialog) {
            FinishSetControlText(dialog, WideFromAnsi(control), L"a \"quoted\"\\ & text");
        });
        ASSERT_TRUE(result_) << control;
        statements.push_back(implementation_);
    }
    // The 1 skips the message box code: "(none)" is choices[0] and so statements[1]. The name must
    // be one of choices, or the index runs past the end.
    auto statementFor = [&](const std::string& control) {
        return statements[1 + (std::find(choices.begin(), choices.end(), control) - choices.begin())];
    };
    EXPECT_EQ(statementFor("(none)"), "\t// No control with a text was chosen");
    EXPECT_EQ(statementFor("rect1"), "\t// No control with a text was chosen") << "a shape has no text";
    EXPECT_EQ(statementFor("lblA"), "\tlblA.SetText(\"a \\\"quoted\\\"\\\\ & text\");");
    std::ofstream(AnsiFromWide(File(L"wizards.cpp")), std::ios::binary) << FormSource(controls, statements);
    // The file was written into folder_, which is also where the compiler runs, so its bare name
    // is enough. Only the syntax check is run, and the exit code decides, so warnings alone do not
    // fail the test.
    const velkast::testing::CapturedRun build =
        CompileWithClassLibrary(L"-fsyntax-only -Wall wizards.cpp", folder_);
    EXPECT_EQ(build.exitCode, 0) << build.output;
}

TEST_F(EventWizardTest, ThePlaceIsStoredOnUnloadAndUsedOnLoad)
{
    const std::wstring title = WideFromAnsi(LibraryState::Title);
    // A position left in the settings would be used by Load and defeat the check for centring, so
    // the section is removed first, and again at the end.
    velkast::forms::DeleteSetting(title, L"EventWizard");
    {
        frmEventWizard dialog(library_, &documents_);
        dialog.Load();
        EXPECT_NEAR(dialog.Left(), (velkast::forms::Screen::Width() - dialog.Width()) / 2, 15) << "centred at first";
        // Moves the dialog away from the centre, so the values stored by Unload can only come from
        // this move.
        dialog.Move(1500, 1200, dialog.Width(), dialog.Height());
        dialog.Unload();
    }
    EXPECT_EQ(velkast::forms::GetSetting(title, L"EventWizard", L"MainLeft"), L"1500");
    EXPECT_EQ(velkast::forms::GetSetting(title, L"EventWizard", L"MainTop"), L"1200");
    // A second dialog proves that the position travels through the settings and not through the
    // first object.
    frmEventWizard again(library_, &documents_);
    again.Load();
    EXPECT_NEAR(again.Left(), 1500, 15);
    EXPECT_NEAR(again.Top(), 1200, 15);
    again.Unload();
    velkast::forms::DeleteSetting(title, L"EventWizard");
}

} // namespace
} // namespace cbuilder::codegen::testing
