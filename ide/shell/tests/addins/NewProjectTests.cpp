// File > New under Wine: the New dialog's project page making a project
// through the chosen add-in (event 1), its file page writing each kind of
// new file, optionally added to the open project, and the dialog's own
// rules: the pages offered, the Location following the name, OK, Help and
// closing.
#include "AddInFixture.h"

#include "AddInEvents.h"
#include "HelpRecorder.h"
#include "LateBound.h"
#include "NewFileRules.h"
#include "clsAddIns.h"
#include "clsDocuments.h"
#include "clsForms.h"
#include "frmBrowseForFolder.h"
#include "frmNewProject.h"

#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <algorithm>
#include <functional>
#include <fstream>
#include <sstream>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::workspace::frmNewProject;
using velkast::com::Variant;

namespace {

// Reads in binary mode, so line ends are compared as they are on disk. A file that cannot be
// opened also gives an empty text, so an empty result does not prove that the file exists.
std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// List items count from one. The pointer refers to an item the list owns, and is null when no item
// has this text.
forms::ListItem* ItemWithText(forms::ListView& list, const std::wstring& text)
{
    for (long i = 1; i <= list.ItemCount(); ++i) {
        if (list.ListItems(i).Text() == text)
            return &list.ListItems(i);
    }
    return nullptr;
}

// The ids less those a form designer window sends as it opens a form: its
// surface's own property set (32), its load (20), the loaded form (138),
// the band asked for (136) and each layout (135).
std::vector<long> WithoutDesignerEvents(std::vector<long> ids)
{
    // Works on a copy, so positions in the result need not match those in Events(); a test that
    // reads arguments has to index the unfiltered list.
    std::erase_if(ids, [](long id) { return id == 20 || id == 32 || id == 135 || id == 136 || id == 138; });
    return ids;
}

// Selecting the tab makes the dialog switch its page. If the key is not offered, the current page
// stays.
void ChooseTab(frmNewProject& dialog, const std::wstring& key)
{
    for (long i = 1; i <= dialog.tbStrip.TabCount(); ++i) {
        if (dialog.tbStrip.Tabs(i).Key() == key)
            dialog.tbStrip.SetSelectedItem(i);
    }
}

std::vector<std::wstring> TabKeys(frmNewProject& dialog)
{
    std::vector<std::wstring> keys;
    for (long i = 1; i <= dialog.tbStrip.TabCount(); ++i)
        keys.push_back(dialog.tbStrip.Tabs(i).Key());
    return keys;
}

bool Has(const std::vector<long>& ids, long id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The list includes an add-in whose picture fails, so the project page has something to leave out.
class NewProject : public AddInTest {
protected:
    void SetUp() override
    {
        AddInTest::SetUp();
        WriteList({kLogger, kNoPicture, kSecond});
        LoadIde();
        calls.clear();
    }

    // File > New with the project page filled in; the items the page listed.
    std::vector<std::wstring> NewProjectBy(const std::wstring& addIn, const std::wstring& name, const fs::path& location)
    {
        std::vector<std::wstring> offered;
        // The handler has to be in place before the menu is clicked, since the click returns only
        // after the dialog has closed.
        WhenShown(L"frmNewProject", [&](forms::Form& form) {
            auto& dialog = dynamic_cast<frmNewProject&>(form);
            // With a project open the dialog starts on the file page, so the page is chosen
            // explicitly.
            ChooseTab(dialog, L"project");
            for (long i = 1; i <= dialog.lView.ItemCount(); ++i)
                offered.push_back(dialog.lView.ListItems(i).Text());
            // The name goes in first: typing it rewrites the Location, which would overwrite a
            // path entered before it.
            dialog.txtProjectName.SetText(name);
            dialog.txtLocation.SetText(location.wstring());
            // If the add-in is not offered, the item the dialog chose by itself stays selected.
            if (forms::ListItem* item = ItemWithText(dialog.lView, addIn))
                item->SetSelected(true);
            Press(dialog.cmdOK.hWnd());
        });
        main.mnuFileNew.Click();
        return offered;
    }

    // File > New with the file page filled in.
    void NewFile(int kind, const std::wstring& name, bool addToProject)
    {
        // Needs an open project, as the file page is not offered without one.
        WhenShown(L"frmNewProject", [&](forms::Form& form) {
            auto& dialog = dynamic_cast<frmNewProject&>(form);
            ChooseTab(dialog, L"file");
            dialog.txtFileName.SetText(name);
            dialog.txtFileLocation.SetText(folder.wstring());
            for (long i = 1; i <= dialog.lViewFileType.ItemCount(); ++i) {
                // The kind is matched by the number in the item's Tag, so the captions may change
                // without affecting the callers.
                if (dialog.lViewFileType.ListItems(i).Tag == std::to_wstring(kind))
                    dialog.lViewFileType.ListItems(i).SetSelected(true);
            }
            dialog.cbAddToProject.SetValue(addToProject ? forms::vbChecked : forms::vbUnchecked);
            Press(dialog.cmdOK.hWnd());
        });
        // Goes through the toolbar's New button where NewProjectBy uses the menu, so both ways
        // into the dialog are exercised.
        main.tbToolBar.ButtonClick(main.tbToolBar.Buttons(L"New"));
    }
};

}

// Follows the whole path: the open project closes, the folder is emptied after the question, the
// add-in makes the project in answer to event 1, and the IDE opens what the answer names, with its
// first form, and records it as the latest project.
TEST_F(NewProject, TheChosenAddInMakesTheProjectInAFolderEmptiedOnYes)
{
    MakeProject(L"before", kLoggerId);
    AddIns().SetCurrentAddIn(kLoggerId);
    const fs::path location = folder / L"demo";
    fs::create_directories(location);
    std::ofstream(location / L"old.txt") << "old";
    // Plays the add-in's wizard. It gets the folder and the name, so folder ...\demo and name demo
    // give ...\demo\demo.vkp, and it creates, fills and saves that project before it returns.
    On(L"Logger", 1, [&](VARIANT* arguments[3], Variant& answer) {
        const std::wstring project = std::wstring(V_BSTR(arguments[0])) + L"\\" + V_BSTR(arguments[1]) + L".vkp";
        CallMember(Tree(), L"NewProject", {Variant(project), 0L, Variant(kLoggerId)});
        // The wizard's project has a form, which opens at once.
        std::ofstream(location / L"Main.form", std::ios::binary) << EmptyFormFileText("Main.form");
        // The form is written first and then added with kind 3, the number of a form file.
        CallMember(ObjectOf(GetMember(Tree(), L"files")), L"Add",
                   {Variant((location / L"Main.form").wstring()), Variant(short{3})});
        CallMember(Tree(), L"Save");
        // The answer tells the IDE which project was made.
        answer = Variant(project);
    });
    // Must exist before the dialog runs, because the question about the folder comes up inside the
    // call below.
    velkast::testing::DialogResponder responder(L"", IDYES);
    const std::vector<std::wstring> offered = NewProjectBy(L"Test logger", L"demo", location);

    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Test logger", L"Second logger"}))
        << "an add-in whose picture fails is not offered";
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Directory '" + location.wstring() +
                                             L"' is not empty. Do you want to delete files before creating the project?");
    // The folder is emptied before the add-in is called; the files the wizard writes afterwards
    // are still there, as the checks on Main.form show.
    EXPECT_FALSE(fs::exists(location / L"old.txt"));
    const std::vector<AddInCall> logger = Events(L"Logger");
    ASSERT_EQ(WithoutDesignerEvents(EventIds(L"Logger")), (std::vector<long>{23, 1, 168}))
        << "then the snippets of the new project";
    EXPECT_TRUE(Has(EventIds(L"Logger"), 138)) << "the project's form opens in a designer";
    // Both texts are passed by reference here, unlike the caption of a menu event.
    EXPECT_EQ(logger[1].types[0], VT_BYREF | VT_BSTR);
    EXPECT_EQ(logger[1].types[1], VT_BYREF | VT_BSTR);
    EXPECT_EQ(logger[1].texts[0], location.wstring());
    EXPECT_EQ(logger[1].texts[1], L"demo");
    EXPECT_EQ(logger[1].texts[2], L"");
    ASSERT_FALSE(workspace.ProjectName().empty());
    EXPECT_EQ(main.Caption(), L"VelkastAddInTests - " + workspace.ProjectName());
    // The setting holds the project's folder, from which the next New dialog derives its
    // suggestion; the recent list holds the project file itself.
    EXPECT_EQ(forms::GetSetting(L"VelkastAddInTests", L"Dirs", L"LastCreatedProject"), location.wstring());
    EXPECT_EQ(forms::GetSetting(L"VelkastAddInTests", L"MRU List", L"File1"), (location / L"demo.vkp").wstring())
        << "the new project is the latest of the recent projects";
    EXPECT_EQ(main.mnuFileMRU(0).Tag, (location / L"demo.vkp").wstring());
    EXPECT_NE(documents::FormWindows().FindDocument((location / L"Main.form").wstring()), nullptr)
        << "the project's first form opens in its designer";
    EXPECT_EQ(workspace.tTab.SelectedItem()->Key(), L"Toolbox") << "with the palette's page of the workspace";
}

