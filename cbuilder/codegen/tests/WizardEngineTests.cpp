// The wizard engine on a real form under Wine, with MSXML: fixture
// descriptions copied into a folder whose name holds a blank, "#" and "%",
// each kind of input shown, initialised, checked and recorded, the rows laid
// out, the output document read back through a style sheet, and the FILE
// records with their loops, copies and failures.
#include "wzControl.h"

#include "ComApartment.h"
#include "DialogResponder.h"
#include "Form.h"
#include "MemoryPropertyBag.h"
#include "PumpUntil.h"
#include "RuntimeError.h"
#include "Screen.h"
#include "TextControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

using cbuilder::codegen::wzControl;
using velkast::testing::DialogResponder;
using velkast::testing::PumpUntil;
namespace fs = std::filesystem;

namespace {

// Gives the engine a real parent window, which the tests need for focus, for painting order and
// for measured positions.
class frmWizardHost : public velkast::forms::Form {
public:
    frmWizardHost() : Form(L"frmWizardHost", {L"Wizard host", 600, 600, 8700, 6000}) {}

    wzControl wz;
    velkast::forms::TextBox txtOther;

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override
    {
        return {{&wz, L"wz", L"", 0, 0, 8400, 5000}, {&txtOther, L"txtOther", L"", 120, 5100, 2000, 315}};
    }
};

std::wstring TempFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

// Binary mode keeps CR and LF as they are on disk, so the tests can compare line ends exactly. A
// file that cannot be opened reads as an empty string, which then differs from the expected
// content.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A small bitmap for the step and item pictures.
void WriteBitmap(const fs::path& path)
{
    // Two pixels of three bytes make 6 bytes a row, padded to 8, so the two rows need the 16 bytes
    // of the array below.
    BITMAPINFOHEADER info{sizeof info, 2, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const unsigned char pixels[16] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    // The size is the sum of both headers and the pixels; the last field is the offset of the
    // pixels, which holds only while the three writes below keep their order.
    BITMAPFILEHEADER header{0x4D42, sizeof(BITMAPFILEHEADER) + sizeof info + sizeof pixels, 0, 0,
                            sizeof(BITMAPFILEHEADER) + sizeof info};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    file.write(reinterpret_cast<const char*>(pixels), sizeof pixels);
}

// Place of a control within the engine, in twips.
struct TwipsPlace {
    double left, top, width;
};

// The window rectangle is in screen pixels. It is mapped as two points into the engine's client
// area and then turned into twips, so results are whole pixels and may differ slightly from a
// computed twips value.
TwipsPlace PlaceOf(const velkast::forms::Control& control, const wzControl& wz)
{
    RECT rect{};
    GetWindowRect(control.hWnd(), &rect);
    MapWindowPoints(nullptr, wz.hWnd(), reinterpret_cast<POINT*>(&rect), 2);
    return {velkast::forms::Screen::TwipsX(rect.left), velkast::forms::Screen::TwipsY(rect.top),
            velkast::forms::Screen::TwipsX(rect.right - rect.left)};
}

class WizardEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::path(TempFolder()) / L"wz a#b%20c";
        // The folder name is fixed, so whatever an interrupted run left must go first: copy_file
        // fails when its target exists, and old output would appear in the listings of the output
        // folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(fs::path(WIZARD_TEST_DATA)))
            fs::copy_file(entry.path(), folder / entry.path().filename());
        WriteBitmap(folder / L"step.bmp");
        std::string bytes;
        // All 256 byte values, followed by mixed line ends, give 260 bytes. A copy that works in
        // text mode or stops at a zero byte would change them.
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
        std::ofstream(folder / L"bytes.dat", std::ios::binary) << bytes << "\r\n\n\r";
        out = folder / L"out";
        fs::create_directories(out);

        // The three handlers only append to the fixture's lists, so a test can check both the
        // number and the order of events. They are set before the form is shown, so no event is
        // missed.
        form.wz.NewStep = [this](long step, long total) { steps.emplace_back(step, total); };
        form.wz.FileSaved = [this](const std::wstring& file) { saved.push_back(file); };
        form.wz.DataGenerated = [this](const std::wstring& data, const std::wstring& source) {
            generated.emplace_back(data, source);
        };
        form.Show();
        // Several tests compare GetFocus with a control, and that works only while this thread's
        // window is active. Activation may need messages to be handled, hence the pumping before
        // any test begins.
        SetForegroundWindow(form.hWnd());
        SetActiveWindow(form.hWnd());
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.hWnd(); })) << "the host form is active";
    }

    void TearDown() override
    {
        // The form is unloaded while the lists its handlers write to still exist, and before its
        // files are deleted. The error_code overload keeps a file that is still in use from
        // throwing out of the teardown.
        form.Unload();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::wstring Description(const wchar_t* name) const { return (folder / name).wstring(); }

    // steps.xml loaded with the project variables and shown from step 1.
    void StartSteps()
    {
        // The order matters: the defaults in the description refer to PROJ_NAME, so the variable
        // must exist before InitDefaultValues expands them. The empty first argument puts the
        // variable directly under the root.
        form.wz.AddVariable(L"", L"PROJ_NAME", L"Demo");
        form.wz.SetXMLDefintion(Description(L"steps.xml"));
        form.wz.InitDefaultValues();
    }

    // The text of the first VALUE of the input of this name.
    std::wstring RecordedValue(const std::wstring& name)
    {
        // The name is compared here and not placed in the query, so it needs no quoting. An input
        // that does not exist gives a marker text, which a test can tell from an input whose value
        // is empty.
        for (const auto& input : form.wz.DefinitionDocument().Select(L"/WIZARD_DATA/USER_INPUT/INPUT"))
            if (input.ChildText(L"NAME") == name)
                return input.SelectSingle(L"VALUE").Text();
        return L"(no input)";
    }

    // Members are built in this order and destroyed in reverse, so the apartment exists before the
    // form and its documents and outlives them.
    velkast::testing::ComApartment apartment;
    frmWizardHost form;
    fs::path folder;
    fs::path out;
    std::vector<std::pair<long, long>> steps;
    std::vector<std::wstring> saved;
    std::vector<std::pair<std::wstring, std::wstring>> generated;
};

} // namespace

