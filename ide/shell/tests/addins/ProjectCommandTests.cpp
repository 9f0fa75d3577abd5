// The project commands under Wine with the real class tree, Scanrep's
// project open dialog and the logging add-in: opening a project with its
// questions, the recent projects in the File menu, the settings and
// "recent_files.ini", and the Project menu with its Add file commands.
#include "AddInFixture.h"
#include "TreeNodeSelection.h"

#include "LateBound.h"
#include "clsAddIns.h"

#include "Application.h"
#include "Bstr.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::com::Variant;
using velkast::testing::DialogResponder;

namespace {

// No add-in in the list has this id, so a project created with it triggers the question about the
// missing DLL.
constexpr long kMissingBuilderId = 99;

// Reads in binary mode, so the bytes compare exactly as saved. A file that can't be opened gives
// an empty string.
std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Has(const std::vector<long>& ids, long id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Keeps only the message texts, in the order the boxes appeared, so one comparison checks wording,
// order and number together.
std::vector<std::wstring> Texts(const std::vector<DialogResponder::Box>& boxes)
{
    std::vector<std::wstring> texts;
    for (const DialogResponder::Box& box : boxes)
        texts.push_back(box.text);
    return texts;
}

// Opening a project leaves traces in two places, the "MRU List" settings and "recent_files.ini".
// Both are removed before and after each test, so the recent entries a test finds are its own.
class ProjectCommands : public AddInTest {
protected:
    void SetUp() override
    {
        AddInTest::SetUp();
        forms::DeleteSetting(forms::App().Title, L"MRU List");
        // The overload with an error code doesn't throw, so a failing removal of the file can't
        // end the test here.
        std::error_code ignored;
        fs::remove(RecentFilesIni(), ignored);
        // Two add-ins are listed so that a test can tell an event sent to the project's builder
        // from one sent to all.
        WriteList({kLogger, kSecond});
        LoadIde();
        // Drops what the add-ins recorded while the IDE loaded, so the tests see only events they
        // caused.
        calls.clear();
    }

    void TearDown() override
    {
        // The base class goes first, so anything written to the recent lists while it shuts down
        // is deleted as well.
        AddInTest::TearDown();
        forms::DeleteSetting(forms::App().Title, L"MRU List");
        std::error_code ignored;
        fs::remove(RecentFilesIni(), ignored);
    }

    static fs::path RecentFilesIni() { return fs::path(forms::App().Path) / L"recent_files.ini"; }

    // A saved project, closed again.
    fs::path ClosedProject(const std::wstring& name, long builderId, long language = 0)
    {
        // The project is made through the class tree and not through main.OpenProject, so a test
        // that needs it in the recent list adds or opens it itself. Language 1 makes a Java
        // project. The builder id is stored with the project and decides which add-in is looked
        // for when it opens.
        const fs::path project = folder / (name + L".vkp");
        CallMember(Tree(), L"NewProject", {Variant(project.wstring()), Variant(language), Variant(builderId)});
        CallMember(Tree(), L"Save");
        CallMember(Tree(), L"CloseProject");
        return project;
    }

    // An empty name means that no project is open, which the tests use to check that a project was
    // closed.
    std::wstring OpenProjectName() { return TextOf(GetMember(Tree(), L"FileName")); }

    // The settings' recent project n.
    static std::wstring Recent(int n)
    {
        // These entries count from 1, so the newest project is "File1". The dialog's list below
        // counts from 0 and has it in "File0". A missing entry reads as empty.
        return forms::GetSetting(forms::App().Title, L"MRU List", L"File" + std::to_wstring(n));
    }

    // The project open dialog's recent file in slot n.
    static std::wstring DialogRecent(int n)
    {
        wchar_t value[MAX_PATH] = {};
        // The file is named with its folder because Windows looks for a bare ini name in its own
        // directory. An absent key returns the empty default.
        GetPrivateProfileStringW(L"ProjectFiles", (L"File" + std::to_wstring(n)).c_str(), L"", value, MAX_PATH,
                                 RecentFilesIni().c_str());
        return value;
    }
};

}

TEST_F(ProjectCommands, ANameNotEndingInVkpIsRefusedAndTheOpenProjectStays)
{
    const fs::path kept = ClosedProject(L"kept", kLoggerId);
    // A project is open before the refused attempt, so the test can show that the name is checked
    // before anything is closed. Had the check come later, event 23 would be in the list.
    ASSERT_TRUE(main.OpenProject(kept.wstring()));
    calls.clear();
    const fs::path readme = folder / L"readme.txt";
    std::ofstream(readme) << "read me";
    DialogResponder responder(L"", IDOK);
    EXPECT_FALSE(main.OpenProject(readme.wstring()));
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"File '" + readme.wstring() + L"' does not appear to be a project file!");
    EXPECT_EQ(responder.Boxes()[0].title, L"VelkastAddInTests");
    EXPECT_EQ(OpenProjectName(), kept.wstring());
    EXPECT_TRUE(EventIds().empty()) << "nothing was closed";
    EXPECT_EQ(main.Caption(), L"VelkastAddInTests - Kept");
}

