// The builder's event table under Wine, late-bound as the IDE calls it:
// answers and their types, a new project through the wizard, the files
// regenerated when the project's file list changes, the resource check of the
// form designer's events, the file utility component missing at connect, the
// import tool, and the parse-error record's line.
#include "AddinFixture.h"
#include "ProjectWizardByMessages.h"
#include "IdeDocuments.h"
#include "clsErrorInfo.h"

#include "AddinLibrary.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "FileTimes.h"
#include "Programs.h"
#include "TimerAct.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace cbuilder::addin::testing {
namespace {

namespace fs = std::filesystem;

// Each test starts with the add-in connected to the fixture's project and recording IDE; tests
// that need another state disconnect or change files themselves.
class BuilderEvents : public AddinTest {
protected:
    void SetUp() override
    {
        AddinTest::SetUp();
        Connect();
    }

    bool Exists(const std::string& name) const { return fs::exists(Path(name)); }
    // A file that does not exist is not an error here: fs::remove just answers false.
    void Remove(const std::string& name) const { fs::remove(Path(name)); }
};

// Presses a button of the project wizard's window once it is up.
velkast::testing::TimerAct PressWizardButtonWhenShown(const wchar_t* caption)
{
    // Returns false until the wizard is on screen, so the act can be created before the event that
    // opens it. That order is required, because the event returns only once the wizard is closed.
    return velkast::testing::TimerAct([caption] {
        HWND wizard = cbuilder::testing::ShownWizard();
        if (!wizard)
            return false;
        cbuilder::testing::PressWizardButton(wizard, caption);
        return true;
    });
}

// Goes through the project wizard as a user does: picks the console
// program, Next, then Finish once it is enabled.
velkast::testing::TimerAct MakeConsoleProgram()
{
    // The flag lives in the closure and carries over from one try to the next, which is why the
    // lambda is mutable. The first successful try picks the type and presses Next; later tries
    // only wait for Finish.
    return velkast::testing::TimerAct([typeChosen = false]() mutable {
        HWND wizard = cbuilder::testing::ShownWizard();
        if (!wizard)
            return false;
        if (!typeChosen) {
            // Choosing can fail while the page is still being built. The flag then stays false and
            // the next try starts again, without pressing Next.
            typeChosen = cbuilder::testing::ChooseProjectType(wizard, L"Console program");
            if (typeChosen)
                cbuilder::testing::PressWizardButton(wizard, L"&Next >>");
            return false;
        }
        HWND finish = FindWindowExW(wizard, nullptr, nullptr, L"&Finish");
        // A click on a disabled button does nothing, so pressing too early would end the act with
        // the wizard still open.
        if (!finish || !IsWindowEnabled(finish))
            return false;
        cbuilder::testing::PressWizardButton(wizard, L"&Finish");
        return true;
    });
}

TEST_F(BuilderEvents, EventsTheTableDoesNotListAnswerTheStringZero)
{
    // 18 and 19 lie in the gap between 17 and 20, which other tests send; the rest are outside or
    // far from the numbers used here.
    for (long eventID : {-1L, 18L, 19L, 100L, 999L}) {
        const Variant answer = Event(eventID, Variant(L"C:\\work\\demo.cpp"));
        EXPECT_EQ(answer.Type(), VT_BSTR) << eventID;
        EXPECT_EQ(Text(answer), L"0") << eventID;
    }
    // The builder must not turn to the IDE for an event it does not know.
    EXPECT_TRUE(ide_.CallsOf(L"GetMenuHandler").empty());
}

TEST_F(BuilderEvents, AnswersHaveTheTypesOfTheTable)
{
    struct Case {
        long eventID;
        VARTYPE type;
        // Null where only the type is checked; otherwise the answer's text must match as well.
        const wchar_t* text;
    };
    const Case cases[] = {
        {128, VT_BOOL, nullptr},  {129, VT_BOOL, nullptr}, {34, VT_I2, L"8"},   {64, VT_BSTR, L""},
        {65, VT_BOOL, nullptr},   {135, VT_BOOL, nullptr}, {136, VT_I4, L"0"}, {166, VT_NULL, nullptr},
        {3, VT_BSTR, L"0"},       {21, VT_BSTR, L"0"},     {169, VT_EMPTY, nullptr},
    };
    // Event 65 without a class object asks whether to clear the event anyway.
    velkast::testing::DialogResponder responder(L"", IDNO);
    // Event 3 shows "Insert new class" modally: it is closed.
    bool insertClassShown = false;
    const auto closeInsertClass = velkast::testing::TimerAct([&] {
        HWND dialog = FindWindowW(nullptr, L"Insert new class");
        if (!dialog || !IsWindowVisible(dialog))
            return false;
        insertClassShown = true;
        // Posted, not sent, so the act returns at once and is not held up inside the dialog while
        // it closes.
        PostMessageW(FindWindowExW(dialog, nullptr, nullptr, L"Close"), BM_CLICK, 0, 0);
        return true;
    });
    for (const Case& c : cases) {
        const Variant answer = Event(c.eventID);
        EXPECT_EQ(answer.Type(), c.type) << c.eventID;
        if (c.text)
            EXPECT_EQ(Text(answer), c.text) << c.eventID;
    }
    // Event 3 answers "0" in the table above; this shows that the answer came after the dialog had
    // really been open.
    EXPECT_TRUE(insertClassShown);
    // Taken before event 65 is sent a second time below, which asks its question again. The count
    // of one therefore covers just the loop.
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(L"Unable to find class where handler is defined"), std::wstring::npos);
    EXPECT_EQ(V_BOOL(&Event(65).Get()), VARIANT_FALSE) << "No keeps the event";
    EXPECT_EQ(V_BOOL(&Event(128).Get()), VARIANT_TRUE);
    EXPECT_EQ(V_BOOL(&Event(129).Get()), VARIANT_TRUE);
    EXPECT_EQ(Event(168).Type(), VT_ARRAY | VT_VARIANT);
}