TEST_F(WizardEngineTest, StepOneShowsEveryTextKindWithItsDefaultsAndExplanation)
{
    StartSteps();
    wzControl& wz = form.wz;
    EXPECT_EQ(wz.Step(), 1);
    // Showing the first step raises NewStep exactly once, with step 1 and a total of 2.
    ASSERT_EQ(steps, (std::vector<std::pair<long, long>>{{1, 2}}));
    EXPECT_EQ(wz.lblStepTitle.Caption(), L"  Names");

    // Labels in document order; the nameless, titleless input is the fifth
    // on its step; the input of an unknown kind gets no row.
    std::vector<std::wstring> labels;
    // Index 0 is the template that the other labels are made from, so it is skipped.
    for (int index : wz.lbl.Indexes())
        if (index > 0)
            labels.push_back(wz.lbl[index].Caption());
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"Class name", L"Caption", L"Notes", L"Count", L"INPUT_4"}));
    ASSERT_EQ(wz.txt.Count(), 5u); // template and four boxes
    // Each control array counts for itself. Notes is a multi-line box and sits in tmt[1], so
    // Count, the fourth label, is txt[3], and the input without a name is txt[4].
    EXPECT_EQ(wz.txt[1].Text(), L"CDemoDlg");
    EXPECT_EQ(wz.txt[2].Text(), L"Hello");
    EXPECT_EQ(wz.tmt[1].Text(), L"one\r\ntwo");
    EXPECT_EQ(wz.txt[3].Text(), L"3");
    // Only the first placeholder of a default is replaced.
    EXPECT_EQ(wz.txt[4].Text(), L"Demo of {PROJ_NAME}");
    // The first control has the focus and its explanation is shown.
    EXPECT_EQ(wz.lblExplanation.Caption(), L"The class of the main window");
    EXPECT_EQ(GetFocus(), wz.txt[1].hWnd());
    // The control records where it is shown.
    EXPECT_EQ(RecordedValue(L"CLASS_NAME"), L"CDemoDlg");
}

