// The property wizard on a real design surface, driven as a user would:
// lists, drags by mouse messages, Connect, highlighting, the connection
// list, the code preview, the clipboard, connection files, closing and the
// position file.
#include "PropSetWizFixture.h"

#include "frmEditConnectionFn.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "Form.h"
#include "PumpUntil.h"
#include "Screen.h"
#include "TimerAct.h"

#include <commctrl.h>

#include <fstream>
#include <iterator>

namespace cbuilder::codegen::testing {
namespace {

using velkast::com::AnsiFromWide;
using velkast::testing::DialogResponder;
using velkast::testing::TimerAct;

// The file is read as raw bytes, because the tests compare line ends as "\r\n" and text mode would
// turn them into "\n". A file that can not be opened gives an empty string, so a missing file
// shows up as a failed comparison and not as an error of its own.
std::string ReadFile(const std::wstring& path)
{
    std::ifstream in(AnsiFromWide(path), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives an empty string when the clipboard can not be opened or holds no text. The handle from
// GetClipboardData still belongs to the clipboard, so the text is copied out before the unlock and
// the handle is not freed here.
std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// The statements expected for two of the connections. A label's caption is passed on directly,
// while a text box fills a variable first; the braces keep sourceText local, so several such
// statements can follow one another in the same function.
const std::string kLabelToLabel = "lblB.SetCaption(lblA.GetCaption());";
const std::string kTextToLabel = "{ VelkString sourceText; txtName.GetText(sourceText); lblB.SetCaption(sourceText); }";

// InitDialog is called directly here instead of going through RunWizard: with no surface to work
// on, the wizard has to stop before it counts as loaded, so there is no modal loop to run a
// scenario in.
TEST_F(PropSetWizTest, WithoutAFormDesignerWindowOnlyTheMessageShows)
{
    // Set before the wizard is built, so that GetCurrentForm has no surface to answer with at any
    // point of its start.
    documents_.currentForm = nullptr;
    frmPropSetWiz wizard(library_, &documents_);
    wizard.InitDialog();
    EXPECT_FALSE(wizard.Loaded());
    EXPECT_EQ(messages_->shown, std::vector<std::string>{"Current window is not FORM object; wizard can't do the task!"});
}

TEST_F(PropSetWizTest, ListsAndDragsChooseControlsAndOfferWhatTheLibraryHas)
{
    RunWizard([&](frmPropSetWiz& wizard) {
        EXPECT_EQ(wizard.Caption(), L"Property set wizard");
        EXPECT_EQ(Entries(wizard.source.cmbControl),
                  (std::vector<std::wstring>{L"<none>", L"lblA", L"lblB", L"txtName", L"chkOn", L"rect1", L"hsbLevel"}));
        EXPECT_EQ(wizard.cmdHighlight.Caption(), L"Highlight connection");
        EXPECT_FALSE(wizard.cmdConnect.Enabled());

        // From the list: the control is selected and its class recorded.
        Choose(wizard.source.cmbControl, L"txtName");
        // Choosing in the list acts on the design surface too. The recorded class has a prefix
        // that tells controls from shapes, and the same text goes into connection files.
        EXPECT_TRUE(IsSelected(L"txtName"));
        EXPECT_EQ(wizard.source.recordedClass, "Control!TextBox");
        EXPECT_EQ(Entries(wizard.source.cmbProperty), std::vector<std::wstring>{L"Text"});
        // A shape chosen from the list offers its record's fields to read,
        // and nothing to write.
        Choose(wizard.dest.cmbControl, L"rect1");
        EXPECT_EQ(wizard.dest.recordedClass, "Shape!Rect");
        EXPECT_TRUE(Entries(wizard.dest.cmbProperty).empty());
        // Choosing another item for either side takes the selection away from the control chosen
        // before; selections do not add up.
        EXPECT_FALSE(IsSelected(L"txtName"));
        Choose(wizard.source.cmbControl, L"rect1");
        EXPECT_EQ(Entries(wizard.source.cmbProperty),
                  (std::vector<std::wstring>{L"BorderColor", L"BorderWidth", L"FillColor"}));

        // Dragging the tools with the mouse.
        DragToolOnto(wizard, wizard.dest, L"lblB");
        EXPECT_EQ(wizard.dest.cmbControl.Text(), L"lblB");
        EXPECT_EQ(wizard.dest.recordedClass, "Control!Label");
        EXPECT_EQ(Entries(wizard.dest.cmbProperty), std::vector<std::wstring>{L"Caption"});
        // The list has an entry but none is chosen: no connection has been made yet, so there is
        // no earlier property to suggest for a label. Compare the last drag of this test.
        EXPECT_EQ(wizard.dest.cmbProperty.ListIndex(), -1);
        DragToolOnto(wizard, wizard.source, L"lblA");
        EXPECT_EQ(wizard.source.cmbControl.Text(), L"lblA");
        EXPECT_TRUE(IsSelected(L"lblA"));
        Choose(wizard.source.cmbProperty, L"Caption");
        Choose(wizard.dest.cmbProperty, L"Caption");
        EXPECT_TRUE(wizard.cmdConnect.Enabled());
        EXPECT_EQ(wizard.cmdConnect.Caption(), L"> Connect <");
        wizard.cmdConnect_Click();
        EXPECT_EQ(Rows(wizard), std::vector<std::wstring>{L"lblA::Caption | lblB::Caption | ="});
        EXPECT_EQ(wizard.cmdConnect.Caption(), L"Connect");
        EXPECT_EQ(wizard.source.cmbControl.ListIndex(), 0);
        EXPECT_TRUE(Entries(wizard.source.cmbProperty).empty());

        // A later drag onto a control of the same class preselects the
        // property of the last connection with that class.
        DragToolOnto(wizard, wizard.dest, L"lblA");
        // The connection above wrote to the Caption of lblB, a Control!Label. Since lblA has the
        // same class, Caption is now chosen at once, where the first drag onto a label left the
        // index at -1.
        EXPECT_EQ(wizard.dest.cmbProperty.Text(), L"Caption");
    });
}

// Four attempts leave two rows and two messages. The second repeats the first, and the third would
// put a text into a number. The fourth passes although the property names differ, because the
// kinds of the values are compared and not their names.
TEST_F(PropSetWizTest, ConnectRefusesDuplicatesAndKindsThatDoNotMatch)
{
    RunWizard([&](frmPropSetWiz& wizard) {
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        Connect(wizard, L"txtName", L"Text", L"hsbLevel", L"Value");
        Connect(wizard, L"rect1", L"FillColor", L"chkOn", L"Value");
        // The whole list of messages is compared, in order, which also proves that the two
        // accepted connections showed nothing.
        EXPECT_EQ(messages_->shown,
                  (std::vector<std::string>{
                      "This connection already exists in the system!",
                      "'Text' of txtName is a text and 'Value' of hsbLevel takes a number; the connection can not be made!"}));
        EXPECT_EQ(Rows(wizard), (std::vector<std::wstring>{L"lblA::Caption | lblB::Caption | =",
                                                          L"rect1::FillColor | chkOn::Value | ="}));
        EXPECT_TRUE(wizard.Changed());
    });
}

TEST_F(PropSetWizTest, HighlightingAlternatesTheSelectedControl)
{
    RunWizard([&](frmPropSetWiz& wizard) {
        Choose(wizard.source.cmbControl, L"lblA");
        Choose(wizard.dest.cmbControl, L"txtName");
        EXPECT_TRUE(wizard.cmdHighlight.Enabled());
        wizard.cmdHighlight_Click();
        EXPECT_EQ(wizard.cmdHighlight.Caption(), L"Stop highlighting");
        EXPECT_TRUE(wizard.tmrHighlight.Enabled());
        // Fire runs a tick by hand, so the test need not wait for the interval. The first tick
        // selects the destination, txtName, and the second goes back to the source, lblA.
        wizard.tmrHighlight.Fire();
        EXPECT_TRUE(IsSelected(L"txtName"));
        EXPECT_FALSE(IsSelected(L"lblA"));
        wizard.tmrHighlight.Fire();
        EXPECT_TRUE(IsSelected(L"lblA"));
        EXPECT_FALSE(IsSelected(L"txtName"));
        wizard.cmdHighlight_Click();
        EXPECT_EQ(wizard.cmdHighlight.Caption(), L"Highlight connection");
        EXPECT_FALSE(wizard.tmrHighlight.Enabled());

        // A clicked row of the list, with the box checked.
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        wizard.chkHighlight.SetValue(velkast::forms::vbChecked);
        // Rows are counted from 1 here. With the box checked, selecting the row is enough to start
        // the timer, and the first tick again shows the destination, lblB. Clearing the box stops
        // it.
        wizard.lvConnections.ListItems(1).SetSelected(true);
        EXPECT_TRUE(wizard.tmrHighlight.Enabled());
        wizard.tmrHighlight.Fire();
        EXPECT_TRUE(IsSelected(L"lblB"));
        wizard.chkHighlight.SetValue(velkast::forms::vbUnchecked);
        EXPECT_FALSE(wizard.tmrHighlight.Enabled());
        // Another tab stops it too.
        wizard.cmdHighlight_Click();
        wizard.tsPages.SetSelectedItem(2);
        EXPECT_FALSE(wizard.tmrHighlight.Enabled());
    });
}

TEST_F(PropSetWizTest, TheListMovesDeletesAndEditsFunctions)
{
    RunWizard([&](frmPropSetWiz& wizard) {
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        Connect(wizard, L"txtName", L"Text", L"lblB", L"Caption");
        Connect(wizard, L"chkOn", L"Value", L"hsbLevel", L"Value");
        Connect(wizard, L"lblB", L"Caption", L"lblA", L"Caption");
        wizard.tsPages.SetSelectedItem(2);

        // The selected rows are gathered into one block. Of rows 1 2 3 4 with 2 and 4 selected, Up
        // puts the block before row 1 and gives 2 4 1 3, not 2 1 4 3.
        SelectRows(wizard, {2, 4});
        wizard.cmdUp_Click();
        EXPECT_EQ(Rows(wizard), (std::vector<std::wstring>{L"txtName::Text | lblB::Caption | =",
                                                          L"lblB::Caption | lblA::Caption | =",
                                                          L"lblA::Caption | lblB::Caption | =",
                                                          L"chkOn::Value | hsbLevel::Value | ="}));
        // Nothing is selected anew: the selection has moved along with the rows. Down takes the
        // block past one row, so 2 4 1 3 becomes 1 2 4 3.
        wizard.cmdDown_Click();
        EXPECT_EQ(Rows(wizard), (std::vector<std::wstring>{L"lblA::Caption | lblB::Caption | =",
                                                          L"txtName::Text | lblB::Caption | =",
                                                          L"lblB::Caption | lblA::Caption | =",
                                                          L"chkOn::Value | hsbLevel::Value | ="}));

        // Dragging the last two rows onto the first row puts them before it.
        SelectRows(wizard, {3, 4});
        HWND list = wizard.lvConnections.hWnd();
        // The rest of the structure stays zero, so iItem names the first row. Rows 3 and 4 move
        // all the same, which shows that the selection decides what is dragged and not the item in
        // the notification.
        NMLISTVIEW begin{};
        begin.hdr.hwndFrom = list;
        begin.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
        begin.hdr.code = LVN_BEGINDRAG;
        // A list view reports to its parent, so the notification goes there. It is sent and not
        // posted: the drag has begun by the time the call returns, before the mouse messages below
        // are handled.
        SendMessageW(GetParent(list), WM_NOTIFY, begin.hdr.idFrom, reinterpret_cast<LPARAM>(&begin));
        RECT first{};
        // The macro counts rows from 0 and answers in client coordinates of the list, which is
        // also what the mouse messages carry. The point lies just under the row's upper edge.
        ListView_GetItemRect(list, 0, &first, LVIR_BOUNDS);
        PostMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(first.left + 4, first.top + 2));
        PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(first.left + 4, first.top + 2));
        // The move and the release are only queued so far. Pumping goes on until no mouse message
        // for the list is left; PM_NOREMOVE only looks, so that the messages still reach the
        // window procedure.
        ASSERT_TRUE(velkast::testing::PumpUntil([&] {
            MSG pending;
            return !PeekMessageW(&pending, list, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE);
        }));
        EXPECT_EQ(Rows(wizard), (std::vector<std::wstring>{L"lblB::Caption | lblA::Caption | =",
                                                          L"chkOn::Value | hsbLevel::Value | =",
                                                          L"lblA::Caption | lblB::Caption | =",
                                                          L"txtName::Text | lblB::Caption | ="}));
        // The end of the drag must give the mouse back, or later mouse input would still go to the
        // list.
        EXPECT_EQ(GetCapture(), nullptr);

        // Fn. on two rows: the editor offers the first one's function.
        SelectRows(wizard, {2, 3});
        {
            // The action is set up before the click because the editor is worked while cmdFn_Click
            // is still running. It answers false until a visible editor is found, and true once OK
            // has been clicked.
            TimerAct edit([&] {
                for (velkast::forms::Form* form : velkast::forms::Forms())
                    if (auto* editor = dynamic_cast<frmEditConnectionFn*>(form); editor && editor->Visible()) {
                        EXPECT_EQ(editor->Caption(), L"Edit connection function");
                        // The row shows "=" but the editor is empty: "=" is how the list shows a
                        // connection without a function.
                        EXPECT_EQ(editor->txtFunction.Text(), L"");
                        editor->txtFunction.SetText(L"Trim(<srcProp>)");
                        editor->cmdOK_Click();
                        return true;
                    }
                return false;
            });
            wizard.cmdFn_Click();
        }
        // Rows answers a vector counted from 0, so these are rows 2 and 3 of the selection. Both
        // got the new function, although the editor offered only the first one's.
        EXPECT_EQ(Rows(wizard)[1], L"chkOn::Value | hsbLevel::Value | Trim(<srcProp>)");
        EXPECT_EQ(Rows(wizard)[2], L"lblA::Caption | lblB::Caption | Trim(<srcProp>)");

        // Delete asks first.
        SelectRows(wizard, {1, 4});
        {
            DialogResponder no(L"", IDNO);
            wizard.cmdDelete_Click();
            ASSERT_EQ(no.Boxes().size(), 1u);
            // The number in the question is the number of selected rows. After No the four rows
            // remain and so does the selection, which is why the second click needs no new
            // SelectRows.
            EXPECT_EQ(no.Boxes()[0].text, L"Delete those 2 connections?");
        }
        EXPECT_EQ(Rows(wizard).size(), 4u);
        {
            DialogResponder yes(L"", IDYES);
            wizard.cmdDelete_Click();
        }
        EXPECT_EQ(Rows(wizard), (std::vector<std::wstring>{L"chkOn::Value | hsbLevel::Value | Trim(<srcProp>)",
                                                          L"lblA::Caption | lblB::Caption | Trim(<srcProp>)"}));
    });
}

TEST_F(PropSetWizTest, TheCodePageShowsCopiesAndSavesTheStatements)
{
    RunWizard([&](frmPropSetWiz& wizard) {
        wizard.tsPages.SetSelectedItem(3);
        wchar_t temporary[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temporary);
        // GetTempPathW ends its answer with a backslash, so the name follows directly. Without
        // connections the file holds just the final line end.
        EXPECT_EQ(ReadFile(std::wstring(temporary) + L"tmpSrc.txt"), "\r\n");

        wizard.tsPages.SetSelectedItem(1);
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        Connect(wizard, L"txtName", L"Text", L"lblB", L"Caption");
        // The page has to be left and chosen again, since choosing it is what writes the new code.
        // Both statements end in "\r\n" and one more follows, the same one that stood alone in the
        // empty file.
        wizard.tsPages.SetSelectedItem(3);
        const std::string code = kLabelToLabel + "\r\n" + kTextToLabel + "\r\n";
        EXPECT_EQ(ReadFile(std::wstring(temporary) + L"tmpSrc.txt"), code + "\r\n");
        ASSERT_NE(wizard.Preview(), nullptr);
        velkast::com::DispatchDriver preview(wizard.Preview());
        velkast::com::Variant line;
        // The preview is asked by name through automation, and its lines are counted from 1.
        ASSERT_EQ(preview.Get(L"Line", line, {velkast::com::Variant(1L)}), S_OK);
        EXPECT_EQ(AnsiFromWide(V_BSTR(&line.Get())), kLabelToLabel);

        wizard.cmdClipboard_Click();
        EXPECT_NE(ClipboardText().find(kTextToLabel), std::string::npos) << ClipboardText();

        {
            DialogResponder save(File(L"code.txt"));
            wizard.cmdSaveCode_Click();
            EXPECT_EQ(save.FileDialogTitles(), std::vector<std::wstring>{L"Save code"});
        }
        EXPECT_NE(ReadFile(File(L"code.txt")).find(kLabelToLabel), std::string::npos);
        EXPECT_EQ(messages_->shown, std::vector<std::string>{"Text saved!"});
    });
}

TEST_F(PropSetWizTest, ConnectionFilesSaveAndLoadForTheirFormOnly)
{
    RunWizard([&](frmPropSetWiz& wizard) {
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        Connect(wizard, L"rect1", L"FillColor", L"hsbLevel", L"Value");
        {
            // The name is given without an extension; the file checked below is links.cdt, so
            // ".cdt" is added on the way.
            DialogResponder save(File(L"links"));
            wizard.cmdSave_Click();
            EXPECT_EQ(save.FileDialogTitles(), std::vector<std::wstring>{L"Save connection data"});
        }
        EXPECT_FALSE(wizard.Changed());
        EXPECT_EQ(frmPropSetWiz::ConnectionFilePath(), AnsiFromWide(File(L"links.cdt")));
        // The first line names the form. A connection is seven fields parted by tabs: name,
        // property and class of the source, the same for the destination, then the function. An
        // empty function still leaves its tab before the line end.
        EXPECT_EQ(ReadFile(File(L"links.cdt")),
                  "frmTest\r\nlblA\tCaption\tControl!Label\tlblB\tCaption\tControl!Label\t\r\n"
                  "rect1\tFillColor\tShape!Rect\thsbLevel\tValue\tControl!HScroll\t\r\n");

        // A file of another form changes nothing.
        std::ofstream(AnsiFromWide(File(L"other.cdt")), std::ios::binary)
            << "frmOther\r\nlblA\tCaption\tControl!Label\tlblB\tCaption\tControl!Label\t\r\n";
        {
            DialogResponder load(File(L"other.cdt"));
            wizard.cmdLoad_Click();
        }
        EXPECT_EQ(messages_->shown,
                  std::vector<std::string>{"This CDT file was not generated for this form; can not proceed!"});
        EXPECT_EQ(Rows(wizard).size(), 2u);

        // Its own file, with a duplicate, a malformed line and an illegal name.
        std::ofstream(AnsiFromWide(File(L"mine.cdt")), std::ios::binary)
            << "frmTest\r\nlblA\tCaption\tControl!Label\tlblB\tCaption\tControl!Label\t\r\n"
               "lblA\tCaption\tControl!Label\tlblB\tCaption\tControl!Label\t  =  \r\n"
               "lblA\tCaption\tControl!Label\tlblB\tCaption\tControl!Label\r\n"
               "lbl&A\tCaption\tControl!Label\tlblB\tCaption\tControl!Label\t\r\n";
        {
            DialogResponder load(File(L"mine.cdt"));
            wizard.cmdLoad_Click();
            EXPECT_EQ(load.FileDialogTitles(), std::vector<std::wstring>{L"Load connection data"});
        }
        // Loading replaces the rows: the one from rect1 is gone. The duplicate is kept, unlike in
        // Connect, and its function "  =  " shows as a plain "=". The third line lacks its last
        // tab and so has six fields, and the fourth has "&" in a name; both are left out.
        EXPECT_EQ(Rows(wizard), (std::vector<std::wstring>{L"lblA::Caption | lblB::Caption | =",
                                                          L"lblA::Caption | lblB::Caption | ="}));
        EXPECT_FALSE(wizard.Changed());
    });
}

TEST_F(PropSetWizTest, ResizingKeepsTheButtonsDownAndFillsThePages)
{
    RunWizard([&](frmPropSetWiz& wizard) {
        // Move sets the outer size. The expected places are worked out from ScaleWidth and
        // ScaleHeight, read afterwards, because the frame and title take their share of it.
        wizard.Move(wizard.Left(), wizard.Top(), 7200, 7500);
        const double margin = wizard.tsPages.Left();
        EXPECT_NEAR(wizard.cmdSave.Top(), wizard.ScaleHeight() - 480, 15);
        EXPECT_NEAR(wizard.cmdLoad.Top(), wizard.cmdSave.Top(), 1);
        EXPECT_NEAR(wizard.cmdClose.Left() + wizard.cmdClose.Width(), wizard.ScaleWidth() - margin, 15);
        EXPECT_NEAR(wizard.tsPages.Top() + wizard.tsPages.Height(), wizard.cmdSave.Top() - 180, 15);
        EXPECT_NEAR(wizard.tsPages.Width(), wizard.ScaleWidth() - 2 * margin, 15);
        // The first page in two halves.
        const double half = wizard.picPage[0].ScaleWidth() / 2;
        EXPECT_NEAR(wizard.source.cmbControl.Width(), half - 120, 15);
        EXPECT_NEAR(wizard.dest.cmbProperty.Left(), half + 60, 15);
        EXPECT_NEAR(wizard.cmdConnect.Width(), half - 120, 15);
        EXPECT_NEAR(wizard.cmdRefresh.Left(), wizard.cmdConnect.Left(), 1);
        EXPECT_NEAR(wizard.dest.tool.Left() + wizard.dest.tool.Width() / 2, half * 1.5, 15);
        // The list and the check box of the second page.
        wizard.tsPages.SetSelectedItem(2);
        const double pageHeight = wizard.picPage[1].ScaleHeight();
        // The list is stretched down to 60 above the check box, so its lower edge lies 435 above
        // the bottom of the page.
        EXPECT_NEAR(wizard.chkHighlight.Top(), pageHeight - 375, 15);
        EXPECT_NEAR(wizard.lvConnections.Top() + wizard.lvConnections.Height(), wizard.chkHighlight.Top() - 60, 15);
        EXPECT_NEAR(wizard.lvConnections.Width(), wizard.picPage[1].ScaleWidth() - 2 * wizard.lvConnections.Left(),
                    15);
    });
}

TEST_F(PropSetWizTest, CloseAsksToSaveAndKeepsThePosition)
{
    const std::string ini = AnsiFromWide(File(L"PropWiz.ini"));
    // Written before the wizard opens, as the position is read then. The path is a full one; for a
    // bare name Windows would look in its own folder.
    WritePrivateProfileStringA("Position", "Width", "6000", ini.c_str());
    WritePrivateProfileStringA("Position", "Height", "6300", ini.c_str());
    WritePrivateProfileStringA("Position", "Left", "300", ini.c_str());
    WritePrivateProfileStringA("Position", "Top", "450", ini.c_str());
    RunWizard([&](frmPropSetWiz& wizard) {
        EXPECT_EQ(wizard.Width(), 6000);
        EXPECT_EQ(wizard.Height(), 6300);
        EXPECT_EQ(wizard.Left(), 300);
        EXPECT_EQ(wizard.Top(), 450);
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        // Every value differs from the one in the file, so the numbers read back below can only
        // come from Close. Answering No to saving the connections still closes the wizard and
        // keeps the position.
        wizard.Move(600, 750, 5100, 5850);
        DialogResponder no(L"", IDNO);
        wizard.cmdClose_Click();
        ASSERT_EQ(no.Boxes().size(), 1u);
        EXPECT_EQ(no.Boxes()[0].text, L"Do you want to save changes?");
        EXPECT_EQ(no.Boxes()[0].title, L"VelkCBuilder");
    });
    EXPECT_EQ(GetPrivateProfileIntA("Position", "Width", 0, ini.c_str()), 5100u);
    EXPECT_EQ(GetPrivateProfileIntA("Position", "Height", 0, ini.c_str()), 5850u);
    EXPECT_EQ(GetPrivateProfileIntA("Position", "Left", 0, ini.c_str()), 600u);
    EXPECT_EQ(GetPrivateProfileIntA("Position", "Top", 0, ini.c_str()), 750u);

    // The close box asks nothing and keeps no position.
    DeleteFileA(ini.c_str());
    RunWizard([&](frmPropSetWiz& wizard) { Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption"); });
    EXPECT_EQ(GetFileAttributesA(ini.c_str()), INVALID_FILE_ATTRIBUTES);

    // Without a position file the dialog takes its own size, centred; Close
    // without changes asks nothing and writes the top in lower case.
    RunWizard([&](frmPropSetWiz& wizard) {
        EXPECT_EQ(wizard.Width(), 4770);
        EXPECT_EQ(wizard.Height(), 5670);
        EXPECT_NEAR(wizard.Left(), (velkast::forms::Screen::Width() - 4770) / 2, 15);
        // No responder is set up here, because without changes no question is expected.
        wizard.cmdClose_Click();
    });
    // The raw file is searched because the profile functions ignore the case of a key: reading
    // "Top" would succeed for either spelling.
    EXPECT_NE(ReadFile(File(L"PropWiz.ini")).find("top="), std::string::npos) << ReadFile(File(L"PropWiz.ini"));
}

} // namespace
} // namespace cbuilder::codegen::testing