// The question has a way out: after Cancel no file is deleted and no add-in is asked for a
// project. The former project was closed by then and is not opened again.
TEST_F(NewProject, CancelOnANonEmptyFolderCreatesNothingAndLeavesTheProjectClosed)
{
    MakeProject(L"before", kLoggerId);
    const fs::path location = folder / L"kept";
    fs::create_directories(location);
    std::ofstream(location / L"old.txt") << "old";
    velkast::testing::DialogResponder responder(L"", IDCANCEL);
    NewProjectBy(L"Test logger", L"demo", location);
    EXPECT_EQ(responder.Boxes().size(), 1u);
    EXPECT_TRUE(fs::exists(location / L"old.txt"));
    // Event 1 asks an add-in to make a project, so not one of the recorded calls may carry it.
    for (long id : EventIds())
        EXPECT_NE(id, 1);
    EXPECT_EQ(TextOf(GetMember(Tree(), L"FileName")), L"") << "the project closed before the question stays closed";
    // The dialog must be unloaded after a cancelled run too, not just hidden.
    for (forms::Form* form : forms::Forms())
        EXPECT_NE(form->Name(), L"frmNewProject");
}

TEST_F(NewProject, TheFilePageWritesEachKindAndKeepsAnExistingFile)
{
    MakeProject(L"files", kLoggerId);
    // A kind, the name typed and the file expected. A name without an extension gets the one of
    // its kind, so kind 6 turns notes into notes.TXT; readme.txt has one already and is kept as
    // typed.
    struct Case { int kind; const wchar_t* name; const wchar_t* written; };
    const Case cases[] = {{1, L"main", L"main.CPP"},    {2, L"main", L"main.H"},     {3, L"Dialog1", L"Dialog1.FORM"},
                          {4, L"module", L"module.BAS"}, {5, L"App", L"App.JAVA"},    {6, L"notes", L"notes.TXT"},
                          {6, L"readme.txt", L"readme.txt"}};
    for (const Case& c : cases) {
        // The name main is used for two kinds without a clash, since the extensions make two files
        // of it.
        NewFile(c.kind, c.name, false);
        EXPECT_TRUE(fs::exists(folder / c.written)) << c.written;
    }
    // A form is the kind with a starting text. Its (Name) is the file's name without the
    // extension.
    EXPECT_EQ(FileText(folder / L"Dialog1.FORM"),
              "BeginForm Form\r\n(Name) = Dialog1\r\n(Left)=0\r\n(Top)=0\r\n(Width)=50\r\n(Height)=50\r\nEndForm\r\n");
    // The loop has shown that the file exists, so this empty text means an empty file and not a
    // missing one.
    EXPECT_EQ(FileText(folder / L"main.CPP"), "");
    EXPECT_NE(documents::Documents().FindDocument((folder / L"main.CPP").wstring()), nullptr) << "a new file opens";
    EXPECT_EQ(documents::FormWindows().FindDocument((folder / L"Dialog1.FORM").wstring()), nullptr)
        << "a form left outside the project opens no designer";

    // Written under the name the dialog will build from keep and kind 6, so that the two really
    // meet.
    std::ofstream(folder / L"keep.TXT", std::ios::binary) << "kept";
    NewFile(6, L"keep", false);
    EXPECT_EQ(FileText(folder / L"keep.TXT"), "kept") << "an existing file is never emptied";
}