// Measures real windows, while the same arithmetic is checked without windows in the layout test;
// a mistake in applying the computed places shows up only here.
TEST_F(WizardEngineTest, RowsAdvanceByTheirKindAndControlsFollowTheWidestLabel)
{
    StartSteps();
    wzControl& wz = form.wz;
    const double titleLeft = 1500 + 60;
    const TwipsPlace className = PlaceOf(wz.lbl[1], wz);
    const TwipsPlace caption = PlaceOf(wz.lbl[2], wz);
    const TwipsPlace notes = PlaceOf(wz.lbl[3], wz);
    const TwipsPlace count = PlaceOf(wz.lbl[4], wz);
    EXPECT_EQ(className.left, titleLeft);
    // The first three numbers add up to a border at 900, and the first row starts 180 below it, at
    // 1080.
    EXPECT_EQ(className.top, 360 + 375 + 165 + 180);
    // A single-line row is the box height of 315 and a gap of 60. A multi-line row, as for Notes
    // below, is 1035 and the same gap.
    EXPECT_EQ(caption.top - className.top, 375);
    EXPECT_EQ(count.top - notes.top, 1035 + 60);
    // Every label is as wide as the widest; every control starts 120 after it.
    for (int index : {1, 2, 3, 4, 5})
        EXPECT_EQ(PlaceOf(wz.lbl[index], wz).width, className.width);
    for (const velkast::forms::Control* control : {static_cast<velkast::forms::Control*>(&wz.txt[1]),
                                                   static_cast<velkast::forms::Control*>(&wz.tmt[1])})
        EXPECT_NEAR(PlaceOf(*control, wz).left, titleLeft + className.width + 120, 15);
}

TEST_F(WizardEngineTest, ChecksBlockLeavingAStepWithTheirMessages)
{
    // Each case spoils one box of a step that is otherwise valid, so the single message expected
    // can only come from that box.
    StartSteps();
    wzControl& wz = form.wz;
    struct Case {
        int box;
        const wchar_t* text;
        const wchar_t* message;
    } cases[] = {
        {1, L"", L"You must enter valid name for variable CLASS_NAME"},
        {1, L"a&b", L"You must enter valid C++ name for variable CLASS_NAME"},
        {1, L"class", L"You must enter valid C++ name for variable CLASS_NAME"},
        {3, L"12x", L"You must enter valid number for variable COUNT"},
        {3, L"", L"You must enter valid number for variable COUNT"},
        {2, L"", L"You must enter valid name for variable CAPTION"},
    };
    for (const Case& c : cases) {
        // The old text is put back at the end of each round; otherwise the next case would meet
        // two invalid boxes and might report the wrong one.
        const std::wstring before = wz.txt[c.box].Text();
        wz.txt[c.box].SetText(c.text);
        // The responder must be in place before the call that raises the message, because a
        // message box is modal and would hold up the test.
        DialogResponder responder(L"");
        EXPECT_FALSE(wz.GotoNextStep()) << c.message;
        // This is an ASSERT because the next lines index the first box, which must exist.
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].title, L"Wizard");
        EXPECT_EQ(responder.Boxes()[0].text, c.message);
        EXPECT_EQ(wz.Step(), 1);
        // A failed check also moves the focus to the box at fault, so the user can correct it at
        // once.
        EXPECT_EQ(GetFocus(), wz.txt[c.box].hWnd());
        wz.txt[c.box].SetText(before);
    }
    // A number with a sign, a fraction and an exponent is accepted, and it is recorded as typed
    // and not in a rewritten form.
    wz.txt[3].SetText(L"-1.5e3");
    EXPECT_TRUE(wz.GotoNextStep());
    EXPECT_EQ(RecordedValue(L"COUNT"), L"-1.5e3");
    EXPECT_EQ(RecordedValue(L"NOTES"), L"one\r\ntwo");
}

