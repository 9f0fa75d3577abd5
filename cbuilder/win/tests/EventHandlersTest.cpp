// A form's event handlers inserted into and removed from a real header and
// source pair of a project in the IDE, with the window-message strings of
// the builder's string table: what the document manager saves is read back
// from disk. The event dialog is answered by the test; message boxes by a
// responder.
#include "IdeFixture.h"

#include "EventHandlerRemoval.h"

#include "Bstr.h"
#include "DialogResponder.h"

namespace cbuilder::win::testing {
namespace {

using velkast::codegen::EventDialogAnswer;
using velkast::codegen::EventDialogMode;
using velkast::codegen::EventToHandle;
using velkast::codegen::WindowMessageTable;

const std::string formHeader =
    "// The main form of the sample project.\r\n"
    "#pragma once\r\n"
    "\r\n"
    "class CMainForm : public VelkWindow {\r\n"
    "public:\r\n"
    "\tCMainForm();\r\n"
    "protected:\r\n"
    "\tvoid __cdecl When_cmdOKClick();\r\n"
    "};\r\n";

// The handler holds an inner block and is followed by a function outside the class, so a removal
// that stopped at the first brace, or ran to the last one, would give a different text.
const std::string formSource =
    "// The main form's members.\r\n"
    "#include \"shapes.h\"\r\n"
    "\r\n"
    "CMainForm::CMainForm()\r\n"
    "{\r\n"
    "}\r\n"
    "\r\n"
    "void CMainForm::When_cmdOKClick()\r\n"
    "{\r\n"
    "\tif (m_ready) {\r\n"
    "\t\tClose();\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n"
    "// Below the class's last member.\r\n"
    "static int Helper()\r\n"
    "{\r\n"
    "\treturn 1;\r\n"
    "}\r\n";

// What the test's event dialog was asked, and what it answers.
struct EventDialogScript {
    // With useProposedName set, the name in this answer is replaced by the proposed one; the other
    // parts are returned as they stand.
    EventDialogAnswer answer;
    bool useProposedName = true;
    // This and the fields below record the latest showing of the dialog. A test that checks a
    // later call alone has to reset shown first.
    bool shown = false;
    EventDialogMode mode = EventDialogMode::fixedName;
    std::string proposedName;
    std::string paramList;
};

class EventHandlers : public IdeBuilderTest {
protected:
    void SetUp() override
    {
        IdeBuilderTest::SetUp();
        MakePair(formHeader, formSource);
        // The class can be looked up only after MakePair has put the header and source into the
        // project.
        form = ClassOf("CMainForm");
        ASSERT_TRUE(form);
        dialog.answer.result = true;
    }

    std::string Insert(const EventToHandle& event, ClassObject* cls)
    {
        const velkast::codegen::EventHandlerDialogs dialogs{
            [this](EventDialogMode mode, const std::string& proposedName, const std::string& paramList) {
                dialog.shown = true;
                dialog.mode = mode;
                dialog.proposedName = proposedName;
                dialog.paramList = paramList;
                // The proposed name goes into a copy, so that the scripted answer is the same for
                // the next call.
                EventDialogAnswer answer = dialog.answer;
                if (dialog.useProposedName)
                    answer.name = proposedName;
                return answer;
            },
            [this](const std::string& question) { return Ask(question); }};
        return velkast::codegen::InsertEventHandler(library, cls, event, messages, dialogs);
    }
    // The class is looked up anew for each call, as an earlier insertion may have changed the
    // files. The object ClassOf returns lives until the end of the full expression, and so through
    // the whole call.
    std::string Insert(const EventToHandle& event) { return Insert(event, ClassOf("CMainForm").get()); }

    bool Remove(const std::string& handlerText, ClassObject* cls)
    {
        return velkast::codegen::RemoveEventHandler(library, cls, handlerText,
                                                    [this](const std::string& question) { return Ask(question); });
    }
    bool Remove(const std::string& handlerText) { return Remove(handlerText, ClassOf("CMainForm").get()); }

    bool Ask(const std::string& question)
    {
        // Questions are kept in the order asked, so a test can check their wording and number as
        // well as the effect of the answer in yes.
        questions.push_back(question);
        return yes;
    }

    // Line ends at the very end of a file don't count, so expected texts must go through
    // WithoutFinalLineEnds too before they are compared.
    std::string Saved(const std::filesystem::path& file) const { return WithoutFinalLineEnds(FileText(file)); }
    void ExpectUnchanged()
    {
        EXPECT_EQ(Saved(header), WithoutFinalLineEnds(formHeader));
        EXPECT_EQ(Saved(source), WithoutFinalLineEnds(formSource));
    }