TEST_F(NewProject, AddToProjectAddsSavesAndAnnouncesTheFile)
{
    const fs::path project = MakeProject(L"files", kLoggerId);
    AddIns().SetCurrentAddIn(kLoggerId);
    // Both files are made in one project, so their events stand in one list and the project file
    // must end up naming both.
    NewFile(1, L"added", true);
    NewFile(3, L"Form1", true);
    const fs::path source = folder / L"added.CPP", form = folder / L"Form1.FORM";
    const std::vector<AddInCall> logger = Events(L"Logger");
    // The source file gives 16 and then 18, the form gives 16 and then the designer's events.
    // Those come last, which is why logger[2] below is the form's 16.
    ASSERT_EQ(WithoutDesignerEvents(EventIds(L"Logger")), (std::vector<long>{16, 18, 16}))
        << "announced, then opened in a code window";
    EXPECT_TRUE(Has(EventIds(L"Logger"), 138)) << "the new form opens in a designer";
    EXPECT_EQ(logger[0].texts[0], source.wstring());
    // The file's kind travels as a second argument: 1 for the source and 3 for the form.
    EXPECT_EQ(logger[0].texts[1], L"1");
    EXPECT_EQ(logger[2].texts[0], form.wstring());
    EXPECT_EQ(logger[2].texts[1], L"3");
    const Variant files = GetMember(Tree(), L"files");
    EXPECT_EQ(LongOf(GetMember(ObjectOf(files), L"Count")), 2);
    // Read from disk, so it shows the saved project and not the state of the tree in memory.
    const std::string saved = FileText(project);
    EXPECT_NE(saved.find("added.CPP"), std::string::npos) << "the project file was saved";
    EXPECT_NE(saved.find("Form1.FORM"), std::string::npos);
    EXPECT_NE(documents::Documents().FindDocument(source.wstring()), nullptr);
    EXPECT_NE(documents::FormWindows().FindDocument(form.wstring()), nullptr) << "the form opens in its designer";
}