TEST_F(BuilderEvents, NewFormShowsTheGalleryDialogAndCancelWritesNothing)
{
    bool shown = false;
    // Created before event 2 is sent, because the gallery dialog is modal and the call waits for
    // it.
    velkast::testing::TimerAct cancel([&] {
        const HWND dialog = FindWindowW(nullptr, L"Add new form...");
        if (!dialog || !IsWindowVisible(dialog))
            return false;
        shown = true;
        PostMessageW(FindWindowExW(dialog, nullptr, L"Button", L"Cancel"), BM_CLICK, 0, 0);
        return true;
    });
    const Variant answer = Event(2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Text(answer), L"0");
    // The event has returned by now, so a window still found under this title would be a dialog
    // left behind.
    EXPECT_FALSE(FindWindowW(nullptr, L"Add new form..."));
}

TEST_F(BuilderEvents, TheQuickHelpIndexAndTheHelpListComeFromTheBuildersFolder)
{
    std::wstring builderFolder = velkast::com::WideFromAnsi(win::testing::builderFolder);
    // The configured folder may be written with forward slashes, while the builder answers with
    // backslashes; without this the comparison would fail on the same path.
    std::replace(builderFolder.begin(), builderFolder.end(), L'/', L'\\');
    EXPECT_EQ(Text(Event(163)), builderFolder + L"\\galery\\ihelp\\CBuild_QHelp_1.txt");
    const Variant list = Event(167);
    // Fatal, because the next line reads the array out of the variant and needs the type to be
    // right.
    ASSERT_EQ(list.Type(), VT_ARRAY | VT_VARIANT);
    EXPECT_EQ(SafeArrayGetDim(V_ARRAY(&list.Get())), 2u);
}