    // The strings come from the library's own resources. The base class's library is already
    // constructed when this initializer runs.
    const WindowMessageTable messages{[this](std::uint32_t id) { return library.os->LoadStringResource(id); }};
    std::unique_ptr<ClassObject> form;
    EventDialogScript dialog;
    std::vector<std::string> questions;
    bool yes = true;
};

// The text with one line put in before the line (counted from 1).
std::string WithLineBefore(const std::string& text, int line, const std::string& inserted)
{
    std::size_t at = 0;
    for (int passed = 1; passed < line; ++passed)
        at = text.find("\r\n", at) + 2;
    return text.substr(0, at) + inserted + "\r\n" + text.substr(at);
}

TEST_F(EventHandlers, AControlEventBecomesAWhenHandlerNamedAfterControlAndEvent)
{
    EXPECT_EQ(Insert({"cmdCancel", "Click", {}, "Form"}), "When_cmdCancelClick");
    EXPECT_EQ(dialog.mode, EventDialogMode::chosenName);
    EXPECT_EQ(dialog.paramList, "()");
    EXPECT_EQ(Saved(header),
              WithoutFinalLineEnds(WithLineBefore(formHeader, 8, "\tvoid __cdecl When_cmdCancelClick();")));
    // The body is added at the end of the source, below the free function Helper, and not next to
    // the class's other members.
    EXPECT_EQ(Saved(source),
              WithoutFinalLineEnds(formSource + "\r\nvoid CMainForm::When_cmdCancelClick()\r\n{\r\n\r\n}\r\n"));
}

TEST_F(EventHandlers, ParametersAndWizardCodeReachTheHandler)
{
    dialog.answer.code = "\tBeep(Button);";
    // Type 2 comes out as short and 0x10003 as long*, in the order given. The dialog is shown the
    // same list that the handler gets.
    EXPECT_EQ(Insert({"picBox", "MouseDown", {{"Button", 2, ""}, {"Shift", 0x10003, ""}}, "Form"}),
              "When_picBoxMouseDown");
    EXPECT_EQ(dialog.paramList, "(short Button, long* Shift)");
    // Wizard code takes the place of the blank line in an otherwise empty body, under a comment
    // that marks it as generated.
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(formSource + "\r\nvoid CMainForm::When_picBoxMouseDown(short Button, "
                                                               "long* Shift)\r\n{\r\n\t// Wizard generated code:\r\n"
                                                               "\tBeep(Button);\r\n}\r\n"));
}

TEST_F(EventHandlers, AnExistingHandlerOrACancelInsertsNothing)
{
    dialog.useProposedName = false;
    // Accepting the name of a function that exists returns that name and leaves both files alone.
    dialog.answer = {true, "When_cmdOKClick", "", true};
    EXPECT_EQ(Insert({"cmdApply", "Click", {}, "Form"}), "When_cmdOKClick");
    ExpectUnchanged();
    // A cancelled dialog gives an empty result even though a name was filled in.
    dialog.answer = {false, "When_cmdApplyClick", "", false};
    EXPECT_EQ(Insert({"cmdApply", "Click", {}, "Form"}), "");
    ExpectUnchanged();
}

TEST_F(EventHandlers, AWindowMessageOfAnMdiFrameCallsItsOwnBase)
{
    // The kind "MDIFrame" in the event picks the base that is called, although the header derives
    // the class from VelkWindow.
    EXPECT_EQ(Insert({"", "WM_PAINT", {}, "MDIFrame"}), "OnPaint");
    EXPECT_EQ(dialog.mode, EventDialogMode::fixedName);
    // Checked besides the mode because fixedName is also the script's default; the recorded name
    // shows that the dialog really ran.
    EXPECT_EQ(dialog.proposedName, "OnPaint");
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(WithLineBefore(
                                 formHeader, 8, "\tvirtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);")));
    const std::string saved = Saved(source);
    EXPECT_NE(saved.find("\r\nvoid CMainForm::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)\r\n{\r\n"
                         "// Do not add BeginPaint ... EndPaint to this procedure\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("//[[ OnPaint\r\n\r\n//]]\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\tVelkMDIFrame::OnPaint(hDC, rctPaint, fErase);\r\n}"), std::string::npos) << saved;
    // The search covers the whole file, which works because the original source has no
    // "VelkWindow::" of its own.
    EXPECT_EQ(saved.find("VelkWindow::"), std::string::npos) << saved;
}

TEST_F(EventHandlers, AWindowMessageWhoseFunctionExistsAsksToUseIt)
{
    // The first insertion creates the function that the two repeats then find, so the test stops
    // here if it fails.
    ASSERT_EQ(Insert({"", "WM_CLOSE", {}, "Form"}), "OnClose");
    const std::string header1 = Saved(header);
    const std::string source1 = Saved(source);
    // Cleared so that the check below speaks only of the repeats, which ask a question instead of
    // showing the dialog.
    dialog.shown = false;
    EXPECT_EQ(Insert({"", "WM_CLOSE", {}, "Form"}), "OnClose");
    yes = false;
    EXPECT_EQ(Insert({"", "WM_CLOSE", {}, "Form"}), "");
    // One question for each repeat: yes returned the existing name, no returned an empty one, and
    // neither touched the files.
    EXPECT_EQ(questions, std::vector<std::string>(
                             2, "Function OnClose already exist in the project. Do you want to use this function?"));
    EXPECT_FALSE(dialog.shown);
    EXPECT_EQ(Saved(header), header1);
    EXPECT_EQ(Saved(source), source1);
}

TEST_F(EventHandlers, AnUnknownMessageInsertsNothing)
{
    EXPECT_EQ(Insert({"", "WM_UNKNOWN", {}, "Form"}), "");
    EXPECT_FALSE(dialog.shown);
    ExpectUnchanged();
}

TEST_F(EventHandlers, NamesThatCannotStandInCppAreRefusedWithABoxNamingThem)
{
    // In turn: an event name with parentheses, one that is a C++ keyword, a parameter name with an
    // operator in it, and one with letters outside ASCII. The list named holds the refused part of
    // each case at the same index.
    const std::vector<EventToHandle> cases = {
        {"cmdOK", "Click()", {}, "Form"},
        {"cmdOK", "class", {}, "Form"},
        {"cmdOK", "Click", {{"Button", 2, ""}, {"x=1", 2, ""}}, "Form"},
        {"cmdOK", "Click", {{"\xE9t\xE9", 3, ""}}, "Form"},
    };
    const std::vector<std::string> named = {"Click()", "class", "x=1", "\xE9t\xE9"};
    for (std::size_t at = 0; at < cases.size(); ++at) {
        // Made before Insert, because a message box would otherwise wait for a user, and anew in
        // each round, so that Boxes() counts this case alone.
        velkast::testing::DialogResponder responder(L"", IDOK);
        EXPECT_EQ(Insert(cases[at]), "") << named[at];
        const auto boxes = responder.Boxes();
        ASSERT_EQ(boxes.size(), 1u) << named[at];
        EXPECT_NE(velkast::com::AnsiFromWide(boxes[0].text).find("\"" + named[at] + "\""), std::string::npos)
            << named[at];
    }
    // These names are refused before the dialog is shown; the next part gets past that check and
    // fails on the name typed in the dialog, which contains a blank.
    EXPECT_FALSE(dialog.shown);
    dialog.useProposedName = false;
    dialog.answer.name = "When cmdOK";
    {
        velkast::testing::DialogResponder responder(L"", IDOK);
        EXPECT_EQ(Insert({"cmdOK", "Click", {}, "Form"}), "") << "a name from the dialog is checked too";
        ASSERT_EQ(responder.Boxes().size(), 1u);
    }
    ExpectUnchanged();
}

TEST_F(EventHandlers, AMissingClassIsReported)
{
    velkast::testing::DialogResponder responder(L"", IDOK);
    // Without a class there is nothing to ask about: the user gets a plain message box and the
    // result is empty.
    EXPECT_EQ(Insert({"cmdOK", "Click", {}, "Form"}, nullptr), "");
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Unable to find class where form is defined!");
    EXPECT_EQ(responder.Boxes()[0].title, L"VelkCBuilder");
}

TEST_F(EventHandlers, TheLastHandlerOfAClassIsCommentedOutToItsOwnClosingBrace)
{
    EXPECT_TRUE(Remove("When_cmdOKClick()"));
    EXPECT_TRUE(questions.empty());
    std::string expectedHeader = formHeader;
    // 34 is the length of the whole line: a tab, 31 characters of declaration and the two of the
    // line end.
    expectedHeader.erase(expectedHeader.find("\tvoid __cdecl When_cmdOKClick();\r\n"), 34);
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(expectedHeader));
    std::string expectedSource = formSource;
    expectedSource.insert(expectedSource.find("void CMainForm::When_cmdOKClick"), "/*");
    // Five characters into the match lies just past the function's own brace: tab, inner brace,
    // \r, \n, outer brace. The comment therefore closes before Helper.
    expectedSource.insert(expectedSource.find("\t}\r\n}\r\n") + 5, "*/");
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(expectedSource)) << "the helper below stays";
}

