// The help commands under Wine with the help viewers' calls recorded: the
// roads to HTML Help and WinHelp (command, owner and record), the questions
// for a missing help file, the IDE's help map, the quick-help index named by
// the add-in, and the help-file chooser over the add-in's list.
#include "DocumentsFixture.h"
#include "HelpRecorder.h"

#include "clsDocuments.h"
#include "clsIHelp.h"
#include "frmSelectHelp.h"

#include "Application.h"
#include "Bstr.h"
#include "DialogResponder.h"
#include "NamedDispatch.h"
#include "Programs.h"
#include "Screen.h"

#include <htmlhelp.h>

#include <fstream>

using namespace velkast;
using namespace velkast::documents::testing;
using namespace velkast::workspace;
using velkast::testing::DialogResponder;

namespace {

// The quick-help index as the help object drives it, counting the loads.
class IndexStandIn final : public velkast::testing::NamedDispatch {
public:
    // The order of the names is the index that InvokeMember switches on: 0 is FileName, 1 is Load,
    // and MaxLoadTime takes the default branch.
    IndexStandIn() : NamedDispatch({L"FileName", L"Load", L"MaxLoadTime"}) {}

    std::wstring fileName;
    long loads = 0;
    // What Load answers: 1 for a load that worked, 0 for one that failed.
    long loadAnswer = 1;
    // Stays at -1 until the help object sets it, which tells "not set" from a limit of 0.
    long maxLoadTime = -1;

protected:
    static void Answer(const com::Variant& value, VARIANT* result)
    {
        // Gives the caller a copy of its own, as the value passed in is a temporary that ends with
        // the statement.
        VariantCopy(result, const_cast<VARIANT*>(&value.Get()));
    }

    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override
    {
        // The flags of the call are not passed on to here, so a put is told from a get by its one
        // argument.
        const bool put = parameters.cArgs == 1;
        switch (index) {
        case 0:
            if (put)
                fileName = com::WideFromBstr(V_BSTR(&parameters.rgvarg[0]));
            else
                Answer(com::Variant(fileName), result);
            return S_OK;
        case 1:
            ++loads;
            Answer(com::Variant(loadAnswer), result);
            return S_OK;
        default:
            maxLoadTime = V_I4(&parameters.rgvarg[0]);
            return S_OK;
        }
    }
};

// Puts the recorder in after the base fixture is up and takes it out before the base goes down, so
// the base starts and ends with the engines it knows. The recorder answers a null window until a
// test sets one, which to the help object means that HTML Help opened nothing.
class Help : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        help = std::make_unique<HelpRecorder>();
    }
    void TearDown() override
    {
        help.reset();
        DocumentsTest::TearDown();
    }

    std::unique_ptr<HelpRecorder> help;
    // A help object of the test's own over the stand-in index.
    IndexStandIn index;
    // Declared after index, so it is built when index already exists and is destroyed, with its
    // pointer, before index is.
    clsIHelp assistant{com::ComPtr<IDispatch>(&index)};
};

}