TEST_F(ProjectCommands, OpeningSends22Then168ShowsTheProjectAndPutsItFirstInBothRecentLists)
{
    const fs::path first = ClosedProject(L"first", kLoggerId), second = ClosedProject(L"second", kLoggerId);
    ASSERT_TRUE(main.OpenProject(first.wstring()));
    // Clearing here leaves only the events of the second opening. Both projects have the same
    // builder, so Logger receives the 23 for the first project and then the 22 and 168 for the
    // second.
    calls.clear();
    ASSERT_TRUE(main.OpenProject(second.wstring()));

    EXPECT_EQ(EventIds(L"Logger"), (std::vector<long>{23, 22, 168})) << "the previous project closes first";
    // Index 1 is event 22 in the order just checked; its first text is the full path of the
    // project being opened.
    EXPECT_EQ(Events(L"Logger")[1].texts[0], second.wstring());
    EXPECT_TRUE(EventIds(L"Second").empty()) << "only the project's builder is told";
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Ready");
    EXPECT_EQ(main.Caption(), L"VelkastAddInTests - Second") << "the project name as the class tree gives it";
    EXPECT_EQ(OpenProjectName(), second.wstring());
    EXPECT_EQ(fs::current_path(), folder) << "the project's folder is the current folder";

    EXPECT_EQ(Recent(1), second.wstring());
    EXPECT_EQ(Recent(2), first.wstring());
    EXPECT_EQ(DialogRecent(0), second.wstring());
    EXPECT_EQ(DialogRecent(1), first.wstring());
    // The menu names the projects without their folder, the current one.
    EXPECT_EQ(main.mnuFileMRU(0).Caption(), L"&1 second.vkp");
    // The caption has lost the folder, so the Tag carries the full path from which the entry can
    // be opened again.
    EXPECT_EQ(main.mnuFileMRU(0).Tag, second.wstring());
    EXPECT_EQ(main.mnuFileMRU(1).Caption(), L"&2 first.vkp");
    EXPECT_TRUE(main.mnuFileMRU(1).Visible());
    EXPECT_FALSE(main.mnuFileMRU(2).Visible());
    // The separator belongs to the recent entries: it shows while there is at least one and hides
    // with the last.
    EXPECT_TRUE(main.mnuFileBar6.Visible());

    // Choosing the second entry opens that project again.
    main.mnuFileMRU(1).Click();
    EXPECT_EQ(OpenProjectName(), first.wstring());
    EXPECT_EQ(main.mnuFileMRU(0).Tag, first.wstring());
    EXPECT_EQ(main.mnuFileMRU(1).Tag, second.wstring());
}

TEST_F(ProjectCommands, AShortNameOpensUnderItsLongNameAndAMissingOneIsRefused)
{
    // The name is longer than eight characters and has blanks, so the file system has to make a
    // short form of it with a tilde.
    const fs::path project = ClosedProject(L"A long project name", kLoggerId);
    wchar_t shortName[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameW(project.c_str(), shortName, MAX_PATH), 0u);
    // Only the file name is shortened. The folder keeps its usual form, so the path can be
    // compared with the long one once the name is expanded.
    const std::wstring given = (folder / fs::path(shortName).filename()).wstring();
    // Without a tilde the volume has made no short name, and the rest of the test would prove
    // nothing.
    ASSERT_NE(given.find(L'~'), std::wstring::npos);
    ASSERT_TRUE(main.OpenProject(given));
    EXPECT_EQ(Recent(1), project.wstring());
    EXPECT_EQ(Events(L"Logger").back().event, 168);

    // No file stands behind this short name, so there is no long name to find and the message
    // shows the name as it was given.
    const std::wstring missing = (folder / L"GONE~1.VKP").wstring();
    DialogResponder responder(L"", IDOK);
    EXPECT_FALSE(main.OpenProject(missing));
    EXPECT_EQ(Texts(responder.Boxes()), (std::vector<std::wstring>{L"File '" + missing + L"' does not exist!"}));
    EXPECT_EQ(OpenProjectName(), project.wstring()) << "nothing was closed";
}