TEST_F(WizardEngineTest, ChoicesStepListsRadiosAndTheDropDownThatNamesNoItem)
{
    StartSteps();
    wzControl& wz = form.wz;
    ASSERT_TRUE(wz.GotoNextStep());
    EXPECT_EQ(steps.back(), std::make_pair(2L, 2L));
    // The arrays belong to the step on show: index 1 is again the first control of its kind,
    // though it now stands for an input of step 2.
    ASSERT_TRUE(wz.cmb.Contains(1));
    EXPECT_EQ(wz.cmb[1].ListCount(), 3);
    // A default that matches no item leaves the list without a selection. That is what makes the
    // required choice fail further down until an item is picked.
    EXPECT_EQ(wz.cmb[1].ListIndex(), -1) << "VALUE names no item";
    EXPECT_EQ(wz.lsel[1].ListCount(), 3);
    EXPECT_EQ(wz.cb[1].Value(), velkast::forms::vbChecked);
    EXPECT_TRUE(wz.rb[1].Value());
    EXPECT_FALSE(wz.rb[2].Value());
    EXPECT_EQ(wz.selFile[1].Text(), L"c:\\x.ico");
    EXPECT_EQ(wz.selFile[1].Filter(), L"Icons (*.ico)|*.ico");

    // Two option buttons of a step form one group.
    SendMessageW(wz.rb[2].hWnd(), BM_CLICK, 0, 0);
    EXPECT_TRUE(wz.rb[2].Value());
    EXPECT_FALSE(wz.rb[1].Value());

    {
        DialogResponder responder(L"");
        // Going back is checked just like going forward, so the missing selection blocks it. The
        // block ends the responder's life before the later calls, which should raise no message.
        EXPECT_FALSE(wz.GotoPrevStep());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"You must select a value for variable COLOR");
    }
    // The item with quotes in its text is found by its place, and its
    // explanation shown.
    wz.cmb[1].SetListIndex(2);
    EXPECT_EQ(wz.lblExplanation.Caption(), L"Cold");
    wz.cmb[1].SetListIndex(0);
    EXPECT_EQ(wz.lblExplanation.Caption(), L"Warm");
    ASSERT_TRUE(wz.GotoPrevStep());
    // The values are recorded when the step is left, in a form per kind: the text for the
    // drop-down, "True" or "False" for option buttons and "1" for the check box.
    EXPECT_EQ(RecordedValue(L"COLOR"), L"Red");
    EXPECT_EQ(RecordedValue(L"R1"), L"False");
    EXPECT_EQ(RecordedValue(L"R2"), L"True");
    EXPECT_EQ(RecordedValue(L"USE_X"), L"1");
    EXPECT_EQ(wz.GetVariableValue(L"COLOR"), L"Red");
    EXPECT_EQ(wz.GetVariableValue(L"NO_SUCH_INPUT"), L"");
    // A name with both kinds of quotes must give an empty value like any unknown name and not
    // break the lookup.
    EXPECT_EQ(wz.GetVariableValue(L"it's \"quoted\""), L"");
}

TEST_F(WizardEngineTest, TheFocusedInputShowsItsExplanationAndTextBoxesSelectTheirText)
{
    StartSteps();
    wzControl& wz = form.wz;
    wz.txt[2].SetFocus();
    // The second input has no explanation, so taking the focus must clear the one shown for the
    // first and not leave it standing.
    EXPECT_EQ(wz.lblExplanation.Caption(), L"");
    EXPECT_EQ(wz.txt[2].SelStart(), 0);
    // The whole text is selected: "Hello" has five characters.
    EXPECT_EQ(wz.txt[2].SelLength(), 5);
    wz.txt[1].SetFocus();
    EXPECT_EQ(wz.lblExplanation.Caption(), L"The class of the main window");
}