TEST_F(Help, TopicsIndexAndSearchTakeTheViewerOfTheirFilesKind)
{
    // The files named below need not exist. With a window answered the HTML Help calls count as
    // opened; a null one would bring up the question for a missing file.
    help->window = main.hWnd();
    assistant.PresentTopic(L"C:\\help\\api.chm", 0);
    assistant.PresentTopic(L"C:\\help\\api.chm", 7);
    // The kind of file is told by its extension in any case: .hlp, .HLP and .Hlp below all go to
    // WinHelp. Topic 0 asks for the contents and another number for that context.
    assistant.PresentTopic(L"C:\\help\\old.hlp", 0);
    assistant.PresentTopic(L"C:\\help\\old.HLP", 5);
    assistant.IndexOnWords(L"C:\\help\\api.chm", L"CWnd::Create");
    assistant.IndexOnWords(L"C:\\help\\api.chm", L"");
    assistant.IndexOnWords(L"C:\\help\\old.Hlp", L"CWnd");
    assistant.SearchForWords(L"C:\\help\\api.chm");
    assistant.SearchForWords(L"C:\\help\\old.hlp");

    // A data of 0 means that the value is not compared.
    struct Expected { bool winHelp; const char* file; UINT command; DWORD_PTR data; };
    const Expected expected[] = {
        {false, "C:\\help\\api.chm", HH_DISPLAY_TOC, 0},
        {false, "C:\\help\\api.chm", HH_HELP_CONTEXT, 7},
        {true, "C:\\help\\old.hlp", HELP_CONTENTS, 0},
        {true, "C:\\help\\old.HLP", HELP_CONTEXT, 5},
        {false, "C:\\help\\api.chm", HH_KEYWORD_LOOKUP, 0},
        {false, "C:\\help\\api.chm", HH_DISPLAY_INDEX, 0},
        {true, "C:\\help\\old.Hlp", HELP_PARTIALKEY, 0},
        {false, "C:\\help\\api.chm", HH_DISPLAY_TOPIC, 0},  // the file is opened before its search
        {false, "C:\\help\\api.chm", HH_DISPLAY_SEARCH, 0},
        {true, "C:\\help\\old.hlp", HELP_PARTIALKEY, 0},
    };
    // Nine commands make ten calls, because the search in a .chm takes two. The count is asserted
    // first, as the loop and the fixed indexes below would otherwise read past the end.
    ASSERT_EQ(help->calls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const HelpRecorder::Call& call = help->calls[i];
        EXPECT_EQ(call.winHelp, expected[i].winHelp) << i;
        EXPECT_EQ(call.file, expected[i].file) << i;
        EXPECT_EQ(call.command, expected[i].command) << i;
        // HTML Help windows belong to the desktop, WinHelp's to the main window.
        EXPECT_EQ(call.owner, call.winHelp ? main.hWnd() : GetDesktopWindow()) << i;
        // Calls 4, 6, 8 and 9 carry the address of a record or a key, which no table can name;
        // what was found there is checked after the loop.
        if (expected[i].data)
            EXPECT_EQ(call.data, expected[i].data) << i;
    }
    // Index 4 is the look-up of CWnd::Create. With an empty word the next call went to the index
    // without any record.
    const HelpRecorder::Call& lookup = help->calls[4];
    EXPECT_EQ(lookup.recordSize, static_cast<int>(sizeof(HH_AKLINK)));
    EXPECT_EQ(lookup.text, "CWnd::Create");
    EXPECT_TRUE(lookup.indexOnFail);
    EXPECT_TRUE(lookup.otherTextsEmpty);
    EXPECT_EQ(help->calls[6].text, "CWnd");
    const HelpRecorder::Call& search = help->calls[8];
    EXPECT_EQ(search.recordSize, static_cast<int>(sizeof(HH_FTS_QUERY)));
    EXPECT_TRUE(search.execute);
    EXPECT_TRUE(search.otherTextsEmpty);
    EXPECT_EQ(help->calls[9].text, "") << "WinHelp's search is its partial key of nothing";
    // A busy pointer set on the way must not outlast the commands.
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

// The recorder's null window makes every try here fail, so the number of calls shows how often the
// help object tries before it gives up.
TEST_F(Help, AMissingHelpFileIsAskedForOnceAndALocatedOneIsTriedOnce)
{
    const fs::path missing = folder / "missing.chm";
    const fs::path located = folder / "located.chm";
    std::ofstream(located).put('\0');
    const std::string missingName = missing.string();
    {
        // Yes to the question, and the file dialog then picks the located file.
        DialogResponder responder(located.wstring(), IDYES);
        // Context 12 goes with the first try only, since a file the user picks need not have that
        // number.
        assistant.PresentTopic(missing.wstring(), 12);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text,
                  L"Can't open help file '" + missing.wstring() + L"'\r\nDo you want to find it yourself?");
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Select a help file"});
    }
    // The second try fails as well, but it is the last: there is no second question and no third
    // call.
    ASSERT_EQ(help->calls.size(), 2u);
    EXPECT_EQ(help->calls[0].file, missingName);
    EXPECT_EQ(help->calls[0].command, static_cast<UINT>(HH_HELP_CONTEXT));
    EXPECT_EQ(help->calls[1].file, located.string());
    EXPECT_EQ(help->calls[1].command, static_cast<UINT>(HH_DISPLAY_TOC)) << "the second try is at the contents";

    // No: nothing more. A file that exists but shows nothing: no question.
    help->calls.clear();
    {
        DialogResponder responder(L"", IDNO);
        assistant.PresentTopic(missing.wstring(), 0);
        assistant.PresentTopic(located.wstring(), 0);
        // Two topics and one box: the failure on the located file is silent because that file
        // exists.
        EXPECT_EQ(responder.Boxes().size(), 1u);
        EXPECT_TRUE(responder.FileDialogTitles().empty());
    }
    // One call for each topic, as the No prevents a second try.
    EXPECT_EQ(help->calls.size(), 2u);
}