namespace {

// The New dialog itself, opened by File > New and answered from inside its
// modal loop; the help it shows is recorded.
class NewDialog : public NewProject {
protected:
    // File > New; check runs inside the dialog, which is then cancelled.
    void WithDialog(const std::function<void(frmNewProject&)>& check)
    {
        // The checks run inside the handler. If the dialog never appeared they would be skipped in
        // silence, so the flag makes that a failure.
        bool shown = false;
        WhenShown(L"frmNewProject", [&](forms::Form& form) {
            shown = true;
            auto& dialog = dynamic_cast<frmNewProject&>(form);
            check(dialog);
            // A check may have closed the dialog itself; Cancel is pressed only while it still
            // shows.
            if (dialog.Visible())
                Press(dialog.cmdCancel.hWnd());
        });
        main.mnuFileNew.Click();
        EXPECT_TRUE(shown);
    }

    // Help, with the IDE's help in a program folder of the test's own; the
    // viewer "opens" the dialog itself, which keeps the focus.
    void PressHelp(frmNewProject& dialog)
    {
        // Stands for the program folder while Help is pressed and goes out of scope with this
        // method. Its location is therefore copied to helpLocation, for comparison after the
        // dialog has closed.
        const workspace::HelpMapFolder program(workspace::IdeHelpFile::Present);
        help.window = dialog.hWnd();
        Press(dialog.cmdHelp.hWnd());
        helpLocation = std::filesystem::path(program.Location()).string();
    }

    // The files the viewer was asked to show.
    std::vector<std::string> HelpShown() const
    {
        std::vector<std::string> files;
        for (const auto& call : help.calls)
            files.push_back(call.file);
        return files;
    }

    // Belongs to the fixture and not to one press of Help, so the calls of several presses add up
    // and can be checked at the end.
    workspace::HelpRecorder help;
    std::string helpLocation;
};

}