TEST_F(WizardEngineTest, StepsPastTheCountAreShownButNeverChecked)
{
    StartSteps();
    wzControl& wz = form.wz;
    // Step 1 holds valid defaults, so leaving it passes. Step 3 has a record in the description
    // although the count is 2, and that record is enough for it to be shown.
    ASSERT_TRUE(wz.GotoStep(3));
    EXPECT_EQ(wz.lblStepTitle.Caption(), L"  Past the count");
    // Lists named by no text, by an empty one or by an element show no
    // items; a filter continues the item query.
    EXPECT_EQ(wz.cmb[1].ListCount(), 0);
    EXPECT_EQ(wz.cmb[2].ListCount(), 0);
    EXPECT_EQ(wz.lsel[1].ListCount(), 0);
    ASSERT_EQ(wz.lsel[2].ListCount(), 1);
    EXPECT_EQ(wz.lsel[2].List(0), L"Green");
    // The empty required text blocks nothing: step 3 lies above the count.
    EXPECT_TRUE(wz.GotoStep(1));
    // A step without a record cannot be shown; the step on show stays.
    EXPECT_FALSE(wz.GotoStep(7));
    // The refused jump keeps the step number at 1, but the explanation is empty afterwards.
    EXPECT_EQ(wz.Step(), 1);
    EXPECT_EQ(wz.lblExplanation.Caption(), L"");
}

// A sheet that only raises an event delivers its text through DataGenerated, so the test reads the
// whole output document without a file.
TEST_F(WizardEngineTest, FinishHandsTheOutputDocumentToAnEventOnlySheet)
{
    StartSteps();
    wzControl& wz = form.wz;
    ASSERT_TRUE(wz.GotoNextStep());
    wz.cmb[1].SetListIndex(1);
    // Checked twice: only the selections of the last visit stay.
    wz.lsel[1].SetChecked(0, true);
    // Leaving the step records item 0 as checked; after the return it is cleared and items 1 and 2
    // are checked. The record must be replaced and not added to, so the expected text ends with
    // two pairs and not three.
    ASSERT_TRUE(wz.GotoPrevStep());
    ASSERT_TRUE(wz.GotoNextStep());
    wz.lsel[1].SetChecked(0, false);
    wz.lsel[1].SetChecked(1, true);
    wz.lsel[1].SetChecked(2, true);
    // SYSTEM is added first so that COMPILER has a parent to go under. A parent path that does not
    // exist is no error: ORPHAN lands under the root and appears among the top-level entries.
    wz.AddVariable(L"", L"SYSTEM", L"");
    wz.AddVariable(L"SYSTEM", L"COMPILER", L"MINGW");
    wz.AddVariable(L"NO/SUCH", L"ORPHAN", L"under the root");
    ASSERT_TRUE(wz.Finish());

    ASSERT_EQ(generated.size(), 1u);
    EXPECT_EQ(generated[0].second, L"listing.xsl");
    // The variables come first and then the inputs in the order of the description. COMPILER has
    // no entry of its own because it lies below SYSTEM, and VAR_4 is the made-up name of the
    // nameless input.
    EXPECT_EQ(generated[0].first,
              L"PROJ_NAME=Demo;COLORS=;SYSTEM=;ORPHAN=under the root;"
              L"CLASS_NAME=CDemoDlg;CAPTION=Hello;NOTES=one\r\ntwo;COUNT=3;VAR_4=Demo of {PROJ_NAME};SLIDER=;"
              L"COLOR=Green;PICKED=;USE_X=1;R1=True;R2=False;ICON=c:\\x.ico;REQUIRED=;NO_LIST=;EMPTY_LIST=;ELEMENT_LIST=;FILTERED=;"
              L"UNSHOWN=default of Demo;INDEX=1;"
              L"[Green|Green][Blue 'quoted' \"twice\"|Blue 'quoted' \"twice\"]");
    EXPECT_TRUE(saved.empty());
}