TEST_F(BuilderEvents, ANewProjectIsNamedAfterItsFolderWithOrWithoutBackslash)
{
    // The fixture's folder ends in a backslash. Cutting the last character gives the other
    // spelling, and the loop expects the same result from both.
    const std::string folder = folder_.substr(0, folder_.size() - 1);
    for (const std::string& location : {folder, folder_}) {
        SCOPED_TRACE(location);
        // A new act for each round: it ends after pressing Finish and remembers that the type was
        // chosen, so it cannot serve twice.
        const auto finish = MakeConsoleProgram();
        const Variant answer = Event(1, Variant(velkast::com::WideFromAnsi(location)), Variant(L"demo"));
        EXPECT_EQ(Text(answer), velkast::com::WideFromAnsi(Path("demo.vkp")));
        Variant fileName;
        // The project control has to know the new file under the same path as the event's answer.
        ASSERT_EQ(control_.Get(L"FileName", fileName), S_OK);
        EXPECT_EQ(Text(fileName), velkast::com::WideFromAnsi(Path("demo.vkp")));
        EXPECT_TRUE(Exists("demo.vkp"));
        EXPECT_TRUE(Exists("demo.cpp"));
        // Since the folder ends in a separator, parent_path only strips that separator. The
        // expected current directory is thus the project's own folder, not the one above it.
        EXPECT_EQ(fs::current_path(), fs::path(folder_).parent_path());
        // Removed so that the second round finds the project file only if it was written again.
        Remove("demo.vkp");
    }
    // Two rounds of 18 menus each. The cancelled wizard below counts 18 after a single event 1, so
    // connecting adds none of them.
    EXPECT_EQ(ide_.CallsOf(L"AddMenu").size(), 36u);
}

TEST_F(BuilderEvents, ACancelledWizardAnswersNothingAndStillInsertsTheMenus)
{
    const auto cancel = PressWizardButtonWhenShown(L"Cancel");
    const Variant answer = Event(1, Variant(velkast::com::WideFromAnsi(folder_)), Variant(L"demo"));
    // The type is checked besides the text, since an empty variant is not the same answer as an
    // empty string.
    EXPECT_EQ(answer.Type(), VT_BSTR);
    EXPECT_EQ(Text(answer), L"");
    EXPECT_FALSE(Exists("demo.vkp"));
    EXPECT_EQ(ide_.CallsOf(L"AddMenu").size(), 18u);
    EXPECT_EQ(ide_.CallsOf(L"AddToolbarButton").size(), 5u);
}

TEST_F(BuilderEvents, AProjectNameThatCannotStandInCppIsRefused)
{
    velkast::testing::DialogResponder responder(L"");
    // No act stands ready to answer a wizard here, so the name has to be refused before one opens.
    // The & is what makes it unfit as a C++ identifier.
    const Variant answer = Event(1, Variant(velkast::com::WideFromAnsi(folder_)), Variant(L"a&b"));
    EXPECT_EQ(Text(answer), L"");
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"The project name 'a&b' is not a legal C++ name!");
    EXPECT_FALSE(Exists("a&b.vkp"));
}

TEST_F(BuilderEvents, AnAddedFileRegeneratesWhatItsKindNeedsAndTheMakefile)
{
    velkast::testing::DialogResponder responder(L"", IDNO);
    // A removed file makes all three, so that each exists from then on.
    EXPECT_EQ(Text(Event(17, Variant(velkast::com::WideFromAnsi(Path("View.cpp"))))), L"0");
    const char* const generated[] = {"stdafx.h", "resource.rc", "makefile.mak"};
    for (const char* name : generated)
        EXPECT_TRUE(Exists(name)) << name;

    // Which files an added file of each kind rewrites.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    // The file system keeps times to a coarser grain than the clock.
    auto Rewritten = [&](const char* name) { return fs::last_write_time(Path(name)) > old + std::chrono::hours(1); };
    struct Case {
        short kind;
        bool stdafx;
        bool resource;
    };
    // By the kinds used in these tests, a header (2) rewrites stdafx.h and a form (3) rewrites
    // resource.rc. A source file (1) and a resource script (4) leave both alone. The makefile is
    // rewritten for all four.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{4, false, false}}) {
        SCOPED_TRACE(c.kind);
        // Set back in each round; otherwise a file rewritten for one kind would still look new for
        // the next.
        for (const char* name : generated)
            fs::last_write_time(Path(name), old);
        // The file name is the same for all kinds, so the outcome can depend only on the kind
        // passed with it, not on the extension.
        EXPECT_EQ(Text(Event(16, Variant(velkast::com::WideFromAnsi(Path("added.cpp"))), Variant(c.kind))), L"0");
        EXPECT_EQ(Rewritten("stdafx.h"), c.stdafx);
        EXPECT_EQ(Rewritten("resource.rc"), c.resource);
        EXPECT_TRUE(Rewritten("makefile.mak"));
    }
    // The responder keeps an unexpected box from blocking the run, and this loop turns each one
    // into a failure.
    for (const auto& box : responder.Boxes())
        ADD_FAILURE() << velkast::com::AnsiFromWide(box.title + L": " + box.text);
}

