// The help commands on the system's own HTML Help viewer (Wine's hhctrl)
// and a help file compiled by chmcmd for the test: which commands open the
// viewer's window, found by the help file's title. The test prefixes have no
// browser engine, so the window shows no page: the windows are what is
// tested, not the pages. The WinHelp road and the keyword look-up (which
// Wine's viewer ignores) are tried with the viewers recorded instead.
#include "DocumentsFixture.h"
#include "HelpRecorder.h"

#include "clsIHelp.h"

#include "Application.h"
#include "DialogResponder.h"

#include <htmlhelp.h>

using namespace velkast;
using namespace velkast::documents::testing;
using namespace velkast::workspace;
using velkast::testing::DialogResponder;

namespace {

constexpr wchar_t kViewerTitle[] = L"Velkast viewer test";

// The real viewer, with the windows it answers kept.
class HelpViewer : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        saved_ = HelpEngines();
        HelpEngines().HtmlHelpCall = [this](HWND owner, const std::string& file, UINT command, DWORD_PTR data) {
            const HWND window = saved_.HtmlHelpCall(owner, file, command, data);
            answered.push_back(window);
            return window;
        };
    }
    void TearDown() override
    {
        CloseViewer();
        HelpEngines() = saved_;
        DocumentsTest::TearDown();
    }

    // Whether the last call answered the viewer's window of the test file.
    bool ViewerOpened() const
    {
        if (answered.empty() || !answered.back() || !IsWindow(answered.back()))
            return false;
        wchar_t title[256] = {};
        GetWindowTextW(answered.back(), title, 256);
        return std::wstring(title) == kViewerTitle;
    }

    void CloseViewer()
    {
        saved_.HtmlHelpCall(nullptr, "", HH_CLOSE_ALL, 0);
        forms::DoEvents();
        answered.clear();
    }

    const std::wstring chm = HELP_VIEWER_CHM;
    std::vector<HWND> answered;

private:
    HelpEngine saved_;
};

}

TEST_F(HelpViewer, ContentsAMappedTopicTheIndexAndTheSearchOpenTheViewer)
{
    clsIHelp help{com::ComPtr<IDispatch>()};
    help.PresentTopic(chm, 0);
    EXPECT_TRUE(ViewerOpened()) << "contents";
    CloseViewer();
    help.PresentTopic(chm, 42);
    EXPECT_TRUE(ViewerOpened()) << "context number 42";
    CloseViewer();
    help.IndexOnWords(chm, L"");
    EXPECT_TRUE(ViewerOpened()) << "index";
    CloseViewer();
    help.SearchForWords(chm);
    ASSERT_EQ(answered.size(), 2u) << "the file is opened before its search";
    EXPECT_TRUE(ViewerOpened()) << "search";
}

TEST_F(HelpViewer, AnUnmappedTopicOrAMissingFileOpensNothing)
{
    clsIHelp help{com::ComPtr<IDispatch>()};
    {
        DialogResponder responder(L"", IDNO);
        help.PresentTopic(chm, 77);
        EXPECT_TRUE(responder.Boxes().empty()) << "the file is there: no question";
    }
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0], nullptr);

    const fs::path missing = folder / "missing.chm";
    {
        DialogResponder responder(L"", IDNO);
        help.PresentTopic(missing.wstring(), 0);
        EXPECT_EQ(responder.Boxes().size(), 1u);
    }
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[1], nullptr);

    // Located by the user: the second try opens it.
    {
        DialogResponder responder(chm, IDYES);
        help.PresentTopic(missing.wstring(), 0);
    }
    EXPECT_TRUE(ViewerOpened());
}

TEST_F(HelpViewer, TheIdeHelpsTopicReferenceOpensTheViewer)
{
    const HelpMapFolder program(IdeHelpFile::NoMap);
    fs::copy_file(chm, program.Location());
    WritePrivateProfileStringW(L"Help File", L"Location", program.Location().c_str(), program.MapFile().c_str());
    WritePrivateProfileStringW(L"Map", L"42", L"topic.htm", program.MapFile().c_str());
    clsIHelp help{com::ComPtr<IDispatch>()};
    help.CallHelpByID(-42, L"");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_TRUE(ViewerOpened()) << "mk:@MSITStore:...::/topic.htm";
    CloseViewer();
    help.CallHelpByID(0, L"");
    EXPECT_TRUE(ViewerOpened()) << "mk:@MSITStore:... alone";
}
