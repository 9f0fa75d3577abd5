// File > New under Wine: the New dialog's project page making a project
// through the chosen add-in (event 1), and its file page writing each kind
// of new file, optionally added to the open project.
#include "AddInFixture.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "NewFileRules.h"
#include "clsAddIns.h"
#include "clsDocuments.h"
#include "clsForms.h"
#include "frmNewProject.h"

#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::com::Variant;

namespace {

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    std::erase_if(ids, [](long id) { return id == 20 || id == 32 || id == 135 || id == 136 || id == 138; });
    return ids;
}

bool Has(const std::vector<long>& ids, long id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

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
        WhenShown(L"frmNewProject", [&](forms::Form& form) {
            auto& dialog = dynamic_cast<frmNewProject&>(form);
            for (long i = 1; i <= dialog.lView.ItemCount(); ++i)
                offered.push_back(dialog.lView.ListItems(i).Text());
            dialog.txtProjectName.SetText(name);
            dialog.txtLocation.SetText(location.wstring());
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
        WhenShown(L"frmNewProject", [&](forms::Form& form) {
            auto& dialog = dynamic_cast<frmNewProject&>(form);
            dialog.tsPages.SetSelectedItem(2);
            dialog.txtFileName.SetText(name);
            dialog.txtFileLocation.SetText(folder.wstring());
            for (long i = 1; i <= dialog.lViewFileType.ItemCount(); ++i) {
                if (dialog.lViewFileType.ListItems(i).Tag == std::to_wstring(kind))
                    dialog.lViewFileType.ListItems(i).SetSelected(true);
            }
            dialog.cbAddToProject.SetValue(addToProject ? forms::vbChecked : forms::vbUnchecked);
            Press(dialog.cmdOK.hWnd());
        });
        main.tbToolBar.ButtonClick(main.tbToolBar.Buttons(L"New"));
    }
};

}

TEST_F(NewProject, TheChosenAddInMakesTheProjectInAFolderEmptiedOnYes)
{
    MakeProject(L"before", kLoggerId);
    AddIns().SetCurrentAddIn(kLoggerId);
    const fs::path location = folder / L"demo";
    fs::create_directories(location);
    std::ofstream(location / L"old.txt") << "old";
    On(L"Logger", 1, [&](VARIANT* arguments[3], Variant& answer) {
        const std::wstring project = std::wstring(V_BSTR(arguments[0])) + L"\\" + V_BSTR(arguments[1]) + L".vkp";
        CallMember(Tree(), L"NewProject", {Variant(project), 0L, Variant(kLoggerId)});
        // The wizard's project has a form, which opens at once.
        std::ofstream(location / L"Main.form", std::ios::binary) << EmptyFormFileText("Main.form");
        CallMember(ObjectOf(GetMember(Tree(), L"files")), L"Add",
                   {Variant((location / L"Main.form").wstring()), Variant(short{3})});
        CallMember(Tree(), L"Save");
        answer = Variant(project);
    });
    velkast::testing::DialogResponder responder(L"", IDYES);
    const std::vector<std::wstring> offered = NewProjectBy(L"Test logger", L"demo", location);

    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Test logger", L"Second logger"}))
        << "an add-in whose picture fails is not offered";
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Directory '" + location.wstring() +
                                             L"' is not empty. Do you want to delete files before creating the project?");
    EXPECT_FALSE(fs::exists(location / L"old.txt"));
    const std::vector<AddInCall> logger = Events(L"Logger");
    ASSERT_EQ(WithoutDesignerEvents(EventIds(L"Logger")), (std::vector<long>{23, 1, 168}))
        << "then the snippets of the new project";
    EXPECT_TRUE(Has(EventIds(L"Logger"), 138)) << "the project's form opens in a designer";
    EXPECT_EQ(logger[1].types[0], VT_BYREF | VT_BSTR);
    EXPECT_EQ(logger[1].types[1], VT_BYREF | VT_BSTR);
    EXPECT_EQ(logger[1].texts[0], location.wstring());
    EXPECT_EQ(logger[1].texts[1], L"demo");
    EXPECT_EQ(logger[1].texts[2], L"");
    ASSERT_FALSE(workspace.ProjectName().empty());
    EXPECT_EQ(main.Caption(), L"VelkastAddInTests - " + workspace.ProjectName());
    EXPECT_EQ(forms::GetSetting(L"VelkastAddInTests", L"Dirs", L"LastCreatedProject"), location.wstring());
    EXPECT_EQ(forms::GetSetting(L"VelkastAddInTests", L"MRU List", L"File1"), (location / L"demo.vkp").wstring())
        << "the new project is the latest of the recent projects";
    EXPECT_EQ(main.mnuFileMRU(0).Tag, (location / L"demo.vkp").wstring());
    EXPECT_NE(documents::FormWindows().FindDocument((location / L"Main.form").wstring()), nullptr)
        << "the project's first form opens in its designer";
    EXPECT_EQ(workspace.tTab.SelectedItem()->Key(), L"Toolbox") << "with the palette's page of the workspace";
}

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
    for (long id : EventIds())
        EXPECT_NE(id, 1);
    EXPECT_EQ(TextOf(GetMember(Tree(), L"FileName")), L"") << "the project closed before the question stays closed";
    for (forms::Form* form : forms::Forms())
        EXPECT_NE(form->Name(), L"frmNewProject");
}