TEST_F(BuilderEvents, TheFormDesignerIsToldWhenTheProjectResourceCannotBeRead)
{
    {
        // Each part has a responder in its own block, so its list of boxes starts empty and a
        // count of one means one box for that event.
        velkast::testing::DialogResponder responder(L"", IDNO);
        EXPECT_EQ(Text(Event(20, Variant(static_cast<IDispatch*>(nullptr)))), L"0");
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].title, L"VelkCBuilder");
        EXPECT_EQ(responder.Boxes()[0].text,
                  L"Can not get RESOURCE.RC file from the project - some properties of the form might be incorrect!");
    }
    // Listed in the project but not on disk: the user may open it.
    AddFile("resource.rc", 4);
    {
        velkast::testing::DialogResponder responder(L"", IDYES);
        // Event 138 makes the same check as event 20, but now the project lists the script, so the
        // message is another and offers to open it.
        EXPECT_EQ(Event(138, Variant(L"")).Type(), VT_BOOL);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Can not load project resource file (RESOURCE.RC) - some properties of "
                                             L"the form might be incorrect!\r\nDo you want to edit resource file?");
    }
    // Answering Yes has the script opened in the IDE. The list holds this one call, so the first
    // message, which offered nothing, opened no file.
    EXPECT_EQ(ide_.CallsOf(L"PresentToUser"),
              std::vector<std::wstring>{velkast::com::WideFromAnsi(Path("resource.rc")) + L"|1"});
    // On disk: no question.
    WriteFile(Path("resource.rc"), "// resources\r\n");
    velkast::testing::DialogResponder responder(L"", IDNO);
    EXPECT_EQ(Event(137, Variant(L""), Variant(L"Caption"), Variant(L"x")).Type(), VT_BOOL);
    EXPECT_TRUE(responder.Boxes().empty());
}

// The resource model is read again before a form opens once a project was
// opened (event 22) or closed (event 23), even when resource.rc and
// resource.res are older than the model. resource.res is the newer, so that
// nothing is compiled; a script the reader refuses shows whether it was read.
TEST_F(BuilderEvents, OpeningOrClosingAProjectMakesTheResourceScriptBeReadAgain)
{
    // Both files get times in the past, so their dates alone give no reason to read the script
    // again; only event 22 or 23 can.
    const auto writeOldFiles = [this](const std::string& script) {
        WriteFile(Path("resource.rc"), script);
        WriteFile(Path("resource.res"), "");
        EXPECT_TRUE(velkast::testing::SetLastWriteTime(Path("resource.rc"), -2));
        EXPECT_TRUE(velkast::testing::SetLastWriteTime(Path("resource.res"), -1));
    };
    // Opens a form and counts the complaints. Zero means the script was read without trouble or
    // not read at all; one means it was read and refused.
    const auto boxesOfFormOpening = [this] {
        velkast::testing::DialogResponder responder(L"", IDNO);
        Event(20, Variant(static_cast<IDispatch*>(nullptr)));
        return responder.Boxes().size();
    };
    AddFile("resource.rc", 4);
    for (long event : {22L, 23L}) {
        writeOldFiles("IDR_MAIN MENU\r\nBEGIN\r\n    MENUITEM \"E&xit\", 100\r\nEND\r\n");
        Event(event);
        EXPECT_EQ(boxesOfFormOpening(), 0u) << event;
        // The same menu without BEGIN and END, which the reader refuses. The first opening still
        // gives no box, because the model from the good script is kept. After the event the script
        // is read, and one box appears.
        writeOldFiles("IDR_MAIN MENU\r\n    MENUITEM \"E&xit\", 100\r\n");
        EXPECT_EQ(boxesOfFormOpening(), 0u) << event;
        Event(event);
        EXPECT_EQ(boxesOfFormOpening(), 1u) << event;
    }
}

