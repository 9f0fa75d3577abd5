// "Insert new class" on the ledger inside the IDE's windows, driven by
// messages under the null driver: the three tabs with their tips, the
// gallery's templates and descriptions, the file names that follow the
// class name (and the one the programmer chose), the refusals and questions
// before anything is written, a class inserted from the real gallery; the
// catalogue's control with its proposed names; the server tab's row and
// check boxes; and the imported servers the service lists.
#include "InsertClassDialog.h"

#include "ComExportWindows.h"
#include "ImportedServerTag.h"
#include "clsClasses.h"

#include "clsEnumActiveX.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "SceneHold.h"

#include <algorithm>
#include <fstream>

namespace cbuilder::comexport::testing {
namespace {

using velkast::forms::vbChecked;
using velkast::forms::vbUnchecked;
using velkast::testing::DialogResponder;

std::wstring W(const std::string& text)
{
    return velkast::com::WideFromAnsi(text);
}

// Binary mode keeps the \r\n of the given text as it is, so a later comparison of the bytes is
// exact.
void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Collects the rows in the order they are shown, so that comparing with a vector checks order and
// number together.
std::vector<std::wstring> Items(velkast::forms::ListBox& list)
{
    std::vector<std::wstring> items;
    for (long index = 0; index < list.ListCount(); ++index)
        items.push_back(list.List(index));
    return items;
}

class InsertClassWindow : public InsertClassDialogTest {
protected:
    // Tabs are counted from 1: gallery, controls, servers.
    void SelectTab(long index) { dialog->tsClasses.SetSelectedItem(index); }
    void SelectRow(const std::wstring& text)
    {
        for (long row = 0; row < dialog->lstOptions.ListCount(); ++row)
            if (dialog->lstOptions.List(row) == text)
                dialog->lstOptions.SetListIndex(row);
        // When no row holds the text the loop selects nothing and the earlier selection stays.
        // This check stops that from passing unnoticed.
        ASSERT_EQ(dialog->lstOptions.Text(), text);
    }
};

TEST_F(InsertClassWindow, TheThreeTabsCarryTheirTipsAndTheGalleryOpensFirst)
{
    ASSERT_EQ(dialog->tsClasses.TabCount(), 3);
    const std::pair<const wchar_t*, const wchar_t*> tabs[] = {
        {L"M\u00E8nu du jour", L"Standard C++ class"},
        {L"ActiveX Control", L"Insert wrapper class for ActiveX control"},
        {L"COM object", L"Insert wrapper class for COM object"}};
    // The tabs count from 1 and the table from 0, hence index - 1.
    for (long index = 1; index <= 3; ++index) {
        EXPECT_EQ(dialog->tsClasses.Tabs(index).Caption(), tabs[index - 1].first);
        EXPECT_EQ(dialog->tsClasses.Tabs(index).Tag, tabs[index - 1].second);
    }
    EXPECT_EQ(dialog->Caption(), L"Insert new class");
    // Unlike the tabs, this number starts at 0: tab 1 gives 0, and tab 2 gives 1 in the control
    // tab's test.
    EXPECT_EQ(dialog->WhatIsSelected__(), 0);
    EXPECT_EQ(Items(dialog->lstOptions), (std::vector<std::wstring>{L"COM exportable class", L"Standard class"}));
    // The first template is selected without a click, and the tip already describes it.
    EXPECT_EQ(dialog->lstOptions.ListIndex(), 0);
    EXPECT_NE(dialog->lblTip.Caption().find(L"VelkCOMServerItem"), std::wstring::npos);
    EXPECT_EQ(dialog->lblClassName.Caption(), L"&Class name:");
    EXPECT_EQ(dialog->lblOptions.Caption(), L"Class &template:");
    EXPECT_FALSE(dialog->chkDual.Visible());
    EXPECT_FALSE(dialog->pbImport.Visible());
    velkast::testing::HoldSceneOnScreen();
}

TEST_F(InsertClassWindow, TheFileNamesFollowTheClassNameUntilOneIsChosen)
{
    SelectRow(L"Standard class");
    // Setting the text is enough to make both file names follow, with no key press needed.
    dialog->txtClassName.SetText(L"MyList");
    EXPECT_EQ(dialog->txtImplementation.Caption(), L"MyList.cpp");
    EXPECT_EQ(dialog->txtDefinition.Caption(), L"MyList.h");
    // As the file name dialog leaves a chosen name.
    dialog->txtDefinition.SetCaption(L"lists.h");
    // The mark belongs to this one field, so the implementation name goes on following the class
    // name while the header keeps lists.h.
    dialog->txtDefinition.Tag = L"1";
    dialog->txtClassName.SetText(L"MyLists");
    EXPECT_EQ(dialog->txtImplementation.Caption(), L"MyLists.cpp");
    EXPECT_EQ(dialog->txtDefinition.Caption(), L"lists.h");
    // Underscores alone give no new file name, so the last proposal, MyLists.cpp, stays.
    dialog->txtClassName.SetText(L"___");
    EXPECT_EQ(dialog->txtImplementation.Caption(), L"MyLists.cpp");
    // Another template: the fields are emptied and follow the name again.
    SelectRow(L"COM exportable class");
    EXPECT_EQ(dialog->txtClassName.Text(), L"");
    // Had the mark survived the change of template, the header's name would not have followed to
    // Other.h.
    dialog->txtClassName.SetText(L"Other");
    EXPECT_EQ(dialog->txtDefinition.Caption(), L"Other.h");
}

TEST_F(InsertClassWindow, IllegalNamesAndKeptFilesWriteNothing)
{
    SelectRow(L"Standard class");
    // An ampersand, an equals sign, a keyword and a leading digit each have to be caught before
    // anything is written.
    for (const wchar_t* name : {L"My&List", L"a=b", L"class", L"2List"}) {
        dialog->txtClassName.SetText(name);
        // Made anew for each name, so the count of one box belongs to this press alone.
        DialogResponder responder(L"");
        Press(dialog->cmdInsert.hWnd());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Enter valid C++ name for the class!");
        EXPECT_TRUE(dialog->Visible());
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "2List.cpp"));
    // Only the header exists beforehand. Refusing to replace it has to keep the missing Notes.cpp
    // from being written as well.
    WriteText(folder / "Notes.h", "my own notes\r\n");
    dialog->txtClassName.SetText(L"Notes");
    {
        DialogResponder responder(L"", IDNO);
        Press(dialog->cmdInsert.hWnd());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, W("File " + Name("Notes.h") + " already exists. Do you want to replace it?"));
    }
    EXPECT_EQ(FileText(folder / "Notes.h"), "my own notes\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "Notes.cpp"));
    EXPECT_TRUE(dialog->Visible());
}

TEST_F(InsertClassWindow, AClassFromTheGalleryIsWrittenAddedAndTheDialogCloses)
{
    SelectRow(L"Standard class");
    dialog->txtClassName.SetText(L"CTeller");
    Press(dialog->cmdInsert.hWnd());
    EXPECT_FALSE(dialog->Visible());
    // The line end right after the name makes this match the class's own opening line, without a
    // base class, and not a mention elsewhere.
    EXPECT_NE(FileText(folder / "CTeller.h").find("class CTeller\r\n"), std::string::npos);
    EXPECT_NE(FileText(folder / "CTeller.cpp").find("#include \"CTeller.h\""), std::string::npos);
    EXPECT_TRUE(dialog->ClassExists("CTeller"));
    // The new header is also entered in the project's stdafx.h.
    EXPECT_NE(FileText(folder / "stdafx.h").find("CTeller.h"), std::string::npos);
}

TEST_F(InsertClassWindow, BothGalleryTemplatesBuildInTheProject)
{
    for (const auto& [templateName, className] :
         {std::pair{L"Standard class", L"CTeller"}, {L"COM exportable class", L"CCashier"}}) {
        // A successful insert hides the dialog but does not unload it, so the same object is shown
        // again for the second template.
        dialog->Show();
        SelectRow(templateName);
        dialog->txtClassName.SetText(className);
        Press(dialog->cmdInsert.hWnd());
        EXPECT_FALSE(dialog->Visible()) << velkast::com::AnsiFromWide(templateName);
    }
    // Built once after both inserts, so the two classes also have to compile side by side in one
    // project.
    RunPass();
    const velkast::testing::CapturedRun build = Make();
    EXPECT_EQ(build.exitCode, 0) << build.output;
    // A successful make proves little if it skipped the new class, so its source has to appear in
    // the output.
    EXPECT_NE(build.output.find("CCashier.cpp"), std::string::npos) << build.output;
}

TEST_F(InsertClassWindow, TheControlTabProposesTheWrapperOfACatalogueControl)
{
    // As the IDE builds its catalogue at start, with the editor control registered.
    velkast::documents::ActiveXCatalogue().BuildControlList();
    SelectTab(2);
    EXPECT_EQ(dialog->WhatIsSelected__(), 1);
    EXPECT_EQ(dialog->lblOptions.Caption(), L"C&omponent");
    EXPECT_EQ(dialog->lblClassName.Caption(), L"&Class prefix:");
    EXPECT_TRUE(dialog->chkDual.Visible());
    const auto controls = library.documents->GetActiveXList();
    ASSERT_TRUE(controls);
    // Each catalogue entry has its row; none is filtered out.
    EXPECT_EQ(dialog->lstOptions.ListCount(), static_cast<long>(controls->size()));
    const auto hilitor = std::find_if(controls->begin(), controls->end(),
                                      [](const ActiveXControlEntry& e) { return e.ProgID == "HILITOR.HilitorCtrl.1"; });
    ASSERT_NE(hilitor, controls->end());
    // ItemData counts catalogue entries from 1, so the entry at offset 4 is looked for as 5.
    const long wanted = static_cast<long>(hilitor - controls->begin()) + 1;
    // The row is found by its number and not by its text, so the order of the rows does not
    // matter.
    for (long row = 0; row < dialog->lstOptions.ListCount(); ++row)
        if (dialog->lstOptions.ItemData(row) == wanted)
            dialog->lstOptions.SetListIndex(row);
    EXPECT_EQ(dialog->txtClassName.Text(), L"AX");
    EXPECT_EQ(dialog->txtImplementation.Caption(), L"HilitorCtrl.cpp");
    EXPECT_EQ(dialog->txtDefinition.Caption(), L"HilitorCtrl.h");
    // The tip shows the path of the control's server, and the ProgID is left to the tool tip.
    EXPECT_EQ(dialog->lblTip.Caption(), W(hilitor->ServerPath));
    EXPECT_EQ(dialog->lblTip.ToolTipText(), L"HILITOR.HilitorCtrl.1");
    velkast::testing::HoldSceneOnScreen();
}

TEST_F(InsertClassWindow, TheServerTabOffersItsRowAndTheBindingChoice)
{
    SelectTab(3);
    // Before a server is added the list holds only the row that adds one.
    EXPECT_EQ(Items(dialog->lstOptions), std::vector<std::wstring>{frmInsertClass::AddServerRow});
    EXPECT_EQ(dialog->chkDual.Value(), vbChecked);
    // While the dual box is checked the early binding box cannot be used, and the binding is not
    // late.
    EXPECT_FALSE(dialog->chkEarlyBind.Enabled());
    EXPECT_FALSE(dialog->LateBinding());
    velkast::testing::HoldSceneOnScreen();
    // Late binding needs both boxes cleared. Clearing this one only frees the other; clearing that
    // too turns LateBinding to true, and checking it again turns it back.
    dialog->chkDual.SetValue(vbUnchecked);
    EXPECT_TRUE(dialog->chkEarlyBind.Enabled());
    dialog->chkEarlyBind.SetValue(vbUnchecked);
    EXPECT_TRUE(dialog->LateBinding());
    dialog->chkEarlyBind.SetValue(vbChecked);
    EXPECT_FALSE(dialog->LateBinding());
    dialog->chkDual.SetValue(vbChecked);
    EXPECT_FALSE(dialog->chkEarlyBind.Enabled());
    // Back on the gallery the binding choice goes away.
    SelectTab(1);
    EXPECT_FALSE(dialog->chkEarlyBind.Visible());
}

TEST_F(InsertClassWindow, TheImportedServersAreListedFromTheHeadersMarks)
{
    clsClasses service(library);
    EXPECT_EQ(service.GetListOfDefinedServers().Get().vt, VT_NULL);
    const char* headers[] = {"Account.h", "Clerk.h", "Token.h"};
    // Each header gets a tag of its own: index 1 marks Clerk.h with C:\Servers\s1.dll and Lib1.
    for (int index = 0; index < 3; ++index)
        File(folder / headers[index])->SetUserData(
            MakeImportedServerTag("C:\\Servers\\s" + std::to_string(index) + ".dll", "Lib" + std::to_string(index)));
    // A mark on an implementation file must not be listed, so the upper bound below is 3 although
    // four files are marked.
    File(folder / "Account.cpp")->SetUserData(MakeImportedServerTag("C:\\Servers\\source.dll", "Source"));
    const velkast::com::Variant list = service.GetListOfDefinedServers();
    ASSERT_EQ(list.Get().vt, VT_ARRAY | VT_BSTR);
    // The array still belongs to list, which has to stay alive while element reads from it; it is
    // not destroyed here.
    SAFEARRAY* array = list.Get().parray;
    ASSERT_EQ(SafeArrayGetDim(array), 2u);
    LONG lower = 0, upper = 0;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    // Dimension 1 holds the two fields, path and library name, and dimension 2 the servers. Both
    // start at 1, not at the 0 usual in C++.
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(1L, 2L));
    SafeArrayGetLBound(array, 2, &lower);
    SafeArrayGetUBound(array, 2, &upper);
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(1L, 3L));
    const auto element = [&](LONG first, LONG second) {
        LONG indices[2] = {first, second};
        BSTR text = nullptr;
        SafeArrayGetElement(array, indices, &text);
        // A null BSTR stands for an empty string. The text is copied before the BSTR, which the
        // caller owns, is freed.
        const std::wstring value = text ? text : L"";
        SysFreeString(text);
        return value;
    };
    EXPECT_EQ(element(1, 1), L"C:\\Servers\\s0.dll");
    EXPECT_EQ(element(2, 1), L"Lib0");
    // Server 3 is the one marked on Token.h, so the list keeps the order Account, Clerk, Token.
    EXPECT_EQ(element(1, 3), L"C:\\Servers\\s2.dll");
    EXPECT_EQ(element(2, 3), L"Lib2");
}

} // namespace
} // namespace cbuilder::comexport::testing