TEST_F(NewProject, TheFilePageWritesEachKindAndKeepsAnExistingFile)
{
    struct Case { int kind; const wchar_t* name; const wchar_t* written; };
    const Case cases[] = {{1, L"main", L"main.CPP"},    {2, L"main", L"main.H"},     {3, L"Dialog1", L"Dialog1.FORM"},
                          {4, L"module", L"module.BAS"}, {5, L"App", L"App.JAVA"},    {6, L"notes", L"notes.TXT"},
                          {6, L"readme.txt", L"readme.txt"}};
    for (const Case& c : cases) {
        NewFile(c.kind, c.name, false);
        EXPECT_TRUE(fs::exists(folder / c.written)) << c.written;
    }
    EXPECT_EQ(FileText(folder / L"Dialog1.FORM"),
              "BeginForm Form\r\n(Name) = Dialog1\r\n(Left)=0\r\n(Top)=0\r\n(Width)=50\r\n(Height)=50\r\nEndForm\r\n");
    EXPECT_EQ(FileText(folder / L"main.CPP"), "");
    EXPECT_NE(documents::Documents().FindDocument((folder / L"main.CPP").wstring()), nullptr) << "a new file opens";
    EXPECT_EQ(documents::FormWindows().FindDocument((folder / L"Dialog1.FORM").wstring()), nullptr)
        << "a form outside the project opens no designer";

    std::ofstream(folder / L"keep.TXT", std::ios::binary) << "kept";
    NewFile(6, L"keep", false);
    EXPECT_EQ(FileText(folder / L"keep.TXT"), "kept") << "an existing file is never emptied";
}

TEST_F(NewProject, AddToProjectAddsSavesAndAnnouncesTheFile)
{
    const fs::path project = MakeProject(L"files", kLoggerId);
    AddIns().SetCurrentAddIn(kLoggerId);
    NewFile(1, L"added", true);
    NewFile(3, L"Form1", true);
    const fs::path source = folder / L"added.CPP", form = folder / L"Form1.FORM";
    const std::vector<AddInCall> logger = Events(L"Logger");
    ASSERT_EQ(WithoutDesignerEvents(EventIds(L"Logger")), (std::vector<long>{16, 18, 16}))
        << "announced, then opened in a code window";
    EXPECT_TRUE(Has(EventIds(L"Logger"), 138)) << "the new form opens in a designer";
    EXPECT_EQ(logger[0].texts[0], source.wstring());
    EXPECT_EQ(logger[0].texts[1], L"1");
    EXPECT_EQ(logger[2].texts[0], form.wstring());
    EXPECT_EQ(logger[2].texts[1], L"3");
    const Variant files = GetMember(Tree(), L"files");
    EXPECT_EQ(LongOf(GetMember(ObjectOf(files), L"Count")), 2);
    const std::string saved = FileText(project);
    EXPECT_NE(saved.find("added.CPP"), std::string::npos) << "the project file was saved";
    EXPECT_NE(saved.find("Form1.FORM"), std::string::npos);
    EXPECT_NE(documents::Documents().FindDocument(source.wstring()), nullptr);
    EXPECT_NE(documents::FormWindows().FindDocument(form.wstring()), nullptr) << "the form opens in its designer";
}
