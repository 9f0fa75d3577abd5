// The designer window list with the real design surface: its settings,
// loading, the palette's tool, the designer settings applied to real
// surfaces, and saving changed forms.
#include "DocumentsFixture.h"

#include "clsDocuments.h"
#include "clsForms.h"
#include "frmDocForm.h"

#include "LateBound.h"

#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <commctrl.h>

#include <algorithm>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// The texts the status bar is given, recorded from its window's messages.
std::vector<std::wstring> statusTexts;

// Subclassing puts this procedure ahead of the status bar's own. It records and then passes the
// message on, so the bar works as usual while a test listens.
LRESULT CALLBACK RecordStatusText(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // SB_SETTEXTW carries the text as a pointer in lParam. The text is copied at once, because the
    // sender's buffer need not outlive the message; a null pointer is left out.
    if (message == SB_SETTEXTW && lParam)
        statusTexts.push_back(reinterpret_cast<const wchar_t*>(lParam));
    return DefSubclassProc(window, message, wParam, lParam);
}

// The stored FormSetting section outlives a test, so it is deleted on both sides of each one:
// before, so that the defaults apply, and after, so that saved values reach no later test.
class FormList : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        forms::DeleteSetting(kTitle, L"FormSetting");
    }
    void TearDown() override
    {
        forms::DeleteSetting(kTitle, L"FormSetting");
        DocumentsTest::TearDown();
    }
    // A form file written by a real surface.
    fs::path MakeFormFile(const wchar_t* name)
    {
        // A window outside the form list writes the file through the surface's late-bound Save and
        // is unloaded before the path is returned. GetForm therefore has to load the file itself.
        const fs::path file = folder / name;
        frmDocForm maker;
        maker.Load();
        EXPECT_TRUE(shell::FlagOf(shell::CallMember(maker.fc.Dispatch(), L"Save", {Variant(file.wstring())})));
        maker.Unload();
        return file;
    }
    static long Property(frmDocForm& form, const wchar_t* name)
    {
        return shell::LongOf(shell::GetMember(form.fc.Dispatch(), name));
    }
};

}

TEST_F(FormList, TheDesignerSettingsTable)
{
    clsForms& list = FormWindows();
    // With the section deleted these are the defaults. Names match in any letter case, and an
    // unknown name such as Colour gives an empty text instead of an error.
    EXPECT_EQ(list.GetSettings(L"width"), L"8");
    EXPECT_EQ(list.GetSettings(L"HEIGHT"), L"8");
    EXPECT_EQ(list.GetSettings(L"BackColor"), L"&H80000005&");
    EXPECT_EQ(list.GetSettings(L"AutoBackup"), L"0");
    EXPECT_EQ(list.GetSettings(L"Colour"), L"");

    list.SaveSettings(L"Width", L"twelve");
    EXPECT_EQ(forms::GetSetting(kTitle, L"FormSetting", L"WIDTH", L"<none>"), L"<none>");
    list.SaveSettings(L"Colour", L"1");
    // A value equal to the default is stored all the same, and is read back here under the
    // upper-case name.
    list.SaveSettings(L"BackColor", L"&H80000005&");
    EXPECT_EQ(forms::GetSetting(kTitle, L"FormSetting", L"BACKCOLOR", L"<none>"), L"&H80000005&");
    list.SaveSettings(L"width", L"12");
    EXPECT_EQ(forms::GetSetting(kTitle, L"FormSetting", L"WIDTH"), L"12");
    // The grid takes the saved width, 12, and for the height, which was never saved, the default
    // 8.
    EXPECT_TRUE(list.DrawGrid());
    EXPECT_EQ(list.m_gridX, 12);
    EXPECT_EQ(list.m_gridY, 8);
}

TEST_F(FormList, AFormThatCannotLoadLeavesNoWindowAfterBothStatusTexts)
{
    // The record is shared by the tests of this file, so it is emptied before listening starts.
    statusTexts.clear();
    SetWindowSubclass(main.sbStatusBar.hWnd(), RecordStatusText, 1, 0);
    EXPECT_EQ(FormWindows().GetForm((folder / "missing.form").wstring()), nullptr);
    RemoveWindowSubclass(main.sbStatusBar.hWnd(), RecordStatusText, 1);
    // What the bar showed, each text once however often it was painted; the
    // window that unloads empties the panel on its way out.
    std::erase(statusTexts, std::wstring());
    // std::unique joins only neighbours: Loading, Loading, Ready becomes Loading, Ready, while a
    // text that came back later would still show. The empty texts go first, or one between two
    // equal texts would keep them apart.
    statusTexts.erase(std::unique(statusTexts.begin(), statusTexts.end()), statusTexts.end());
    EXPECT_EQ(statusTexts, (std::vector<std::wstring>{L"Loading form...", L"Ready"}));
    // A failed load must also take its half-made window out of the main window's children.
    EXPECT_TRUE(main.Children().empty());
}