TEST_F(NewDialog, WithoutAProjectOnlyTheProjectPageIsOfferedAndTheLocationFollowsTheName)
{
    // Set before the dialog opens, because the suggested Location is taken from it: a last project
    // in ...\Old suggests ...\, its parent, with a trailing backslash.
    forms::SaveSetting(forms::App().Title, L"Dirs", L"LastCreatedProject", (folder / L"Old").wstring());
    const std::wstring parent = folder.wstring() + L"\\";
    WithDialog([&](frmNewProject& dialog) {
        EXPECT_EQ(dialog.Caption(), L"New...");
        EXPECT_EQ(TabKeys(dialog), std::vector<std::wstring>{L"project"});
        EXPECT_EQ(dialog.tbStrip.Tabs(1).Caption(), L"Project...");
        // SelectionType counts the pages from one and pctTab from zero, so the project page is 2
        // in the first and 1 in the second.
        EXPECT_EQ(dialog.SelectionType, 2);
        EXPECT_TRUE(dialog.pctTab[1].Visible());
        EXPECT_FALSE(dialog.pctTab[0].Visible());
        EXPECT_FALSE(dialog.cbAddToProject.Enabled());
        EXPECT_EQ(dialog.cbAddToProject.Value(), forms::vbUnchecked);
        ASSERT_NE(dialog.lView.SelectedItem(), nullptr) << "the first project kind is chosen";
        EXPECT_EQ(dialog.lView.SelectedItem()->Text(), L"Test logger");
        EXPECT_EQ(dialog.txtLocation.Text(), parent) << "one level up from the last project made";
        EXPECT_FALSE(dialog.cmdOK.Enabled()) << "no name yet";

        // The name replaces the one typed before and is not appended to the last path: A gives
        // parent\A, Ab then gives parent\Ab, and an empty name leads back to the parent alone.
        const std::pair<const wchar_t*, std::wstring> typed[] = {
            {L"A", parent + L"A"}, {L"Ab", parent + L"Ab"}, {L"", parent}};
        for (const auto& [name, location] : typed) {
            dialog.txtProjectName.SetText(name);
            EXPECT_EQ(dialog.txtLocation.Text(), location) << name;
        }
        // A leading digit, a space and a hyphen are refused, and so is Invoke, although it
        // consists of letters only.
        for (const wchar_t* illegal : {L"1abc", L"my demo", L"a-b", L"Invoke"}) {
            dialog.txtProjectName.SetText(illegal);
            EXPECT_FALSE(dialog.cmdOK.Enabled()) << illegal;
        }
        // OK is enabled with a legal name first, so that the empty Location alone accounts for its
        // being disabled again.
        dialog.txtProjectName.SetText(L"Demo");
        EXPECT_TRUE(dialog.cmdOK.Enabled());
        dialog.txtLocation.SetText(L"");
        EXPECT_FALSE(dialog.cmdOK.Enabled()) << "an empty Location";
        PressHelp(dialog);
    });
    // The dialog has no help context number of its own: the help's contents.
    EXPECT_EQ(HelpShown(), std::vector<std::string>{"mk:@MSITStore:" + helpLocation});
    for (long id : EventIds())
        EXPECT_NE(id, 1) << "Cancel makes no project";
    // Cancel leaves the remembered folder as it was, although the Location box was changed
    // meanwhile.
    EXPECT_EQ(forms::GetSetting(forms::App().Title, L"Dirs", L"LastCreatedProject"), (folder / L"Old").wstring());
}