TEST_F(ProjectCommands, AMissingBuilderAnsweredNoAndNoClosesTheProjectAndDropsItFromTheList)
{
    const fs::path orphan = ClosedProject(L"orphan", kMissingBuilderId);
    // Puts the project in the list by hand, so that its removal after the failed opening can be
    // seen.
    main.AddMRUFile(orphan.wstring());
    ASSERT_TRUE(main.mnuFileMRU(0).Visible());
    // One answer serves both questions: No to opening without the DLL makes the loading fail, and
    // No to keeping what was read closes the project.
    DialogResponder responder(L"", IDNO);
    EXPECT_FALSE(main.OpenProject(orphan.wstring()));
    EXPECT_EQ(Texts(responder.Boxes()),
              (std::vector<std::wstring>{
                  L"Can not find required DLL for this project\r\nOpen it anyway?",
                  L"Loading of the project failed! Do you want to keep all infos system could recuperate?"}));
    EXPECT_EQ(OpenProjectName(), L"");
    EXPECT_EQ(Recent(1), L"");
    EXPECT_FALSE(main.mnuFileMRU(0).Visible());
    EXPECT_FALSE(main.mnuFileBar6.Visible());
    EXPECT_EQ(main.Caption(), L"VelkastAddInTests");
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Project can't be loaded");
    // Event 22 announces an opened project, so none may go out when the opening fails.
    EXPECT_FALSE(Has(EventIds(), 22));
}

TEST_F(ProjectCommands, YesToKeepingWhatWasReadAsksAboutTheBuilderAgain)
{
    const fs::path orphan = ClosedProject(L"orphan", kMissingBuilderId);
    const std::wstring builder = L"Can not find required DLL for this project\r\nOpen it anyway?";
    const std::wstring keep = L"Loading of the project failed! Do you want to keep all infos system could recuperate?";
    {
        // The answers are used in order. No to the builder and Yes to keeping bring the builder
        // question back; No and No then end it. That makes four boxes and a refused opening.
        DialogResponder responder(L"", {IDNO, IDYES, IDNO, IDNO});
        EXPECT_FALSE(main.OpenProject(orphan.wstring()));
        EXPECT_EQ(Texts(responder.Boxes()), (std::vector<std::wstring>{builder, keep, builder, keep}));
    }
    EXPECT_EQ(OpenProjectName(), L"");

    // Yes to the builder question opens the project without a builder.
    DialogResponder yes(L"", IDYES);
    calls.clear();
    EXPECT_TRUE(main.OpenProject(orphan.wstring()));
    // Yes to the first question lets the loading succeed, so the question about keeping what was
    // read doesn't come up.
    EXPECT_EQ(Texts(yes.Boxes()), (std::vector<std::wstring>{builder}));
    EXPECT_EQ(main.Caption(), L"VelkastAddInTests - Orphan");
    EXPECT_FALSE(Has(EventIds(), 22)) << "no add-in is told";
    EXPECT_EQ(Recent(1), orphan.wstring());
}

TEST_F(ProjectCommands, AFileWhoseBuilderCannotBeReadCannotBeLoaded)
{
    const fs::path broken = folder / L"broken.vkp";
    // The name ends in .vkp and the file exists, so both earlier checks pass and the content alone
    // makes the opening fail. No question is asked, just one message.
    std::ofstream(broken, std::ios::binary) << std::string(8, '\0');
    DialogResponder responder(L"", IDOK);
    EXPECT_FALSE(main.OpenProject(broken.wstring()));
    EXPECT_EQ(Texts(responder.Boxes()), (std::vector<std::wstring>{L"Project '" + broken.wstring() + L"' can't be loaded!"}));
    EXPECT_EQ(OpenProjectName(), L"");
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Project can't be loaded");
}

