// Events 3, 64 and 65 of the builder in the real IDE: a form of the sample
// project open in its designer window, the form's class in the project, the
// event wizard and "Insert new class" answered by messages; what the
// document manager saves is read back from disk.
#include "BuilderIdeFixture.h"
#include "FileText.h"
#include "ProjectWizardByMessages.h"

#include "LateBound.h"
#include "clsAddIns.h"
#include "clsForms.h"
#include "frmDocForm.h"

#include "Application.h"
#include "Bstr.h"
#include "DialogResponder.h"
#include "TimerAct.h"

#include <fstream>

namespace velkast::shell::testing {
namespace {

using cbuilder::testing::FindShownChild;
using cbuilder::testing::PressWizardButton;
using cbuilder::testing::WindowText;

constexpr int kNewClassEvent = 3;
constexpr int kInsertEvent = 64;
constexpr int kRemoveEventHandler = 65;

// What the event wizard showed when the test answered it.
struct WizardSeen {
    // Tells a wizard that offered nothing from one that never came up; both leave the other fields
    // empty.
    bool shown = false;
    std::wstring name;                  // the name box's text; "" when the box is hidden
    std::vector<std::wstring> offered;  // the existing handlers in its list
};

// Answers the event wizard once it shows: OK or Cancel.
velkast::testing::TimerAct AnswerEventWizard(WizardSeen& seen, const wchar_t* button)
{
    // The act is tried again while it returns false and is finished once it returns true. It holds
    // a reference to the caller's record, which must outlive it.
    return velkast::testing::TimerAct([&seen, button] {
        HWND wizard = FindWindowW(nullptr, L"Event Wizard");
        // The window can exist before it is shown, and its controls are not ready to be read until
        // then.
        if (!wizard || !IsWindowVisible(wizard))
            return false;
        seen.shown = true;
        // Only a visible combo box is taken. For a handler with a fixed name the box is hidden,
        // and both name and list stay empty.
        if (HWND names = FindShownChild(wizard, L"ComboBox", [](HWND) { return true; })) {
            seen.name = WindowText(names);
            const LRESULT count = SendMessageW(names, CB_GETCOUNT, 0, 0);
            for (LRESULT item = 0; item < count; ++item) {
                wchar_t text[256] = {};
                SendMessageW(names, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
                seen.offered.push_back(text);
            }
        }
        // Pressed last, because either button closes the wizard and its texts could not be read
        // afterwards.
        PressWizardButton(wizard, button);
        return true;
    });
}

class BuilderEventsInIde : public BuilderIdeTest {
protected:
    void SetUp() override
    {
        BuilderIdeTest::SetUp();
        MakeProject(L"events", 0);
        // Fetched after the project is made, so that the collection is the new project's; AddFile
        // below relies on it.
        files = GetMember(Tree(), L"files");
        // The number with each name is the file's kind as the project stores it: 2 for a header, 1
        // for a source file, 3 for a form.
        for (const auto& [name, kind] : {std::pair{L"shapes.h", 2}, {L"shapes.cpp", 1}, {L"CCircle.form", 3}}) {
            fs::copy_file(fs::path(DOCUMENTS_TEST_DATA) / name, folder / name);
            AddFile(name, kind);
        }
        // The designer reads the project's resources as the form opens.
        std::ofstream(folder / L"resource.rc", std::ios::binary) << "// No resources yet.\r\n";
        AddFile(L"resource.rc", 4);
        CallMember(Tree(), L"Save");
        form = documents::FormWindows().GetForm((folder / L"CCircle.form").wstring());
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the form and the builder without checking them again.
        ASSERT_NE(form, nullptr);
        form->ShowForm();
        // Lets the messages queued by showing the form be handled before a test sends its first
        // event.
        forms::DoEvents();
        builder = AddIns().GetAddinById(0);
        ASSERT_NE(builder, nullptr);
    }

    void TearDown() override
    {
        // Read before the base class tears down, so boxes that closing the project might bring up
        // are not counted. The failure is not fatal, and the teardown below still runs.
        for (const auto& box : boxes.Boxes())
            ADD_FAILURE() << "unexpected box " << com::AnsiFromWide(box.title + L": " + box.text);
        BuilderIdeTest::TearDown();
    }

    void AddFile(const wchar_t* name, short kind)
    {
        CallMember(ObjectOf(files), L"Add", {com::Variant((folder / name).wstring()), com::Variant(kind)});
    }

    // The class CCircle as the class tree hands it out now.
    com::Variant CircleClass()
    {
        // The file collection is fetched again on each call, so the class handed to an event
        // includes the handlers that earlier events inserted.
        files = GetMember(Tree(), L"files");
        const com::Variant header =
            CallMember(ObjectOf(files), L"FindClass_File", {com::Variant(L"CCircle"), com::Variant(short{2})});
        // The lookup takes two steps: the search limited to headers, kind 2, answers the file, and
        // the file then answers the class.
        return CallMember(ObjectOf(header), L"GetClass", {com::Variant(L"CCircle")});
    }

    // Gives the property set of one control by its name. The form's own set is reached through
    // Properties instead, as the window message test does.
    com::Variant ControlSet(const wchar_t* name)
    {
        const com::Variant controls = GetMember(form->fc.Dispatch(), L"Controls");
        return CallMember(ObjectOf(controls), L"Item", {com::Variant(name)});
    }

    com::Variant Event(long eventID, const com::Variant& p1, const com::Variant& p2, const com::Variant& p3)
    {
        return CallMember(builder, L"OnEvent", {com::Variant(eventID), p1, p2, p3});
    }

    // No message box is expected: any is answered and reported.
    velkast::testing::DialogResponder boxes{L"", IDOK};
    com::Variant files;
    documents::frmDocForm* form = nullptr;
    IDispatch* builder = nullptr;
};

TEST_F(BuilderEventsInIde, AControlEventGetsItsHandlerThroughTheEventWizardAndIsOfferedToItsKin)
{
    WizardSeen seen;
    {
        // The answering act has to exist before the event is sent, because the event does not
        // return until the wizard is closed. The inner block ends the act before the next wizard
        // is expected.
        const auto answer = AnswerEventWizard(seen, L"OK");
        // The answer is the handler's name, proposed as "When_", the control and the event: When_
        // + lblRadius + MouseDown.
        EXPECT_EQ(TextOf(Event(kInsertEvent, com::Variant(L"MouseDown"), CircleClass(), ControlSet(L"lblRadius"))),
                  L"When_lblRadiusMouseDown");
    }
    EXPECT_EQ(seen.name, L"When_lblRadiusMouseDown");
    // No handler exists yet in the class, so there is nothing to offer.
    EXPECT_TRUE(seen.offered.empty());
    // The search text includes the leading tab and the line end, so the declaration must stand on
    // a line in exactly this form.
    EXPECT_NE(FileText(folder / L"shapes.h").find("\tvoid __cdecl When_lblRadiusMouseDown(long Button, long Shift, "
                                                  "long X, long Y);\r\n"),
              std::string::npos)
        << FileText(folder / L"shapes.h");
    EXPECT_NE(FileText(folder / L"shapes.cpp").find("void CCircle::When_lblRadiusMouseDown(long Button, long Shift, "
                                                    "long X, long Y)\r\n{\r\n"),
              std::string::npos)
        << FileText(folder / L"shapes.cpp");

    // The IDE keeps the answer as the event's handler text; an event with the
    // same parameters is offered that handler, one without them is not.
    CallMember(ObjectOf(ControlSet(L"lblRadius")), L"SetEventText",
               {com::Variant(L"MouseDown"), com::Variant(L"When_lblRadiusMouseDown")});
    // Taken after the first insertion and compared as a whole once both wizards have been
    // cancelled.
    const std::string header = FileText(folder / L"shapes.h");
    // MouseUp passes the same Button, Shift, X and Y as MouseDown, so the existing handler fits
    // it. DblClick does not.
    for (const auto& [event, offered] : {std::pair{L"MouseUp", true}, {L"DblClick", false}}) {
        WizardSeen kin;
        {
            const auto answer = AnswerEventWizard(kin, L"Cancel");
            EXPECT_EQ(TextOf(Event(kInsertEvent, com::Variant(event), CircleClass(), ControlSet(L"lblRadius"))), L"");
        }
        // Needed for the DblClick case: its expected list is empty, which a wizard that never
        // opened would satisfy too.
        EXPECT_TRUE(kin.shown) << com::AnsiFromWide(event);
        EXPECT_EQ(kin.offered, offered ? std::vector<std::wstring>{L"When_lblRadiusMouseDown"}
                                       : std::vector<std::wstring>{})
            << com::AnsiFromWide(event);
    }
    EXPECT_EQ(FileText(folder / L"shapes.h"), header) << "a cancelled wizard inserts nothing";

    // Clearing the event comments the handler out and takes its declaration away.
    EXPECT_EQ(V_BOOL(&Event(kRemoveEventHandler, CircleClass(), com::Variant(L"MouseDown"),
                            com::Variant(L"When_lblRadiusMouseDown"))
                          .Get()),
              VARIANT_TRUE);
    // Header and source are treated differently: the name disappears from the header, while the
    // source keeps the definition inside a comment, so code written in the handler is not lost.
    EXPECT_EQ(FileText(folder / L"shapes.h").find("When_lblRadiusMouseDown"), std::string::npos);
    EXPECT_NE(FileText(folder / L"shapes.cpp").find("/*void CCircle::When_lblRadiusMouseDown("), std::string::npos)
        << FileText(folder / L"shapes.cpp");
}

TEST_F(BuilderEventsInIde, TheNewClassCommandInsertsAClassFromTheGallery)
{
    std::vector<std::wstring> templates;
    // Set up before event 3 is sent, since the modal dialog holds that call until the act presses
    // Insert.
    const auto answer = velkast::testing::TimerAct([&] {
        HWND dialog = FindWindowW(nullptr, L"Insert new class");
        if (!dialog || !IsWindowVisible(dialog))
            return false;
        HWND list = FindShownChild(dialog, L"ListBox", [](HWND) { return true; });
        HWND name = FindShownChild(dialog, L"Edit", [](HWND) { return true; });
        // ASSERT_TRUE cannot be used in a lambda that returns a value, so the failure is noted
        // here and the act ended by the test below.
        EXPECT_TRUE(list && name);
        if (!list || !name)
            return true;
        for (LRESULT row = 0; row < SendMessageW(list, LB_GETCOUNT, 0, 0); ++row) {
            wchar_t text[256] = {};
            SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
            templates.push_back(text);
        }
        // As a click on the row and typing reach the dialog.
        SendMessageW(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Standard class"));
        // Selecting a row by message does not notify the parent, so the selection change is sent
        // by hand; otherwise the dialog would not learn of the chosen template.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        SetWindowTextW(name, L"CTeller");
        PressWizardButton(dialog, L"Insert");
        return true;
    });
    Event(kNewClassEvent, com::Variant(), com::Variant(), com::Variant());
    EXPECT_EQ(templates, (std::vector<std::wstring>{L"COM exportable class", L"Standard class"}));
    EXPECT_NE(FileText(folder / L"CTeller.h").find("class CTeller\r\n"), std::string::npos);
    EXPECT_NE(FileText(folder / L"CTeller.cpp").find("CTeller::CTeller()"), std::string::npos);
    // Besides the two new files, the precompiled header must mention the class's header.
    EXPECT_NE(FileText(folder / L"stdafx.h").find("CTeller.h"), std::string::npos);
    files = GetMember(Tree(), L"files");
    // An object as answer means that the class tree finds the new class in a header of the
    // project, not merely that the files are on disk.
    EXPECT_EQ(CallMember(ObjectOf(files), L"FindClass_File", {com::Variant(L"CTeller"), com::Variant(short{2})})
                  .Get()
                  .vt,
              VT_DISPATCH);
    // FindWindow also finds hidden windows, so a dialog that was only hidden would fail here.
    EXPECT_EQ(FindWindowW(nullptr, L"Insert new class"), nullptr) << "the dialog is unloaded";
}

TEST_F(BuilderEventsInIde, AWindowMessageOfTheFormOverridesTheClassLibrarysMember)
{
    WizardSeen seen;
    {
        const auto answer = AnswerEventWizard(seen, L"OK");
        // The form's own property set is passed instead of a control's, which makes WM_CHAR an
        // event of the class CCircle itself.
        const com::Variant formSet = GetMember(form->fc.Dispatch(), L"Properties");
        EXPECT_EQ(TextOf(Event(kInsertEvent, com::Variant(L"WM_CHAR"), CircleClass(), formSet)), L"OnChar");
    }
    // The expected name is empty, as it is in a fresh record, so this line is what proves that the
    // wizard came up.
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.name, L"") << "the name of a window message's handler is fixed";
    // A virtual member with the library's own parameters, unlike a control's handler, which is
    // declared __cdecl under a name of its own.
    EXPECT_NE(FileText(folder / L"shapes.h").find("\tvirtual void OnChar(char chKey, int nFlags);\r\n"),
              std::string::npos)
        << FileText(folder / L"shapes.h");
    // The generated body ends with the call of the base class's OnChar, so the override keeps the
    // library's handling until someone changes it.
    EXPECT_NE(FileText(folder / L"shapes.cpp").find("void CCircle::OnChar(char chKey, int nFlags)\r\n{\r\n"
                                                    "\t//TODO : ADD YOUR CODE HERE\r\n"
                                                    "\tVelkWindow::OnChar(chKey, nFlags);\r\n}"),
              std::string::npos)
        << FileText(folder / L"shapes.cpp");
}

} // namespace
} // namespace velkast::shell::testing