TEST_F(NewDialog, WithAProjectTheFilePageOpensFirstAndClosingOnlyHidesIt)
{
    const fs::path project = MakeProject(L"open", kLoggerId);
    WithDialog([&](frmNewProject& dialog) {
        EXPECT_EQ(TabKeys(dialog), (std::vector<std::wstring>{L"file", L"project"}));
        EXPECT_EQ(dialog.tbStrip.Tabs(1).Caption(), L"File...");
        EXPECT_EQ(dialog.tbStrip.SelectedItem()->Key(), L"file");
        EXPECT_EQ(dialog.SelectionType, 1);
        EXPECT_TRUE(dialog.pctTab[0].Visible());
        EXPECT_FALSE(dialog.pctTab[1].Visible());
        std::vector<std::wstring> kinds;
        for (long i = 1; i <= dialog.lViewFileType.ItemCount(); ++i)
            kinds.push_back(dialog.lViewFileType.ListItems(i).Text() + L"=" + dialog.lViewFileType.ListItems(i).Tag);
        // The numbers after the equals signs are the Tags by which NewFile picks a kind.
        EXPECT_EQ(kinds, (std::vector<std::wstring>{L"C++ file=1", L"H file=2", L"Form file=3", L"VB file=4",
                                                   L"JAVA file=5", L"Text file=6"}));
        ASSERT_NE(dialog.lViewFileType.SelectedItem(), nullptr);
        EXPECT_EQ(dialog.lViewFileType.SelectedItem()->Text(), L"C++ file");
        EXPECT_EQ(dialog.txtFileLocation.Text(), folder.wstring() + L"\\") << "the project's folder";
        EXPECT_TRUE(dialog.cbAddToProject.Enabled());
        EXPECT_EQ(dialog.cbAddToProject.Value(), forms::vbChecked);
        EXPECT_FALSE(dialog.cmdOK.Enabled()) << "until a file name is typed";
        // The location is filled in already, so the name was all that kept OK disabled.
        dialog.txtFileName.SetText(L"main");
        EXPECT_TRUE(dialog.cmdOK.Enabled());
        PressHelp(dialog);
        EXPECT_EQ(HelpShown().size(), 1u);

        // Switching pages has to change the selection type and both page frames together, as OK
        // acts for the page that shows.
        ChooseTab(dialog, L"project");
        EXPECT_EQ(dialog.SelectionType, 2);
        EXPECT_TRUE(dialog.pctTab[1].Visible());
        EXPECT_FALSE(dialog.pctTab[0].Visible());
        PressHelp(dialog);

        // The system menu's Close only hides the dialog, with no result.
        dialog.result = true;
        SendMessageW(dialog.hWnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_FALSE(dialog.Visible());
        // The dialog is hidden but still loaded, so its members may be read here. WithDialog sees
        // that it no longer shows and does not press Cancel.
        EXPECT_TRUE(dialog.Loaded());
        EXPECT_FALSE(dialog.result);
    });
    // One press of Help on each page, both recorded although the second came from the project
    // page.
    EXPECT_EQ(HelpShown().size(), 2u);
    EXPECT_EQ(HelpShown().back(), "mk:@MSITStore:" + helpLocation);
    EXPECT_FALSE(fs::exists(folder / L"main.CPP"));
    for (forms::Form* form : forms::Forms())
        EXPECT_NE(form->Name(), L"frmNewProject") << "File > New unloads its dialog";
}

TEST_F(NewDialog, OKOnTheFilePageStoresTheLocationOfTheProjectPage)
{
    MakeProject(L"open", kLoggerId);
    // Makes the project page suggest ...\, the parent of Old. OK on the file page then writes that
    // suggestion over ...\Old, though no project was made.
    forms::SaveSetting(forms::App().Title, L"Dirs", L"LastCreatedProject", (folder / L"Old").wstring());
    NewFile(6, L"notes", false);
    EXPECT_TRUE(fs::exists(folder / L"notes.TXT"));
    EXPECT_EQ(forms::GetSetting(forms::App().Title, L"Dirs", L"LastCreatedProject"), folder.wstring() + L"\\")
        << "the project page's Location, as the dialog stores it for every OK";
}

TEST_F(NewDialog, TheFolderButtonsStartOnTheirBoxAndCancelKeepsIt)
{
    MakeProject(L"open", kLoggerId);
    const fs::path sub = folder / L"sub";
    fs::create_directories(sub);
    std::vector<std::wstring> pickerCaptions;
    auto pick = [&](forms::CommandButton& button, bool confirm) {
        // The handler for the folder picker is registered while the New dialog is open, as the
        // picker runs in a second modal loop inside the first. It must be in place before the
        // button is pressed.
        WhenShown(L"frmBrowseForFolder", [&, confirm](forms::Form& picker) {
            pickerCaptions.push_back(picker.Caption());
            auto& browse = dynamic_cast<frmBrowseForFolder&>(picker);
            Press((confirm ? browse.cmdOK : browse.cmdCancel).hWnd());
        });
        Press(button.hWnd());
    };
    WithDialog([&](frmNewProject& dialog) {
        // The picker starts on the folder in the box, so confirming it without a choice gives that
        // folder back, with a backslash added.
        dialog.txtFileLocation.SetText(sub.wstring());
        pick(dialog.cmdSelectFile, true);
        EXPECT_EQ(dialog.txtFileLocation.Text(), sub.wstring() + L"\\");
        // After a confirmed choice the focus goes to the name box of the same page.
        EXPECT_EQ(GetFocus(), dialog.txtFileName.hWnd());

        ChooseTab(dialog, L"project");
        dialog.txtLocation.SetText(sub.wstring());
        pick(dialog.cmdSelectDir, false);
        // The missing backslash shows that the box was not written at all: a confirmed picker
        // would have added one, as it does next.
        EXPECT_EQ(dialog.txtLocation.Text(), sub.wstring()) << "a cancelled picker changes nothing";
        pick(dialog.cmdSelectDir, true);
        EXPECT_EQ(dialog.txtLocation.Text(), sub.wstring() + L"\\");
        EXPECT_EQ(GetFocus(), dialog.txtProjectName.hWnd());
    });
    // Three captions for three presses: each button really opened a picker, the cancelled one
    // included.
    EXPECT_EQ(pickerCaptions, (std::vector<std::wstring>{L"Selected directory...", L"Selected directory...",
                                                          L"Selected directory..."}));
}