TEST_F(WizardEngineTest, FileRecordsLoopCopyAndReportEachFailureWhileTheNextRecordsRun)
{
    wzControl& wz = form.wz;
    // The trailing backslash belongs to the value because the targets join OUT directly to a file
    // name, as in {OUT}{LOOP}.cpp.
    wz.AddVariable(L"", L"OUT", out.wstring() + L"\\");
    wz.SetXMLDefintion(Description(L"files.xml"));
    wz.InitDefaultValues();
    // Four records fail in this run. The Ignore answer lets the run go on past the failed copy,
    // and Finish still returns true.
    DialogResponder responder(L"", IDIGNORE);
    ASSERT_TRUE(wz.Finish());

    const std::wstring o = out.wstring() + L"\\";
    // FileSaved is raised once for each file that was written, in the order of the records. The
    // first loop runs from 1 to 3 and the second from 3 to 4, so both bounds are included.
    EXPECT_EQ(saved, (std::vector<std::wstring>{o + L"1.cpp", o + L"2.cpp", o + L"3.cpp", o + L"again3.cpp",
                                                o + L"again4.cpp", o + L"kept.cpp", o + L"bytes.dat"}));
    EXPECT_EQ(ReadBytes(out / L"2.cpp"), "// file 2 <\r\n");
    EXPECT_EQ(ReadBytes(out / L"again4.cpp"), "// file 4 <\r\n");
    EXPECT_EQ(ReadBytes(out / L"bytes.dat"), ReadBytes(folder / L"bytes.dat"));
    // These two targets must not exist: a record that only raises an event writes nothing.
    EXPECT_FALSE(fs::exists(out / L"event.cpp"));
    EXPECT_FALSE(fs::exists(out / L"other.cpp"));
    ASSERT_EQ(generated.size(), 1u);
    EXPECT_EQ(generated[0], std::make_pair(std::wstring(L"// file 1 <\r\n"), std::wstring(L"index.xsl")));
    // No temporary file is left beside a target.
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_EQ(entry.path().wstring().find(L".~"), std::wstring::npos) << entry.path();

    const auto boxes = responder.Boxes();
    // One box for each failed record and none for the others; the indexes below follow the order
    // in which the records run.
    ASSERT_EQ(boxes.size(), 4u);
    // A search backwards from position 0 finds the text only at the very start, so this compares
    // the prefix and leaves the system's own wording after the line break open.
    EXPECT_EQ(boxes[0].text.rfind(L"Can't write file " + o + L"missing\\x.cpp\r\n", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[1].title, L"Wizard");
    EXPECT_EQ(boxes[1].text.rfind(L"Error while loading " + Description(L"broken.xsl") + L"\r\n", 0), 0u)
        << boxes[1].text;
    EXPECT_NE(boxes[1].text.find(L"\r\non line "), std::wstring::npos);
    EXPECT_EQ(boxes[2].title, L"Wizard");
    // The message quotes the target as it stands in the description, with its placeholders and not
    // half expanded.
    EXPECT_EQ(boxes[2].text, L"Placeholder loop in {OUT}{LOOP}.cpp");
    // A copy that fails goes to the shared error handler.
    EXPECT_NE(boxes[3].text.find(L"absent.dat"), std::wstring::npos) << boxes[3].text;
}

TEST_F(WizardEngineTest, AnXslTargetIsReplacedWholeAndOneThatCannotBeReplacedIsLeftAlone)
{
    wzControl& wz = form.wz;
    // The old text is longer than the 13 bytes that replace it, so writing over it without cutting
    // the file would leave a tail.
    std::ofstream(out / L"1.cpp") << "old content that is longer than the new";
    // A folder in the target's place: the text is written beside it, then
    // cannot take its place.
    fs::create_directories(out / L"kept.cpp" / L"inside");
    wz.AddVariable(L"", L"OUT", out.wstring() + L"\\");
    wz.SetXMLDefintion(Description(L"files.xml"));
    wz.InitDefaultValues();
    DialogResponder responder(L"", IDIGNORE);
    ASSERT_TRUE(wz.Finish());
    EXPECT_EQ(ReadBytes(out / L"1.cpp"), "// file 1 <\r\n");
    EXPECT_TRUE(fs::is_directory(out / L"kept.cpp" / L"inside"));
    // A target that was refused must not be reported as saved.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), out.wstring() + L"\\kept.cpp"), 0);
    bool refused = false;
    // The same description raises other boxes too, so the test looks for this message at any place
    // in the list.
    for (const auto& box : responder.Boxes())
        refused = refused || box.text.rfind(L"Can't write file " + out.wstring() + L"\\kept.cpp\r\n", 0) == 0;
    EXPECT_TRUE(refused);
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_EQ(entry.path().wstring().find(L".~"), std::wstring::npos) << entry.path();
}

TEST_F(WizardEngineTest, ABrokenDescriptionShowsTheParserAndFailsTheAssignment)
{
    DialogResponder responder(L"");
    // Zero stands for no exception. The load must do both: show the parser's message in one box
    // and then throw an error with a number of its own.
    long number = 0;
    try {
        form.wz.SetXMLDefintion(Description(L"broken.xml"));
    } catch (const velkast::errors::RuntimeError& error) {
        number = error.Number();
    }
    EXPECT_NE(number, 0);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, L"Error parsing XML");
    EXPECT_NE(responder.Boxes()[0].text.find(L" on line "), std::wstring::npos) << responder.Boxes()[0].text;
}