TEST_F(FormList, AnOpenFormIsFoundWithoutTouchingTheStatusBar)
{
    const fs::path file = MakeFormFile(L"about.form");
    frmDocForm* form = FormWindows().GetForm(file.wstring());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Tag, L"form");
    EXPECT_FALSE(form->Visible()) << "the caller shows it";
    statusTexts.clear();
    SetWindowSubclass(main.sbStatusBar.hWnd(), RecordStatusText, 1, 0);
    // The second request has to return the very same window. The recorder is attached only around
    // this call, so the texts of the first load cannot count.
    EXPECT_EQ(FormWindows().GetForm(file.wstring()), form);
    RemoveWindowSubclass(main.sbStatusBar.hWnd(), RecordStatusText, 1);
    EXPECT_TRUE(statusTexts.empty());
}

TEST_F(FormList, TheDesignerSettingsAndThePalettesToolReachTheRealSurfaces)
{
    // The tool is chosen while this test has no form open yet; the change to 4 further down then
    // has to reach a surface that is already there.
    FormWindows().SetSelectedButton(3);
    frmDocForm* form = FormWindows().GetForm(MakeFormFile(L"main.form").wstring());
    ASSERT_NE(form, nullptr);
    form->ShowForm();
    FormWindows().SaveSettings(L"Width", L"12");
    FormWindows().SaveSettings(L"Height", L"16");
    FormWindows().SaveSettings(L"AutoBackup", L"1");
    // The form was loaded before these settings were saved, so the values cannot come from its
    // loading. Width becomes GridSizeX, Height becomes GridSizeY, and the text 1 turns
    // CreateBackup on.
    FormWindows().ApplyDefaults();
    EXPECT_EQ(Property(*form, L"GridSizeX"), 12);
    EXPECT_EQ(Property(*form, L"GridSizeY"), 16);
    EXPECT_TRUE(shell::FlagOf(shell::GetMember(form->fc.Dispatch(), L"CreateBackup")));

    // No ApplyDefaults follows: choosing a tool must reach the open surface by itself.
    FormWindows().SetSelectedButton(4);
    EXPECT_EQ(Property(*form, L"UserPointer"), 4);
}

TEST_F(FormList, SavingAllFilesSavesAChangedForm)
{
    const fs::path file = MakeFormFile(L"changed.form");
    frmDocForm* form = FormWindows().GetForm(file.wstring());
    ASSERT_NE(form, nullptr);
    const std::string before = FileText(file);
    const Variant controls = shell::GetMember(form->fc.Dispatch(), L"Controls");
    const Variant label = shell::CallMember(shell::ObjectOf(controls), L"CreateControl",
                                            {Variant(L"Control!Label"), Variant(L"lblAdded"), 10L, 10L, 100L, 30L});
    shell::CallMember(shell::ObjectOf(label), L"SetPropertyValue",
                      {Variant(L"Caption"), Variant(L"Added"), Variant(true)});
    // Without the changed mark, the check after saving that Dirty is off would prove nothing.
    ASSERT_TRUE(shell::FlagOf(shell::GetMember(form->fc.Dispatch(), L"Dirty")));
    {
        // No project class implements the form: saving asks for one by hand.
        velkast::testing::DialogResponder responder(L"", IDNO);
        // The responder must be alive while the save runs, since it answers the message box with
        // No; otherwise the box would wait for a user. Exactly one box may appear.
        ASSERT_EQ(Documents().SaveAllFiles(), S_OK);
        ASSERT_EQ(responder.Boxes().size(), 1u);
    }
    // Three signs of a real save: the mark is cleared, the file's text differs from the one read
    // before the change, and the new label's name stands in it.
    EXPECT_FALSE(shell::FlagOf(shell::GetMember(form->fc.Dispatch(), L"Dirty")));
    EXPECT_NE(FileText(file), before);
    EXPECT_NE(FileText(file).find("lblAdded"), std::string::npos);
}