TEST_F(BuilderEvents, TheImportToolIsStartedOnTheProjectOrItsFailureShown)
{
    {
        velkast::testing::DialogResponder responder(L"");
        Event(131, Variant(L"&Import from other programs"));
        ASSERT_EQ(responder.Boxes().size(), 1u);
        const std::wstring text = responder.Boxes()[0].text;
        // Only the start and the error code at the end are compared; the wording between them is
        // left open.
        EXPECT_EQ(text.rfind(L"Error while trying to start importing engine:\r\n", 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(L" (0x800401F3)")) << text;
    }
    ASSERT_EQ(velkast::testing::RegisterServer(RESIMPORT_DLL), 0);
    // Deleted before the tool runs, so that finding the file afterwards proves it was made again.
    Remove("stdafx.h");
    Event(131, Variant(L"&Import from other programs"));
    // The registration would outlast the test, and the first half needs the tool to be
    // unregistered the next time it runs.
    velkast::testing::UnregisterServer(RESIMPORT_DLL);
    // The log shows that the tool was given this project's path and that its own call to the
    // builder's OnEvent was answered with 0.
    EXPECT_EQ(ReadFile(Path("uimport.log")), "Project " + Path("sample.vkp") + "\nOnEvent 0\n");
    // The tool's event 16 with a declaration file regenerated stdafx.h.
    EXPECT_TRUE(Exists("stdafx.h"));
}

TEST_F(BuilderEvents, TheMissingFileComponentIsReportedOnceAndTheAddinStaysConnected)
{
    // SetUp has already connected the add-in with the component present. It is disconnected first,
    // so that the Connect below meets the missing component.
    Event(251);
    ASSERT_EQ(velkast::testing::UnregisterServer(SCANREP_DLL), 0);
    {
        velkast::testing::DialogResponder responder(L"");
        Connect();
        std::vector<std::wstring> texts;
        for (const auto& box : responder.Boxes())
            texts.push_back(box.title + L": " + box.text);
        EXPECT_EQ(texts, std::vector<std::wstring>{L"VelkCBuilder: Can not create SCANREP component; application "
                                                   L"will not work correctly. COMPUTER MAY CRASH!"});
        // The builder still answers: an event outside its table with "0", and the options menu
        // item with True.
        EXPECT_EQ(Text(Event(18)), L"0");
        EXPECT_EQ(V_BOOL(&Event(130, Variant(L"C++ Builder &Options")).Get()), VARIANT_TRUE);
        // Counted again after two more events: the message must not come back with each use.
        EXPECT_EQ(responder.Boxes().size(), 1u);
    }
    // Registration is shared by the whole machine, so the component is put back for the tests that
    // follow.
    ASSERT_EQ(velkast::testing::RegisterServer(SCANREP_DLL), 0);
}

TEST(clsErrorInfoTest, PrintsFileLineAndTextAndAfterClearTheEmptyRecord)
{
    RecordingIde ide;
    win::IdeDocuments documents(&ide);
    clsErrorInfo error;
    error.file = "C:\\work\\demo.h";
    error.Line = 12;
    error.Text = "x";
    error.PrintError(documents);
    error.Clear();
    error.PrintError(documents);
    // The folder is cut from the path, leaving demo.h:12. A cleared record has no file, line -1
    // and no text, which prints as ":-1 - ".
    EXPECT_EQ(ide.CallsOf(L"PrintOutput"), (std::vector<std::wstring>{L"demo.h:12 - x", L":-1 - "}));
}

} // namespace
} // namespace cbuilder::addin::testing