// Follows the way from a help id through the map to the address that the viewer gets, first as the
// text itself and then as recorded calls.
TEST_F(Help, TheIdeHelpTopicComesFromTheHelpMap)
{
    {
        // In a block of its own, so that the program path is put back before the next folder saves
        // it.
        const HelpMapFolder program(IdeHelpFile::NoMap);
        EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(5, L""), L"");
    }
    const HelpMapFolder program(IdeHelpFile::Present, {{5, "five.htm"}, {20011, "options.htm"}});
    const std::wstring file = L"mk:@MSITStore:" + program.Location();
    EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(0, L""), file);
    // The text argument does not change the answer when the id has a topic.
    EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(5, L"ignored"), file + L"::/five.htm");
    // The sign of an id is dropped before the look-up, so -5 finds the entry of 5. The form below
    // relies on the same rule with -20011.
    EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(-5, L""), file + L"::/five.htm");
    EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(6, L""), file) << "an id without a topic: the start page";

    help->window = main.hWnd();
    forms::Form window(L"frmWithHelp", forms::FormDesign{L"With help"});
    window.HelpContextID = -20011;
    assistant.CallHelp(&window, L"");
    // Without a form there is no id to look up, which gives the same address as id 0.
    assistant.CallHelp(nullptr, L"");
    assistant.CallHelpByID(5, L"");
    ASSERT_EQ(help->calls.size(), 3u);
    EXPECT_EQ(help->calls[0].file, com::AnsiFromWide(file + L"::/options.htm"));
    // The topic travels inside the file name, so the command is the contents one and not
    // HH_HELP_CONTEXT.
    EXPECT_EQ(help->calls[0].command, static_cast<UINT>(HH_DISPLAY_TOC));
    EXPECT_EQ(help->calls[1].file, com::AnsiFromWide(file));
    EXPECT_EQ(help->calls[2].file, com::AnsiFromWide(file + L"::/five.htm"));
}

TEST_F(Help, AMissingIdeHelpFileIsAskedForAndItsPlaceWrittenBack)
{
    // The map is there and has topic 5, but its Location names a file that does not exist. The
    // steps below share this one map, and their order matters: No, then a cancelled dialog, then a
    // file picked.
    const HelpMapFolder program(IdeHelpFile::Missing, {{5, "five.htm"}});
    {
        DialogResponder responder(L"", IDNO);
        EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(5, L""), L"");
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text,
                  L"Can not find file \"VelkastHelp.chm\". Do you want to find the file yourself?");
        EXPECT_EQ(responder.Boxes()[0].title, kTitle);
    }
    {
        // Yes, and the file dialog cancelled.
        DialogResponder responder(L"", IDYES);
        // The question comes again after the earlier No, as a refusal is not remembered.
        // Cancelling ends like No, with an empty answer.
        EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(5, L""), L"");
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Select help file"});
    }
    // The same file name in the fixture's folder, which is not the folder of program.
    const fs::path moved = folder / "VelkastHelp.chm";
    std::ofstream(moved).put('\0');
    {
        DialogResponder responder(moved.wstring(), IDYES);
        EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(5, L""), L"mk:@MSITStore:" + moved.wstring() + L"::/five.htm");
    }
    // Read from the map file itself, which shows that the new place was stored and not just used
    // for this one answer.
    EXPECT_EQ(program.Read(L"Help File", L"Location"), moved.wstring());
    {
        // If the question did come up, this No would make the answer empty.
        DialogResponder responder(L"", IDNO);
        EXPECT_EQ(assistant.GetHelpFileLocationAndTopic(0, L""), L"mk:@MSITStore:" + moved.wstring());
        EXPECT_TRUE(responder.Boxes().empty()) << "the located file is remembered";
    }
}