TEST_F(ProjectCommands, AFailedFileOpenProjectAlsoLeavesTheDialogsRecentFiles)
{
    const fs::path good = ClosedProject(L"good", kLoggerId);
    const fs::path broken = folder / L"broken.vkp";
    std::ofstream(broken, std::ios::binary) << std::string(8, '\0');
    {
        // The responder types this path into the file dialog. It has its own block, so the second
        // opening below gets a fresh one that also answers the error message.
        DialogResponder responder(good.wstring());
        main.mnuFileOpenProject.Click();
        EXPECT_EQ(responder.FileDialogTitles(), (std::vector<std::wstring>{L"Open project"}));
    }
    EXPECT_EQ(OpenProjectName(), good.wstring());
    EXPECT_EQ(DialogRecent(0), good.wstring());
    {
        DialogResponder responder(broken.wstring(), IDOK);
        main.mnuFileOpenProject.Click();
        EXPECT_EQ(Texts(responder.Boxes()),
                  (std::vector<std::wstring>{L"Project '" + broken.wstring() + L"' can't be loaded!"}));
    }
    EXPECT_EQ(DialogRecent(0), good.wstring()) << "the dialog had put the broken project first";
    // The good project is back in slot 0 and slot 1 is empty, so the failed entry was taken out
    // and the rest moved up, with no gap or double entry left.
    EXPECT_EQ(DialogRecent(1), L"");
    EXPECT_EQ(Recent(1), good.wstring());
    EXPECT_EQ(Recent(2), L"");
}

TEST_F(ProjectCommands, SaveAndCloseProject)
{
    const fs::path project = ClosedProject(L"demo", kLoggerId);
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    // The file is deleted while its project is open, so its return can come only from the Save
    // command.
    fs::remove(project);
    main.mnuFileSaveProject.Click();
    EXPECT_TRUE(fs::exists(project));
    calls.clear();
    main.mnuFileCloseProject.Click();
    EXPECT_EQ(OpenProjectName(), L"");
    EXPECT_EQ(main.Caption(), L"VelkastAddInTests");
    EXPECT_EQ(EventIds(L"Logger"), (std::vector<long>{23}));
}

TEST_F(ProjectCommands, Events128And129DecideTheNewItemsAndTheAddInStaysAfterClose)
{
    const fs::path project = ClosedProject(L"demo", kLoggerId);
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    // Event 128 asks about the class item and 129 about the form item. The add-in answers with
    // text: "1" and "True" enable the item, "0" disables it.
    Answer(L"Logger", 128, Variant(L"1"));
    Answer(L"Logger", 129, Variant(L"0"));
    calls.clear();
    main.mnuProject.Click();
    EXPECT_EQ(EventIds(L"Logger"), (std::vector<long>{128, 129}));
    EXPECT_TRUE(main.mnuProjClass.Enabled());
    EXPECT_FALSE(main.mnuProjForm.Enabled());
    EXPECT_FALSE(main.mnuProjRemove.Enabled()) << "no file is selected";
    EXPECT_FALSE(main.mnuProjFilePresent.Enabled());

    // Closing the project keeps its builder as the current add-in.
    main.mnuFileCloseProject.Click();
    Answer(L"Logger", 129, Variant(L"True"));
    // Closing the project has just sent event 23; clearing keeps it out of the comparison below.
    calls.clear();
    main.mnuProject.Click();
    EXPECT_EQ(EventIds(L"Logger"), (std::vector<long>{128, 129}));
    EXPECT_TRUE(main.mnuProjForm.Enabled());

    calls.clear();
    main.mnuProjClass.Click();
    main.mnuProjForm.Click();
    // The class item sends event 3 and the form item event 2, in the order of the clicks, although
    // no project is open any more.
    EXPECT_EQ(EventIds(L"Logger"), (std::vector<long>{3, 2}));
}

TEST_F(ProjectCommands, ASelectedFileEnablesRemoveAndPresentTickedByItsPresentContent)
{
    const fs::path project = ClosedProject(L"demo", kLoggerId);
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    std::ofstream(folder / L"a.cpp") << "int x;\n";
    // The returned file object is kept, because the loop below changes its PresentContent
    // directly. The short 1 is the same kind that Add implementation file passes on.
    const Variant file =
        CallMember(ObjectOf(GetMember(Tree(), L"files")), L"Add", {Variant((folder / L"a.cpp").wstring()), Variant(short{1})});
    PutMember(Tree(), L"ViewStyle", Variant(1L));
    // Running messages lets the tree view catch up with the changed style before the node is
    // looked for by its text.
    forms::DoEvents();
    ASSERT_TRUE(SelectTreeNode(workspace.tView.Window(), L"a.cpp"));
    // The node was selected in the control itself, so this makes sure that the class tree sees a
    // selected file before the menu is tested.
    ASSERT_NE(ObjectOf(CallMember(Tree(), L"GetSelectedFile")), nullptr);
    // Going from true to false shows that the tick is worked out anew each time the menu opens:
    // one that was only ever set would still be there on the second pass.
    for (const bool present : {true, false}) {
        PutMember(ObjectOf(file), L"PresentContent", Variant(present));
        main.mnuProject.Click();
        EXPECT_TRUE(main.mnuProjRemove.Enabled());
        EXPECT_TRUE(main.mnuProjFilePresent.Enabled());
        EXPECT_EQ(main.mnuProjFilePresent.Checked(), present);
    }
}