TEST_F(WizardEngineTest, FinishWithoutAnyVariableFailsThroughTheErrorHandler)
{
    std::ofstream(folder / L"novars.xml") << "<WIZARD_DATA><USER_INPUT><STEPS COUNT=\"1\"><STEP ID=\"1\"/></STEPS>"
                                             "</USER_INPUT><FILES><FILE><TYPE>XSL</TYPE><SOURCE>index.xsl</SOURCE>"
                                             "<TARGET>x.cpp</TARGET></FILE></FILES></WIZARD_DATA>";
    form.wz.SetXMLDefintion(Description(L"novars.xml"));
    form.wz.InitDefaultValues();
    // No variable was added, so the run fails in the general error handler. The Abort answer ends
    // it there: Finish returns false, after a single box.
    DialogResponder responder(L"", IDABORT);
    EXPECT_FALSE(form.wz.Finish());
    EXPECT_EQ(responder.Boxes().size(), 1u);
    EXPECT_TRUE(saved.empty());
}

TEST_F(WizardEngineTest, ClearForgetsTheDescriptionAndTheVariables)
{
    StartSteps();
    form.wz.Clear();
    // Step 0 means that no step is on show. With the description gone, even step 1 cannot be shown
    // again.
    EXPECT_EQ(form.wz.Step(), 0);
    EXPECT_FALSE(form.wz.DefinitionDocument().Root());
    EXPECT_FALSE(form.wz.VariablesDocument().Root());
    EXPECT_FALSE(form.wz.GotoStep(1));
}

TEST_F(WizardEngineTest, StoredPropertiesKeepOnlyWhatDiffersFromTheirDefaults)
{
    auto bag = velkast::activex::MemoryPropertyBag::Create();
    ASSERT_EQ(form.wz.WriteProperties(*bag.Get()), S_OK);
    // The first write happens with untouched defaults, and a value equal to its default is left
    // out of the bag.
    EXPECT_EQ(bag->Values().count(L"PictureWidth"), 0u);
    form.wz.SetPictureWidth(900);
    form.wz.SetTitleTop(240);
    form.wz.SetTitleForeColor(0xFFFF);
    ASSERT_EQ(form.wz.WriteProperties(*bag.Get()), S_OK);
    // A second form starts from the defaults, so the values checked below can only have come from
    // the bag.
    frmWizardHost other;
    other.Show();
    ASSERT_EQ(other.wz.ReadProperties(*bag.Get()), S_OK);
    EXPECT_EQ(other.wz.PictureWidth(), 900);
    EXPECT_EQ(other.wz.TitleTop(), 240);
    EXPECT_EQ(other.wz.TitleForeColor(), 0xFFFFu);
    // The background colour was never changed and so never stored; reading must fall back to its
    // default.
    EXPECT_EQ(other.wz.BackColor(), 0x8000000Fu);
    // The fixture's teardown unloads only its own form, so this one is unloaded here.
    other.Unload();
}
