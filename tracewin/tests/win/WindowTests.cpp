// The console window driven by message and menu in the test program: its
// start, menus, fonts, clipboard, close question, place and splitter, and
// its panes.
#include "WindowFixture.h"

#include "ConsoleWindow.h"
#include "mdlDebug.h"

#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <cmath>
#include <filesystem>

using namespace tracewin;
using namespace tracewin::testing;
using velkast::forms::GetSetting;

namespace {

// Opens the menu's drop-down as the user does, which runs its Click first.
void OpenMenu(fMainForm& window, velkast::forms::Menu& menu)
{
    // The message is sent, not posted, so the menu's items have their new state when this returns.
    SendMessageW(window.hWnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.SubMenu()), 0);
}

// The face and height in points of the pane's font.
std::pair<std::wstring, int> FontOf(const velkast::forms::TextBox& pane)
{
    LOGFONTW look{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(pane.hWnd(), WM_GETFONT, 0, 0)), sizeof look, &look);
    const HDC screen = GetDC(nullptr);
    // A negative lfHeight is the character height in pixels, and MulDiv rounds to the nearest
    // whole number. At 96 dots per inch, -16 gives 12 points, -13 gives 9.75 and so 10, and -11
    // gives 8.25 and so 8.
    const int points = MulDiv(-look.lfHeight, 72, GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return {look.lfFaceName, points};
}

// Answers "" both when the clipboard cannot be opened and when it holds no Unicode text. The text
// is copied before the unlock and the close, because the memory belongs to the clipboard and not
// to the caller.
std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

HICON IconOf(fMainForm& window)
{
    return reinterpret_cast<HICON>(SendMessageW(window.hWnd(), WM_GETICON, ICON_BIG, 0));
}

} // namespace

TEST_F(WindowTest, StartedAloneItShowsTheDefaultConfigurationAndRunsNothing)
{
    ASSERT_TRUE(Window().Visible());
    EXPECT_EQ(Window().Caption(), L"Tracewin");
    ASSERT_TRUE(Window().Options);
    EXPECT_EQ(Window().Options->ConfigName, L"default");
    EXPECT_EQ(Window().Options->StartupDir, velkast::forms::App().Path);
    // True here because no run is in progress; the tests below see false while a program is being
    // tracked.
    EXPECT_TRUE(CanExitFromThread());
    EXPECT_EQ(Window().txtOutput.Text(), L"");
    EXPECT_EQ(IconOf(Window()), Window().imgNormal);

    // The Options dialog names the configuration it edits.
    OnWindow options([] { return FindShownWindow(L"VelkastForm", L"Options (default)"); },
                     [](HWND dialog) { PressButton(dialog, L"Cancel"); });
    // The watcher is made before the click, so that it is already in place when the dialog opens.
    Window().mnuFileOptions.Click();
    EXPECT_TRUE(options.Done());
}

TEST_F(WindowTest, RestartIsEnabledOnlyWhileTheLastProgramExists)
{
    // A copy is used because the test deletes it, while the fixture program itself must stay for
    // the other tests.
    const std::wstring program = folder_ + L"last program.exe";
    std::filesystem::copy_file(folder_ + kWriter, program, std::filesystem::copy_options::overwrite_existing);
    Window().Options->SetLastDebugee(program);
    OpenMenu(Window(), Window().mnuFile);
    EXPECT_TRUE(Window().mnuRestart.Enabled());
    std::filesystem::remove(program);
    // The menu has to be opened again, as the item's state is worked out when the drop-down opens
    // and not when the file goes.
    OpenMenu(Window(), Window().mnuFile);
    EXPECT_FALSE(Window().mnuRestart.Enabled());
}