TEST_F(ProjectCommands, WithoutABuilderTheNewItemsAreDisabledAndNoEventIsSent)
{
    const fs::path orphan = ClosedProject(L"orphan", kMissingBuilderId);
    {
        DialogResponder yes(L"", IDYES);
        ASSERT_TRUE(main.OpenProject(orphan.wstring()));
    }
    calls.clear();
    main.mnuProject.Click();
    // With no builder there is nobody to ask, so both items are disabled without events 128 and
    // 129.
    EXPECT_TRUE(EventIds().empty());
    EXPECT_FALSE(main.mnuProjClass.Enabled());
    EXPECT_FALSE(main.mnuProjForm.Enabled());
}

TEST_F(ProjectCommands, ThreeFilesOneAlreadyPresentGiveTwoEvents16AndOneSave)
{
    const fs::path project = ClosedProject(L"demo", kLoggerId);
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    for (const wchar_t* name : {L"a.cpp", L"b.cpp", L"c.cpp"})
        std::ofstream(folder / name) << "int x;\n";
    // a.cpp is in the project before the dialog opens, so choosing it again must neither send an
    // event nor add it a second time.
    CallMember(ObjectOf(GetMember(Tree(), L"files")), L"Add", {Variant((folder / L"a.cpp").wstring()), Variant(short{1})});
    const std::string before = FileText(project);
    calls.clear();
    {
        // Several files are typed into an open dialog as quoted names with blanks between them.
        // They carry no folder, and the paths checked below show them taken from the project's
        // folder.
        DialogResponder responder(L"\"a.cpp\" \"b.cpp\" \"c.cpp\"");
        main.mnuProjAddFileImplementation.Click();
        EXPECT_EQ(responder.FileDialogTitles(), (std::vector<std::wstring>{L"Add implementation file..."}));
    }
    const std::vector<AddInCall> events = Events(L"Logger");
    ASSERT_EQ(EventIds(L"Logger"), (std::vector<long>{16, 16}));
    EXPECT_EQ(events[0].texts[0], (folder / L"b.cpp").wstring());
    // The second text of event 16 is the file's kind, 1 for an implementation file.
    EXPECT_EQ(events[0].texts[1], L"1");
    EXPECT_EQ(events[1].texts[0], (folder / L"c.cpp").wstring());
    const std::string after = FileText(project);
    EXPECT_NE(after, before) << "the project was saved";
    for (const char* name : {"a.cpp", "b.cpp", "c.cpp"})
        EXPECT_NE(after.find(name), std::string::npos) << name;
    // Three and not four: one file from before and two new ones.
    EXPECT_EQ(LongOf(GetMember(ObjectOf(GetMember(Tree(), L"files")), L"Count")), 3);
}

TEST_F(ProjectCommands, DefinitionInAJavaProjectDoesNothing)
{
    const fs::path project = ClosedProject(L"java", kLoggerId, 1);
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    calls.clear();
    // An empty name makes the responder cancel file dialogs, so the titles show which commands got
    // as far as opening one.
    DialogResponder responder(L"");
    main.mnuProjAddFileDef.Click();
    // The definition command returns before its dialog in a Java project, so no title is recorded.
    // The form and other file commands below do open theirs.
    EXPECT_TRUE(responder.FileDialogTitles().empty());
    EXPECT_TRUE(EventIds().empty());
    main.mnuProjAddFileForm.Click();
    main.mnuProjAddFileOther.Click();
    EXPECT_EQ(responder.FileDialogTitles(), (std::vector<std::wstring>{L"Add form file...", L"Add file..."}))
        << "cancelled: nothing added";
    EXPECT_TRUE(EventIds().empty());
}