TEST_F(EventHandlers, AHandlerThatCannotBeCommentedOutIsLeftAndTheUserAsked)
{
    std::string sourceText = formSource;
    sourceText.replace(sourceText.find("\t\tClose();"), 10, "\t\tClose(); /* now */");
    MakePair(formHeader, sourceText);
    yes = false;
    EXPECT_FALSE(Remove("When_cmdOKClick"));
    EXPECT_EQ(questions, std::vector<std::string>{
                             "Unable to remove implementation of the event handler. Remove handler anyway?"});
    // The user's no leaves both files as they were, so no body is left without its declaration.
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(formHeader)) << "the declaration stays with its body";
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(sourceText));
}

TEST_F(EventHandlers, WhatCannotBeFoundIsAskedAbout)
{
    // This handler is in neither file. Answering yes makes the call succeed although nothing is
    // removed.
    EXPECT_TRUE(Remove("When_cmdHelpClick"));
    yes = false;
    // A missing class has its own question, and a no makes the call fail. Both questions are
    // checked together below, in the order asked.
    EXPECT_FALSE(Remove("When_cmdOKClick", nullptr));
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "Unable to remove declaration of the event handler. Remove handler anyway?",
                             "Unable to find class where handler is defined\r\nRemove handler anyway?"}));
    ExpectUnchanged();
}

} // namespace
} // namespace cbuilder::win::testing