TEST_F(WindowTest, StartDebugeeRunsTheChosenProgramAndPutsItAtTheTopOfTheRecentPrograms)
{
    const std::wstring recent = velkast::forms::App().Path + L"\\recent_files.ini";
    // The old list is removed first, so that a File0 entry found later can only come from this
    // run.
    DeleteFileW(recent.c_str());
    const std::wstring program = folder_ + kWriter;
    {
        // The responder gives the program's path to the file dialog. Its block ends before the run
        // is followed, so it answers for the click alone.
        velkast::testing::DialogResponder responder(program);
        Window().mnuFileOpen.Click();
        ASSERT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Select debugee..."});
    }
    // No messages are pumped between the click and these two checks, so the busy caption and icon
    // must be set before Click returns.
    EXPECT_EQ(Window().Caption(), L"Tracewin - " + program);
    EXPECT_EQ(IconOf(Window()), Window().imgBusy);
    ASSERT_TRUE(PumpUntil([&] { return Window().txtOutput.Text().find(L"Exit process 0x3") != std::wstring::npos; }));
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the pane begins with the string.
    EXPECT_EQ(Window().txtOutputDebug.Text().rfind(L"A string from the program\r\n", 0), 0u);
    wchar_t top[MAX_PATH] = {};
    // File0 is the top entry of the list. The paths are compared without regard to case, as
    // Windows file names are.
    GetPrivateProfileStringW(L"Tracewin", L"File0", L"", top, MAX_PATH, recent.c_str());
    EXPECT_EQ(_wcsicmp(top, program.c_str()), 0) << top;
    EXPECT_EQ(GetSetting(L"Tracewin", L"default", L"LastDebugee"), program);

    // The timer gives the idle caption and icon back.
    EXPECT_TRUE(PumpUntil([&] { return Window().Caption() == L"Tracewin"; }));
    EXPECT_EQ(IconOf(Window()), Window().imgNormal);
}

TEST_F(WindowTest, TheFontItemsSetBothPanesAndTheMenuChecksTheChoice)
{
    const struct {
        velkast::forms::Menu* item;
        const wchar_t* face;
        int points;
        const wchar_t* stored;
    } cases[] = {
        {&Window().mnuFontLarge, L"Courier New", 12, L"2"},
        {&Window().mnuFontNormal, L"Verdana", 10, L"1"},
        {&Window().mnuFontSmall, L"Verdana", 8, L"0"},
    };
    // Each choice is made while another one may still be checked, so the loop also shows that the
    // check mark moves.
    for (const auto& entry : cases) {
        entry.item->Click();
        OpenMenu(Window(), Window().mnuFont);
        EXPECT_TRUE(entry.item->Checked());
        // The three flags add up as 0 or 1 each, so a sum of 1 means that exactly one item is
        // checked.
        EXPECT_EQ(Window().mnuFontLarge.Checked() + Window().mnuFontNormal.Checked() + Window().mnuFontSmall.Checked(), 1);
        EXPECT_EQ(FontOf(Window().txtOutput), (std::pair<std::wstring, int>{entry.face, entry.points}));
        EXPECT_EQ(FontOf(Window().txtOutputDebug), FontOf(Window().txtOutput));
        EXPECT_EQ(GetSetting(L"Tracewin", L"Font", L"Selection"), entry.stored);
    }
    // The next load takes the stored choice.
    Window().mnuFontNormal.Click();
    // Unload, Terminate and Main repeat the end of one test and the start of the next, but without
    // deleting the settings, so the stored "1" is there for the new window to read.
    Window().Unload();
    Terminate();
    Main(false);
    EXPECT_TRUE(Window().mnuFontNormal.Checked());
    EXPECT_EQ(FontOf(Window().txtOutput), (std::pair<std::wstring, int>{L"Verdana", 10}));
}

TEST_F(WindowTest, BothPanesReachTheClipboard)
{
    ASSERT_TRUE(RunToExit(folder_ + kWriter, L"Exit process 0x3"));
    Window().mnuCopyEvents.Click();
    EXPECT_EQ(ClipboardText(), Window().txtOutput.Text());
    Window().mnuCopyMsgs.Click();
    EXPECT_EQ(ClipboardText(), Window().txtOutputDebug.Text());
    // Comparing the clipboard with the pane would also succeed if both were empty; this makes sure
    // that real text went through.
    EXPECT_NE(ClipboardText().find(L"A wide string from the program"), std::wstring::npos);
}

TEST_F(WindowTest, ClosingTheWindowDuringARunAsksFirstAndExitEndsTheProgram)
{
    StartTracking(folder_ + kWaiter, Window().Options);
    // Waiting for the program's own output makes sure that it is really running before the window
    // is asked to close.
    ASSERT_TRUE(PumpUntil([&] { return Window().txtOutputDebug.Text() == L"Waiting\r\n"; }));
    {
        velkast::testing::DialogResponder responder(L"", IDNO);
        // The message is sent, so the question has been asked and answered No by the time the next
        // line counts the boxes.
        SendMessageW(Window().hWnd(), WM_CLOSE, 0, 0);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Debugee is still active. Do you want to exit anyway?");
        EXPECT_EQ(responder.Boxes()[0].title, L"Tracewin");
    }
    EXPECT_TRUE(Window().Loaded());
    // After No the window stays loaded and the run goes on.
    EXPECT_FALSE(CanExitFromThread());
    {
        velkast::testing::DialogResponder responder(L"", IDYES);
        Window().mnuFileExit.Click();
        EXPECT_EQ(responder.Boxes().size(), 1u);
    }
    EXPECT_FALSE(Window().Loaded());
    // The program ends in its own time after the window has gone, so its end is waited for and not
    // checked at once.
    EXPECT_TRUE(PumpUntil([] { return !ProgramRuns(kWaiter); }));
}