TEST_F(Help, TheQuickHelpIndexIsBuiltOncePerNameAndAFailureToldOnce)
{
    // Nothing has been set for event 163 yet, so this is the recording add-in's own answer. It and
    // the empty text set next both mean that there is no index, and neither may reach Load.
    EXPECT_FALSE(assistant.LoadIndexFile()) << "the add-in answers \"0\": no index";
    addIn->answers[163] = com::Variant(L"");
    EXPECT_FALSE(assistant.LoadIndexFile());
    EXPECT_EQ(index.loads, 0);

    // Set before the first load, because the help object hands it to the index as MaxLoadTime,
    // seen below as 250.
    documents::Documents().PutSettings(L"QuickHelpTime", L"250");
    addIn->answers[163] = com::Variant(L"C:\\addin\\first.txt");
    EXPECT_TRUE(assistant.LoadIndexFile());
    EXPECT_TRUE(assistant.LoadIndexFile());
    // Two calls with the same name made one load.
    EXPECT_EQ(index.loads, 1);
    EXPECT_EQ(index.fileName, L"C:\\addin\\first.txt");
    EXPECT_EQ(index.maxLoadTime, 250);
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Ready");
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);

    index.loadAnswer = 0;
    addIn->answers[163] = com::Variant(L"C:\\addin\\broken.txt");
    {
        DialogResponder responder(L"");
        // The first call with a new name loads and reports the failure. The second finds the name
        // unchanged and answers true without a load or a box, so the count goes from 1 to 2 and
        // not to 3.
        EXPECT_FALSE(assistant.LoadIndexFile());
        EXPECT_TRUE(assistant.LoadIndexFile()) << "the name is kept: it counts as loaded";
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Can not open quick help file named C:\\addin\\broken.txt");
    }
    EXPECT_EQ(index.loads, 2);

    // With no index object at all the answer is false, whatever file the add-in names.
    clsIHelp withoutIndex{com::ComPtr<IDispatch>()};
    EXPECT_FALSE(withoutIndex.LoadIndexFile());
    // Seven calls were made in this test. At least five events show that the add-in is asked again
    // each time the index may be wanted, which is how a changed name is noticed.
    EXPECT_TRUE(addIn->EventsWithId(163).size() >= 5u);
}

TEST_F(Help, TheRealIndexLoadsTheAddInsFileInTheBackground)
{
    clsIHelp real;
    addIn->answers[163] = com::Variant(std::wstring(WORKSPACE_TEST_DATA) + L"\\HelpIndexSample.txt");
    EXPECT_TRUE(real.LoadIndexFile());
    // Follows at once, without waiting for the background load, and must still count the index as
    // loaded.
    EXPECT_TRUE(real.LoadIndexFile());
}

TEST_F(Help, TheChooserOffersTheAddInsHelpFilesAndTheIdeHelp)
{
    const HelpMapFolder program(IdeHelpFile::Present);
    const std::wstring ideHelp = L"mk:@MSITStore:" + program.Location();

    // Not a list: -1, and the IDE's help is not looked for.
    for (const com::Variant& answer : {com::Variant(L"0"), com::Variant(L"help.chm"), com::Variant()}) {
        // Two texts and an empty variant: none is an array, which is what makes an answer a list.
        addIn->answers[167] = answer;
        frmSelectHelp dialog;
        EXPECT_EQ(dialog.InitDialog(L"Select HELP file", true), -1);
        EXPECT_EQ(dialog.FileName, L"");
    }

    addIn->answers[167] = HelpFileList({{L"Builder", L"C:\\help\\builder.chm"}});
    {
        frmSelectHelp dialog;
        // InitDialog answers the number of entries offered. With one there is nothing to choose,
        // so FileName is filled without the dialog being shown.
        EXPECT_EQ(dialog.InitDialog(L"Select HELP file", false), 1);
        EXPECT_EQ(dialog.FileName, L"C:\\help\\builder.chm") << "the one entry is chosen at once";
        EXPECT_FALSE(dialog.IncludesVelkastHelp());
    }
    {
        frmSelectHelp dialog;
        EXPECT_EQ(dialog.InitDialog(L"Select HELP file", true), 2);
        // With two entries the name stays empty until OK.
        EXPECT_EQ(dialog.FileName, L"");
        EXPECT_EQ(dialog.Caption(), L"Select HELP file");
        ASSERT_EQ(dialog.lstHelp.ItemCount(), 2);
        EXPECT_EQ(dialog.lstHelp.ListItems(1).Text(), L"Velkast IDE help");
        // The Tag of a row holds what OK copies to FileName; the text is for display.
        EXPECT_EQ(dialog.lstHelp.ListItems(1).Tag, ideHelp);
        EXPECT_EQ(dialog.lstHelp.ListItems(2).Text(), L"Builder");
        EXPECT_EQ(dialog.lstHelp.ListItems(2).Tag, L"C:\\help\\builder.chm");
        ASSERT_NE(dialog.lstHelp.SelectedItem(), nullptr);
        EXPECT_EQ(dialog.lstHelp.SelectedItem()->Text(), L"Builder") << "the add-in's first row is selected";
        dialog.cmdOK.Click();
        EXPECT_EQ(dialog.FileName, L"C:\\help\\builder.chm");
    }
    // An array without rows is still a list, so the IDE's help is added and the count is 1, where
    // an answer that is no list gives -1.
    addIn->answers[167] = HelpFileList({});
    {
        frmSelectHelp dialog;
        EXPECT_EQ(dialog.InitDialog(L"Select HELP file", true), 1);
        EXPECT_EQ(dialog.FileName, ideHelp) << "only the IDE's help";
        EXPECT_TRUE(dialog.IncludesVelkastHelp());
    }
}

