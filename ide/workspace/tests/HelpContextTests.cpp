// Context help in a real code window of a loaded project: the word at the
// caret resolved, the add-in asked for its help file (event 164), and the
// help-file chooser or the IDE's help for a word without one; the help
// viewers' calls are recorded.
#include "DocumentsFixture.h"
#include "HelpRecorder.h"

#include "LateBound.h"
#include "clsDocuments.h"
#include "frmSelectHelp.h"

#include "Application.h"
#include "TimerAct.h"

#include <htmlhelp.h>

using namespace velkast;
using namespace velkast::documents;
using namespace velkast::documents::testing;
using namespace velkast::workspace;

namespace {

class ContextHelp : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        MakeProject();
        addIn->answers[163] = com::Variant(std::wstring(WORKSPACE_TEST_DATA) + L"\\HelpIndexSample.txt");
        addIn->answers[164] = com::Variant(L"");
        help = std::make_unique<HelpRecorder>(main.hWnd());
    }
    void TearDown() override
    {
        help.reset();
        DocumentsTest::TearDown();
    }

    // F1 in the code window with the caret after the text typed at the
    // start of the first line; the chooser, when it shows, gets answer.
    void HelpAfterTyping(const std::wstring& text, const std::function<void(frmSelectHelp&)>& answer = {})
    {
        frmDocument& code = Open(source);
        Type(code, text);
        Help(code, answer);
    }

    void Help(frmDocument& code, const std::function<void(frmSelectHelp&)>& answer = {})
    {
        chooserShown = false;
        velkast::testing::TimerAct act([&] {
            for (forms::Form* form : forms::Forms()) {
                auto* chooser = dynamic_cast<frmSelectHelp*>(form);
                if (chooser && chooser->Visible()) {
                    chooserShown = true;
                    if (answer)
                        answer(*chooser);
                    else
                        chooser->cmdCancel.Click();
                    return true;
                }
            }
            return false;
        });
        code.ExecuteMenuCommand(L"mnuHelp");
    }

    std::vector<std::wstring> WordsAsked() const
    {
        std::vector<std::wstring> words;
        for (const RecordedEvent& event : addIn->EventsWithId(164))
            words.push_back(event.texts[0]);
        return words;
    }

    std::unique_ptr<HelpRecorder> help;
    bool chooserShown = false;
};

}

TEST_F(ContextHelp, AClassOfTheProjectHasNoHelp)
{
    addIn->answers[167] = HelpFileList({{L"One", L"one.chm"}, {L"Two", L"two.chm"}});
    HelpAfterTyping(L"CShape");
    EXPECT_TRUE(WordsAsked().empty());
    EXPECT_FALSE(chooserShown);
    EXPECT_TRUE(help->calls.empty());
}

TEST_F(ContextHelp, TheAddInsHelpFileOpensAtTheWordInItsIndex)
{
    addIn->answers[164] = com::Variant(L"C:\\help\\mfc.chm");
    HelpAfterTyping(L"CWnd::Create");
    EXPECT_EQ(WordsAsked(), std::vector<std::wstring>{L"CWnd"});
    ASSERT_EQ(help->calls.size(), 1u);
    EXPECT_EQ(help->calls[0].file, "C:\\help\\mfc.chm");
    EXPECT_EQ(help->calls[0].command, static_cast<UINT>(HH_KEYWORD_LOOKUP));
    EXPECT_EQ(help->calls[0].text, "CWnd::Create");
}

TEST_F(ContextHelp, AWordWithoutAClassIsAskedForAloneAndThenAsAClass)
{
    // The add-in knows no file for the member, and then none for "".
    addIn->reactions[164] = [this](const RecordedEvent& event) {
        addIn->answers[164] = com::Variant(event.texts[0] == L"" ? L"C:\\help\\api.chm" : L"");
    };
    HelpAfterTyping(L"MessageBox");
    EXPECT_EQ(WordsAsked(), (std::vector<std::wstring>{L"MessageBox", L""}));
    ASSERT_EQ(help->calls.size(), 1u);
    EXPECT_EQ(help->calls[0].text, "MessageBox");
}

TEST_F(ContextHelp, WithoutAHelpFileTheUserChoosesOneOfTheKnownFiles)
{
    const HelpMapFolder program(IdeHelpFile::Present);
    addIn->answers[167] = HelpFileList({{L"Builder", L"C:\\help\\builder.chm"}});
    HelpAfterTyping(L"MessageBox", [](frmSelectHelp& chooser) {
        EXPECT_EQ(chooser.Caption(), L"Select HELP file");
        EXPECT_EQ(chooser.lstHelp.ItemCount(), 2);
        chooser.cmdOK.Click();
    });
    EXPECT_TRUE(chooserShown);
    ASSERT_EQ(help->calls.size(), 1u);
    EXPECT_EQ(help->calls[0].file, "C:\\help\\builder.chm");
    EXPECT_EQ(help->calls[0].command, static_cast<UINT>(HH_DISPLAY_TOC));

    // Cancelled: nothing opens.
    help->calls.clear();
    Help(*Documents().FindDocument(source.wstring()));
    EXPECT_TRUE(chooserShown);
    EXPECT_TRUE(help->calls.empty());
}

TEST_F(ContextHelp, OnAnEmptyLineTheOnlyHelpFileThereIsOpens)
{
    frmDocument& code = Open(source);
    shell::CallMember(code.tBox.Dispatch(), L"GotoLine", {com::Variant(3L)});
    ASSERT_EQ(shell::CallMember(code.tBox.Dispatch(), L"Line", {com::Variant(3L)}).Type(), VT_BSTR);

    // Only the IDE's help: opened directly, at the code window's topic.
    {
        const HelpMapFolder program(IdeHelpFile::Present);
        addIn->answers[167] = HelpFileList({});
        Help(code);
        EXPECT_FALSE(chooserShown);
        ASSERT_EQ(help->calls.size(), 1u);
        EXPECT_EQ(help->calls[0].file, "mk:@MSITStore:" + fs::path(program.Location()).string());
    }
    // Only the add-in's, the IDE's help missing: the add-in's file opens.
    help->calls.clear();
    {
        const HelpMapFolder program(IdeHelpFile::NoMap);
        addIn->answers[167] = HelpFileList({{L"Builder", L"C:\\help\\builder.chm"}});
        Help(code);
        EXPECT_FALSE(chooserShown);
        ASSERT_EQ(help->calls.size(), 1u);
        EXPECT_EQ(help->calls[0].file, "C:\\help\\builder.chm");
    }
    // No list at all, and no IDE help: nothing.
    help->calls.clear();
    {
        const HelpMapFolder program(IdeHelpFile::NoMap);
        addIn->answers[167] = com::Variant(L"0");
        Help(code);
        EXPECT_TRUE(help->calls.empty());
    }
    EXPECT_TRUE(WordsAsked().empty()) << "no word, no question to the add-in";
}