TEST_F(WindowTest, AnUnloadByCodeAsksNothingAndEndsTheProgram)
{
    StartTracking(folder_ + kWaiter, Window().Options);
    ASSERT_TRUE(PumpUntil([&] { return Window().txtOutputDebug.Text() == L"Waiting\r\n"; }));
    // The responder is there to count boxes. Should one appear, it would be answered No and fail
    // the test, and not hold it up.
    velkast::testing::DialogResponder responder(L"", IDNO);
    EXPECT_TRUE(Window().Unload());
    EXPECT_TRUE(responder.Boxes().empty());
    EXPECT_TRUE(CanExitFromThread());
    EXPECT_TRUE(PumpUntil([] { return !ProgramRuns(kWaiter); }));
}

TEST_F(WindowTest, ThePlaceAndTheDraggedSplitterAreKeptButNotThePlaceOfAMinimisedWindow)
{
    Window().Move(1200, 900, 8400, 4200);
    const HWND splitter = Window().imgSplitter.hWnd();
    const int dragPixels = 20;
    // The drag grabs the splitter at x = 2 and lets go at x = 22, a distance of 20 pixels. The
    // messages are posted, so the splitter handles them when messages are next pumped.
    PostMessageW(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 10));
    PostMessageW(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 + dragPixels, 10));
    PostMessageW(splitter, WM_LBUTTONUP, 0, MAKELPARAM(2 + dragPixels, 10));
    // The drag is still waiting in the queue here, so this is the width from before it.
    const double before = Window().txtOutput.Width();
    ASSERT_TRUE(PumpUntil([&] { return Window().txtOutput.Width() != before; }));
    const double dragged = Window().txtOutput.Width();
    // The distance is turned from pixels into the window's own units; where a pixel is 15 units,
    // 20 pixels are 300. The margin of 30 leaves room for rounding.
    EXPECT_NEAR(dragged, before + Window().PixelsToScaleX(dragPixels), 30);
    EXPECT_FALSE(Window().picSplitter.Visible());
    Window().Unload();
    EXPECT_EQ(GetSetting(L"Tracewin", L"FormPos", L"Left"), L"1200");
    EXPECT_EQ(GetSetting(L"Tracewin", L"FormPos", L"Top"), L"900");
    EXPECT_EQ(GetSetting(L"Tracewin", L"FormPos", L"Width"), L"8400");
    EXPECT_EQ(GetSetting(L"Tracewin", L"FormPos", L"Height"), L"4200");
    // The splitter's place is stored as a whole number, so the measured width is rounded before
    // the comparison.
    EXPECT_EQ(GetSetting(L"Tracewin", L"FormPos", L"Splitter"), std::to_wstring(std::lround(dragged)));

    // Loaded again, the window comes back there.
    Terminate();
    Main(false);
    EXPECT_NEAR(Window().Left(), 1200, 15);
    EXPECT_NEAR(Window().Width(), 8400, 15);
    EXPECT_NEAR(Window().txtOutput.Width(), dragged, 15);

    // Minimised, only the splitter is stored.
    velkast::forms::DeleteSetting(L"Tracewin", L"FormPos");
    // The section was deleted just before, so a missing Left after this unload means that the
    // minimised window did not write it, and a Splitter that is there was written now.
    Window().SetWindowState(velkast::forms::vbMinimized);
    Window().Unload();
    EXPECT_EQ(GetSetting(L"Tracewin", L"FormPos", L"Left", L"<missing>"), L"<missing>");
    EXPECT_NE(GetSetting(L"Tracewin", L"FormPos", L"Splitter", L"<missing>"), L"<missing>");
}