TEST_F(Help, TheChooserReadsTheAnswerWithinItsOwnBounds)
{
    // Rows from 0 to 2 with a 0th column: row 0 and column 0 are not read;
    // an element that is no text is an empty one.
    SAFEARRAYBOUND bounds[2] = {{3, 0}, {3, 0}};
    // Elements that are never put stay empty variants, so reading row 0 or column 0 by mistake
    // would show up as an extra or a blank entry.
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    auto put = [&](LONG row, LONG column, const com::Variant& value) {
        LONG at[] = {row, column};
        SafeArrayPutElement(array, at, const_cast<VARIANT*>(&value.Get()));
    };
    put(1, 1, com::Variant(L"First"));
    put(1, 2, com::Variant(L"first.chm"));
    // A number in the name column. The row is kept with an empty text, and its help file can still
    // be chosen.
    put(2, 1, com::Variant(42L));
    put(2, 2, com::Variant(L"second.chm"));
    com::Variant answer;
    V_VT(answer.Receive()) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(const_cast<VARIANT*>(&answer.Get())) = array;
    addIn->answers[167] = answer;
    {
        frmSelectHelp dialog;
        EXPECT_EQ(dialog.InitDialog(L"Select HELP file", false), 2);
        ASSERT_EQ(dialog.lstHelp.ItemCount(), 2);
        EXPECT_EQ(dialog.lstHelp.ListItems(2).Text(), L"");
        EXPECT_EQ(dialog.lstHelp.ListItems(2).Tag, L"second.chm");
    }

    // One column only, which a reader of (row, 2) would run past: no list.
    SAFEARRAYBOUND narrow[2] = {{2, 1}, {1, 1}};
    com::Variant oneColumn;
    V_VT(oneColumn.Receive()) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(const_cast<VARIANT*>(&oneColumn.Get())) = SafeArrayCreate(VT_VARIANT, 2, narrow);
    addIn->answers[167] = oneColumn;
    frmSelectHelp dialog;
    EXPECT_EQ(dialog.InitDialog(L"Select HELP file", false), -1);
}

TEST_F(Help, TheChoosersButtonsAndCloseBox)
{
    addIn->answers[167] = HelpFileList({{L"One", L"one.chm"}, {L"Two", L"two.chm"}});
    frmSelectHelp dialog;
    // Two entries, so nothing is chosen in advance and the buttons decide.
    ASSERT_EQ(dialog.InitDialog(L"Pick", false), 2);
    dialog.Show();
    dialog.lstHelp.ListItems(2).SetSelected(true);
    dialog.cmdCancel.Click();
    EXPECT_FALSE(dialog.Visible());
    // The second row was selected, yet Cancel leaves no name behind.
    EXPECT_EQ(dialog.FileName, L"");

    // The same dialog shown again: hiding it kept its rows, so the selection has to be taken away
    // by hand.
    dialog.Show();
    dialog.lstHelp.ListItems(2).SetSelected(false);
    dialog.cmdOK.Click();
    EXPECT_TRUE(dialog.Visible()) << "OK with nothing selected does nothing";
    dialog.lstHelp.ListItems(2).SetSelected(true);
    dialog.cmdOK.Click();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.FileName, L"two.chm");

    dialog.Show();
    // Sent and not posted, so the dialog has handled it by the time the next line looks. It is
    // what the close box sends, and it drops the name two.chm chosen just before, as Cancel would.
    SendMessageW(dialog.hWnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(dialog.Loaded()) << "closing only hides it";
    EXPECT_EQ(dialog.FileName, L"");
}

// The registration outlasts this test, so it has to be put back at the end for the tests that use
// the real index.
TEST_F(Help, WithoutScanrepTheHelpObjectSaysSoOnceAndHasNoIndex)
{
    ASSERT_EQ(velkast::testing::UnregisterServer(SCANREP_DLL), 0);
    {
        // The box may come while the object is built or when the index is asked for; the responder
        // has to be there for both.
        DialogResponder responder(L"");
        clsIHelp withoutScanrep;
        addIn->answers[163] = com::Variant(std::wstring(WORKSPACE_TEST_DATA) + L"\\HelpIndexSample.txt");
        // False although the add-in names a file that exists, because there is no object to load
        // it.
        EXPECT_FALSE(withoutScanrep.LoadIndexFile());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"SCANREP.DLL not correctly registered. Some functionality will be missing!");
        EXPECT_EQ(responder.Boxes()[0].title, kTitle);
    }
    ASSERT_EQ(velkast::testing::RegisterServer(SCANREP_DLL), 0);
}