TEST_F(WindowTest, TheSplitterKeeps1500OfTheWindowOnEitherSide)
{
    Window().Move(0, 0, 7230, 3195);
    // 100 is below the least width of 1500 for the left side, so the splitter goes to 1500.
    Window().SizeControls(100);
    EXPECT_EQ(Window().txtOutput.Width(), 1500);
    EXPECT_EQ(Window().imgSplitter.Left(), 1500);
    EXPECT_EQ(Window().lblTitle[0].Width(), 1500);
    // (The window's width is a whole number of pixels.)
    Window().Move(0, 0, 5000, 3195);
    // In a window 5000 wide the splitter can go no further than 5000 - 1500 = 3500, so 4000 is cut
    // to that. The right pane and its title start 150 further on, at 3650.
    Window().SizeControls(4000);
    EXPECT_NEAR(Window().txtOutput.Width(), 3500, 15);
    EXPECT_NEAR(Window().txtOutputDebug.Left(), 3650, 15);
    EXPECT_NEAR(Window().lblTitle[1].Left(), 3650, 15);
}

TEST_F(WindowTest, AFullPaneKeepsItsLast255CharactersBeforeTheNextText)
{
    // Code 8 goes to the debug string pane as it stands. The 30001 characters overfill it, so
    // before "next" goes in the pane is cut to its last 255, which leaves 255 + 4 = 259
    // characters.
    Window().Output(std::wstring(30001, L'a'), 8);
    Window().Output(L"next", 8);
    EXPECT_EQ(Window().txtOutputDebug.Text(), std::wstring(255, L'a') + L"next");
    // Any other code used here goes to the events pane, as a line with its number in front and a
    // line break after it.
    Window().Output(L"Load DLL C:\\x.dll", 6);
    EXPECT_EQ(Window().txtOutput.Text(), L"Event (6) Load DLL C:\\x.dll\r\n");
    Window().Clear();
    EXPECT_EQ(Window().txtOutput.Text() + Window().txtOutputDebug.Text(), L"");

    // A batch goes in at its end, as if each text had gone in alone.
    Window().BeginUpdate();
    Window().Output(std::wstring(30001, L'b'), 8);
    Window().Output(L"last", 8);
    Window().Output(L"Create thread 0x1C", 2);
    // Between BeginUpdate and EndUpdate the panes stay as they were.
    EXPECT_EQ(Window().txtOutputDebug.Text(), L"");
    Window().EndUpdate();
    // The batch gives the same cut as the two single calls above: 255 old characters, then the new
    // text.
    EXPECT_EQ(Window().txtOutputDebug.Text(), std::wstring(255, L'b') + L"last");
    EXPECT_EQ(Window().txtOutput.Text(), L"Event (2) Create thread 0x1C\r\n");
}

TEST_F(WindowTest, AlwaysOnTopKeepsTheWindowAboveOthersWhileARunIsInProgress)
{
    // The style is read from the window anew at each call, so the same function serves before and
    // after a change.
    const auto topmost = [this] { return (GetWindowLongW(Window().hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    Window().Options->AlwaysOnTop = true;
    StartTracking(folder_ + kWaiter, Window().Options);
    EXPECT_TRUE(topmost());
    StopTheThread();
    // The run's end notice takes the window down again.
    EXPECT_TRUE(PumpUntil([&] { return !topmost(); }));

    Window().Options->AlwaysOnTop = false;
    // This run is still going when the test ends; the unload in TearDown ends it.
    StartTracking(folder_ + kWaiter, Window().Options);
    EXPECT_FALSE(topmost());
}

TEST_F(WindowTest, TheTimerFlashesAMinimisedWindowThatAClientCalledAndClearsTheCallOnceItIsShown)
{
    Window().SetWindowState(velkast::forms::vbMinimized);
    SetAttention(true);
    // The condition never holds, so this simply pumps messages for 1200 milliseconds to let the
    // timer work. The result means nothing and is not looked at.
    PumpUntil([] { return false; }, 1200);
    // The call must outlast the flashing: it stays set for as long as the window is minimised.
    EXPECT_TRUE(Attention());
    Window().SetWindowState(velkast::forms::vbNormal);
    EXPECT_TRUE(PumpUntil([] { return !Attention(); }));
}

TEST_F(WindowTest, AResizedWindowIsAtLeast3000Wide)
{
    // A width of 2000 is raised to 3000. With 1500 kept on either side, the splitter then has one
    // possible place, 1500.
    Window().Move(0, 0, 2000, 3195);
    EXPECT_NEAR(Window().Width(), 3000, 15);
    EXPECT_NEAR(Window().txtOutput.Width(), 1500, 15);
}
