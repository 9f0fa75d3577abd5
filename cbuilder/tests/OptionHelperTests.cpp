// The option helper's model over small option-definition files: reading
// each type of option from a line, writing it back after a panel change,
// the busy flag and Dirty, and the reading of the definitions themselves.
#include "OptionHelperModel.h"
#include "OptionLineReader.h"
#include "OptionPanelLayout.h"

#include "NativeLibrary.h"
#include "RecordingOptionView.h"

namespace cbuilder::testing {
namespace {

// Drives OptionHelperModel with tiny definition files and checks the command line, the option
// values and what the panel controls were shown. Load writes the definitions into the test's
// folder and initialises the model from them, and LoadOne wraps the keys of a single option for
// it. Two tables run through the parameterised tests, one for reading an option out of a line and
// one for writing a changed value back; single tests cover busy handling, Dirty, categories and
// damaged or absent definitions. GetNextWord and LayoutOptionPanel are called directly, without a
// model.
class OptionHelperTest : public NativeLibraryTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because it creates the folder and the os_ that Load
        // uses.
        NativeLibraryTest::SetUp();
        view_.Attach(model_);
    }
    // A definition file of one "Compiler" option in group "G", the body
    // being the option's keys.
    void LoadOne(const std::string& optionKeys, const std::string& line, const std::string& extraSections = "")
    {
        // The keys land directly behind Group, so they must end in a line break or the first extra
        // section would be glued to the last key.
        Load("[Compiler]\nNumberOfDefinedOptions=1\n[C1]\nGroup=G\n" + optionKeys + extraSections, line);
    }
    void Load(const std::string& definitions, const std::string& line, const std::string& addInput = "")
    {
        // Each call overwrites the same options.txt, so a test can load several definitions one
        // after the other.
        WriteFile(Path("options.txt"), definitions);
        model_.InitOptionHelper(*os_, Path("options.txt"), "Compiler", line, addInput);
    }

    // view_ must be declared before model_: members are built in this order, and the model is
    // constructed from the view.
    RecordingOptionView view_;
    OptionHelperModel model_{view_};
};

struct ReadCase {
    const char* name;
    const char* optionKeys;   // keys of section [C1] after Group
    const char* line;
    // Drop-down rows count from 0 here, although the choice sections count from 1: [C1-3] is row
    // 2.
    const char* value;        // text value, or the number for check boxes and drop-downs
    const char* lineLeft;     // the line once the option was cut out of it
};

// Row 0 is None, row 1 is Size and the default, row 2 is Speed, which answers to -O2 as well as
// -O3. The text is appended in every case, but matters only to those of type OptionList.
const char* const choices =
    "[C1-1]\nDisplay=None\nSwitch=-O0\n[C1-2]\nDisplay=Size\nSwitch=-Os\nDefault=1\n"
    "[C1-3]\nDisplay=Speed\nSwitch=-O2\nAlternativeSwitch2=-O3\n";

// Some results are easy to misread. In ListOfAllOccurrences the values are grouped by switch, not
// by position: both -I values come before the -isystem one, giving "a,b,s". When switch and
// anti-switch are both present, both are cut and here the box reads 0. In BlankGivesEmptyWord only
// "/D" is cut and WIN32 stays behind as a loose word. WordsUntilSwitch splits at single blanks, so
// the doubled blank stays attached to "a.lib ". Type names are case-sensitive, which makes
// "checkbox" an unknown type.
const ReadCase readCases[] = {
    {"CheckboxLastInLine", "Type=Checkbox\nSwitch=-g\n", "-O2 -g", "1", "-O2"},
    {"CheckboxStartOfLongerSwitch", "Type=Checkbox\nSwitch=-g\n", "-ggdb -O2", "0", "-ggdb -O2"},
    {"CheckboxAlternativeSwitch", "Type=Checkbox\nSwitch=-g\nAlternativeSwitch2=-ggdb\n", "-ggdb -O2", "1", "-O2"},
    {"CheckboxSwitchAndAntiSwitch", "Type=Checkbox\nSwitch=/GX\nAntiSwitch=/GX-\n", "/GX /c /GX-", "0", "/c"},
    {"CheckboxWithoutCase", "Type=Checkbox\nSwitch=/NOLOGO\nCaseSensitive=0\n", "/nologo /c", "1", "/c"},
    {"CheckboxWithCase", "Type=Checkbox\nSwitch=/NOLOGO\n", "/nologo /c", "0", "/nologo /c"},
    {"QuotedValueRightAfterSwitch", "Type=ListOfSymbols\nSwitch=-D\nHasQuotes=1\n", "-D\"A=1\" -c", "A=1", "-c"},
    {"QuotedValueAfterBlank", "Type=ListOfSymbols\nSwitch=-D\nHasQuotes=1\n", "-D \"A=1\" -c", "A=1", "-c"},
    {"QuotedValueWithBlanks", "Type=StringSymbol\nSwitch=-o\nHasQuotes=1\n", "-o \"a b\\c.exe\" -s", "a b\\c.exe", "-s"},
    {"UnquotedValueTakesTheRest", "Type=StringSymbol\nSwitch=-o\nHasQuotes=1\n", "-o out.exe -s", "out.exe -s", ""},
    {"BlankGivesEmptyWord", "Type=ListOfSymbols\nSwitch=/D\n", "/c /D WIN32 /O2", "", "/c WIN32 /O2"},
    {"DigitStartsUnquotedValue", "Type=StringSymbol\nSwitch=-O\n", "-O2 -g", "2", "-g"},
    {"LetterAfterSwitchIsAnotherSwitch", "Type=StringSymbol\nSwitch=-O\n", "-Os -g", "", "-Os -g"},
    {"ListOfAllOccurrences", "Type=ListOfPaths\nSwitch=-I\nAlternativeSwitch2=-isystem\nHasQuotes=1\n",
     "-I\"a\" -c -isystem \"s\" -I\"b\"", "a,b,s", "-c"},
    {"StringSymbolFirstOnly", "Type=StringSymbol\nSwitch=-o\nHasQuotes=1\n", "-o\"a\" -o\"b\"", "a", "-o\"b\""},
    {"OptionListMatch", "Type=OptionList\nNumberOfOptions=3\n", "-g -O3", "2", "-g"},
    {"OptionListLastDefault", "Type=OptionList\nNumberOfOptions=3\n", "-g", "1", "-g"},
    {"OptionListNeedsBlankAfter", "Type=OptionList\nNumberOfOptions=3\n", "-O0x -O2", "2", "-O0x"},
    {"WordsUntilSwitch", "Type=WordsUntilSwitch\nSwitch=-/\n", "a.lib  b.lib -o x", "a.lib ,b.lib", "-o x"},
    {"WordsWithoutSwitchCharacters", "Type=WordsUntilSwitch\nSwitch=-/\n", "a.lib b.lib", "", "a.lib b.lib"},
    {"UnknownTypeLeavesTheLine", "Type=checkbox\nSwitch=-g\n", "-g", "", "-g"},
};

class OptionReadTest : public OptionHelperTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(OptionReadTest, ReadsAndCutsTheOption)
{
    const ReadCase& c = GetParam();
    LoadOne(c.optionKeys, c.line, choices);
    const OptionEntry& option = *model_.Option(1, 1);
    // Check boxes and drop-downs keep their value in valueNumber; the other types, an unknown one
    // included, are compared through valueText.
    const bool numeric = option.type == OptionTypeCheckbox || option.type == OptionTypeOptionList;
    EXPECT_EQ(numeric ? std::to_string(option.valueNumber) : option.valueText, c.value);
    EXPECT_EQ(view_.controls.at(0)->shows, 1) << "the panel shows the value read by InitOptionHelper";
    // Loading reads the value but leaves the line whole. This second pass cuts the option's words
    // out of ResultString, which shows exactly which part of the line was taken as belonging to
    // it.
    model_.AnalyseOneOption(1, 1, true, false);
    EXPECT_EQ(model_.ResultString, c.lineLeft);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, OptionReadTest, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionLineReaderTest, GetNextWordNeverReadsPastTheLine)
{
    // A start beyond the end gives an empty word and hands the start position back unchanged.
    EXPECT_EQ(GetNextWord("ab", 5, false).word, "");
    EXPECT_EQ(GetNextWord("ab", 5, false).endPosition, 5u);
    // An unclosed quote runs to the end of the line, so the end position is 4, the line's length.
    // For the empty pair of quotes below, it is 1, the index of the closing quote.
    EXPECT_EQ(GetNextWord("\"abc", 0, true).word, "abc");
    EXPECT_EQ(GetNextWord("\"abc", 0, true).endPosition, 4u);
    EXPECT_EQ(GetNextWord("\"\" x", 0, true).word, "");
    EXPECT_EQ(GetNextWord("\"\" x", 0, true).endPosition, 1u);
}

TEST_F(OptionHelperTest, ValuedScanStopsAfterAThousandOccurrences)
{
    std::string line;
    // These 1200 occurrences carry no quoted value, so they yield nothing but use up the scan's
    // limit. The quoted one comes after them and is never reached; with fewer than a thousand in
    // front, this test would prove nothing.
    for (int n = 0; n < 1200; ++n)
        line += "-Dx ";
    line += "-D\"last\"";
    LoadOne("Type=ListOfSymbols\nSwitch=-D\nHasQuotes=1\n", line);
    EXPECT_EQ(model_.Option(1, 1)->valueText, "");
}

struct WriteCase {
    const char* name;
    const char* optionKeys;
    const char* line;
    const char* newValue;   // text, or "0"/"1" for a check box, the row for a drop-down
    const char* lineAfter;
};

// A rewritten option is first removed and then appended at the end of the line, except for
// WordsUntilSwitch, whose words go to the front. List input is split at commas, trimmed, and empty
// parts are dropped: " A=1 , B ," gives two symbols, while "b c.lib" stays one word. Row 7 matches
// no choice, so the old -O0 is removed and nothing replaces it. An option without a switch leaves
// the line alone.
const WriteCase writeCases[] = {
    {"CheckBoxOn", "Type=Checkbox\nSwitch=-g\n", "-O2", "1", "-O2 -g"},
    {"CheckBoxOffWritesAntiSwitch", "Type=Checkbox\nSwitch=/GX\nAntiSwitch=/GX-\n", "/c /GX", "0", "/c /GX-"},
    {"CheckBoxRemovesSwitchAndAntiSwitch", "Type=Checkbox\nSwitch=/GX\nAntiSwitch=/GX-\n", "/GX /c /GX-", "1",
     "/c /GX"},
    {"CheckBoxOffWithoutAntiSwitch", "Type=Checkbox\nSwitch=-g\n", "-g -O2", "0", "-O2"},
    {"ComboBox", "Type=OptionList\nNumberOfOptions=3\n", "-O0 -g", "2", "-g -O2"},
    {"ComboBoxRowBeyondTheChoices", "Type=OptionList\nNumberOfOptions=3\n", "-O0 -g", "7", "-g"},
    {"SymbolsQuoted", "Type=ListOfSymbols\nSwitch=-D\nHasQuotes=1\n", "-c -D\"OLD\"", " A=1 , B ,", "-c -D\"A=1\" -D\"B\""},
    {"EmptyingSymbolsRemovesThemAll", "Type=ListOfSymbols\nSwitch=-D\nAlternativeSwitch2=/D\nHasQuotes=1\n",
     "-D\"A\" -c /D \"B\"", "", "-c"},
    {"RewriteKeepsWordAfterBlank", "Type=ListOfSymbols\nSwitch=/D\n", "/D WIN32 /c", "X", "WIN32 /c /DX"},
    {"StringSymbol", "Type=StringSymbol\nSwitch=-o\nHasQuotes=1\n", "-o\"a\" -s", "b c", "-s -o\"b c\""},
    {"WordsOpenTheLine", "Type=WordsUntilSwitch\nSwitch=-/\nHasQuotes=1\n", "old.lib -s", "a.lib, b c.lib",
     "\"a.lib\" \"b c.lib\" -s"},
    {"NoSwitchNoWrite", "Type=StringSymbol\n", "-s", "x", "-s"},
};

class OptionWriteTest : public OptionHelperTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(OptionWriteTest, RewritesTheOptionInTheLine)
{
    const WriteCase& c = GetParam();
    LoadOne(c.optionKeys, c.line, choices);
    const int type = model_.Option(1, 1)->type;
    // The option's type decides which handler its control would call. The tag "1" is the option's
    // number within the shown category.
    if (type == OptionTypeCheckbox)
        model_.Change_CheckBox("1", std::string(c.newValue) == "1");
    else if (type == OptionTypeOptionList)
        model_.Change_ComboBox("1", std::stoi(c.newValue));
    else
        model_.Change_TextValue("1", c.newValue);
    EXPECT_EQ(model_.ResultString, c.lineAfter);
    EXPECT_EQ(view_.lineBox, c.lineAfter);
    // Dirty must follow a real change of the line. NoSwitchNoWrite is the case that expects it to
    // stay false.
    EXPECT_EQ(model_.Dirty, std::string(c.line) != c.lineAfter);
    // A busy flag left set would make the model ignore the next change from the panel.
    EXPECT_FALSE(model_.Busy());
}

INSTANTIATE_TEST_SUITE_P(Changes, OptionWriteTest, ::testing::ValuesIn(writeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionHelperTest, AdditionalInputIsKeptOutsideTheLine)
{
    Load("[Compiler]\nNumberOfDefinedOptions=1\n[C1]\nGroup=G\nType=AdditionalInput\nSwitch=(source)\n", "-c ",
         "stdafx.cpp");
    // The value comes from the separate additional-input argument; the line "-c " does not contain
    // it.
    EXPECT_EQ(model_.Option(1, 1)->valueText, "stdafx.cpp");
    EXPECT_EQ(view_.controls.at(0)->shownText, "stdafx.cpp");
    model_.Change_TextValue("1", "pch.cpp");
    EXPECT_EQ(model_.AdditionalInput, "pch.cpp");
    EXPECT_EQ(model_.ResultString, "-c");
    EXPECT_TRUE(model_.Dirty);
    // Dirty is cleared by hand so that the last check sees the effect of emptying the field alone.
    model_.Dirty = false;
    model_.Change_TextValue("1", "");
    EXPECT_EQ(model_.AdditionalInput, "pch.cpp") << "emptying the field keeps the value";
    EXPECT_FALSE(model_.Dirty);
}

TEST_F(OptionHelperTest, LineBoxChangeRereadsThePanelAndSetsDirty)
{
    LoadOne("Type=Checkbox\nSwitch=-g\n", "-O2");
    EXPECT_FALSE(model_.Dirty);
    EXPECT_EQ(view_.lineBox, "-O2");
    model_.Change_CompleteLine("-O2\r\n-g");
    EXPECT_EQ(model_.ResultString, "-O2 -g") << "a line break becomes one blank";
    // The control was first shown without -g in the line, so a 1 here proves that the option was
    // read again from the new text.
    EXPECT_EQ(view_.controls.at(0)->shownNumber, 1);
    EXPECT_TRUE(model_.Dirty);
    EXPECT_FALSE(model_.Busy());
}

TEST_F(OptionHelperTest, HandlersDoNothingWhileBusyOrForATagThatIsNoNumber)
{
    LoadOne("Type=Checkbox\nSwitch=-g\n", "-O2");
    model_.Change_CheckBox("x", true);
    model_.Change_CheckBox("", true);
    // Unlike the two tags above, "9" is a number, but no option stands behind it; it must be
    // ignored just the same.
    model_.Change_CheckBox("9", true);
    EXPECT_EQ(model_.ResultString, "-O2");
    EXPECT_FALSE(model_.Dirty);
    // A control shown by the model itself reports its change while busy.
    struct Reentrant : OptionControl {
        OptionHelperModel* model = nullptr;
        // This runs while the model is showing values. If the nested call were obeyed, switching
        // the box off would cut -g from the line that has just been entered.
        void ShowValue(const OptionEntry&) override { model->Change_CheckBox("1", false); }
    } reentrant;
    reentrant.model = &model_;
    // Takes the place of the control the view registered for this option. The model keeps the bare
    // pointer, so the control has to outlive the calls that show it.
    model_.SetOptionControl(1, 1, &reentrant);
    model_.Change_CompleteLine("-g -O2");
    EXPECT_EQ(model_.ResultString, "-g -O2");
    EXPECT_EQ(model_.Option(1, 1)->valueNumber, 1);
}

TEST_F(OptionHelperTest, BuildingAPanelNeverSetsDirty)
{
    Load("[Compiler]\nNumberOfDefinedOptions=2\n[C1]\nGroup=A\nType=Checkbox\nSwitch=-g\n"
         "[C2]\nGroup=B\nType=StringSymbol\nSwitch=-o\nHasQuotes=1\n",
         "-g -o\"x\"");
    // Selecting a category replaces the recorded controls, so controls.at(0) now means the -o
    // field and, after Select(1), the -g box again.
    view_.Select(2);
    EXPECT_EQ(view_.controls.at(0)->shownText, "x");
    view_.Select(1);
    EXPECT_EQ(view_.controls.at(0)->shownNumber, 1);
    // Showing a value in a fresh control must not come back as an edit by the user.
    EXPECT_FALSE(model_.Dirty);
    EXPECT_EQ(model_.ResultString, "-g -o\"x\"");
}

TEST_F(OptionHelperTest, OnlyTheShownCategoryIsShownWhenTheLineChanges)
{
    Load("[Compiler]\nNumberOfDefinedOptions=2\n[C1]\nGroup=A\nType=Checkbox\nSwitch=-g\n"
         "[C2]\nGroup=B\nType=Checkbox\nSwitch=-s\n",
         "");
    // Registered for category 2 while category 1 is on the panel. The model must still update the
    // option's value, as the last check shows, without calling this control.
    RecordingOptionControl hidden;
    model_.SetOptionControl(2, 1, &hidden);
    model_.Change_CompleteLine("-g -s");
    EXPECT_EQ(view_.controls.at(0)->shownNumber, 1);
    EXPECT_EQ(hidden.shows, 0);
    EXPECT_EQ(model_.Option(2, 1)->valueNumber, 1);
}

TEST_F(OptionHelperTest, DefinitionsAndTheirCategories)
{
    Load("[linker]\nnumberofdefinedoptions=5\n"
         "[L1]\nGroup=Output\nDisplay=Strip\nType=Checkbox\nSwitch=-s\n"
         "[L2]\nGroup=Libraries\nType=ListOfSymbols\nSwitch=-l\nAlternativeSwitch2=-L\nAlternativeSwitch4=-x\n"
         "[L3]\nGroup=Output\nDisplay=" + std::string(300, 'd') + "\n"
         "[L4]\nDisplay=no group ends the list\n"
         "[L5]\nGroup=Output\n",
         "");
    // Load asked for a "Compiler" section, which this file does not have, so the model is
    // initialised again for "linker". Its options are read from [L1], [L2] and so on.
    model_.InitOptionHelper(*os_, Path("options.txt"), "linker", "", "");
    const auto& categories = model_.Categories();
    // A new category starts whenever the group name changes, and equal names further apart are not
    // merged: Output, Libraries, Output makes three.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].name, "Output");
    EXPECT_EQ(categories[1].name, "Libraries");
    EXPECT_EQ(categories[2].name, "Output");
    // The numbered alternatives end at the first gap: AlternativeSwitch3 is absent, so the -x of
    // number 4 is not taken.
    EXPECT_EQ(categories[1].options[0].switches, (std::vector<std::string>{"-l", "-L"}));
    EXPECT_TRUE(categories[0].options[0].caseSensitive);
    // The display text of 300 characters is cut to 254.
    EXPECT_EQ(categories[2].options[0].display.size(), 254u);
    EXPECT_EQ(view_.selected, 1);
}

TEST_F(OptionHelperTest, CountsAreCutToTheSectionsOfTheFile)
{
    Load("[Compiler]\nNumberOfDefinedOptions=2147483647\n[C1]\nGroup=G\nType=OptionList\n"
         "NumberOfOptions=2000000000\n[C1-1]\nDisplay=One\nSwitch=-a\n",
         "-a");
    ASSERT_EQ(model_.Categories().size(), 1u);
    // The three sections are [Compiler], [C1] and [C1-1], so the two billion choices asked for
    // shrink to 3. Without such a bound, a wrong count in a file would make the model build that
    // many entries.
    EXPECT_EQ(model_.Option(1, 1)->choices.size(), 3u) << "no more choices than the file has sections";
    EXPECT_EQ(model_.Option(1, 1)->valueNumber, 0);
}

TEST_F(OptionHelperTest, MissingFileGivesNoOptionsAndTheLineStillEdits)
{
    model_.InitOptionHelper(*os_, Path("missing.txt"), "Compiler", "-c", "");
    EXPECT_TRUE(model_.Categories().empty());
    // With no category to show, the selection is 0; otherwise it starts at 1.
    EXPECT_EQ(view_.selected, 0);
    model_.Change_CompleteLine("-c -g");
    EXPECT_EQ(model_.ResultString, "-c -g");
    EXPECT_TRUE(model_.Dirty);
    // Initialising again clears Dirty, even when there are no definitions to read.
    model_.InitOptionHelper(*os_, Path("missing.txt"), "Compiler", "-c", "");
    EXPECT_FALSE(model_.Dirty);
    model_.ReleaseAll();
    EXPECT_TRUE(model_.Categories().empty());
}

OptionCategory CategoryOfCheckBoxes(int count)
{
    OptionCategory category;
    for (int n = 0; n < count; ++n) {
        OptionEntry& option = category.options.emplace_back();
        option.type = OptionTypeCheckbox;
        // The second box alone gets a longer text, so a test can tell the widest entry of a column
        // from its first.
        option.display = n == 1 ? "wider" : "box";
        option.switches = {"-" + std::to_string(n)};
    }
    return category;
}

TEST(OptionPanelLayoutTest, AFullColumnContinuesToTheRight)
{
    OptionPanelMetrics metrics;
    metrics.panelWidth = 373;
    metrics.panelHeight = 100;
    metrics.firstTabIndex = 5;
    metrics.checkBoxHeight = 20;
    // Ten units per character make "box" 30 wide and "wider" 50.
    metrics.textWidth = [](const std::string& text) { return static_cast<int>(text.size()) * 10; };
    const auto elements = LayoutOptionPanel(CategoryOfCheckBoxes(6), metrics);
    ASSERT_EQ(elements.size(), 6u);
    // y runs 6, 27, 48, 69, 90; only after the fifth box does y (111)
    // exceed 100 - 10.
    EXPECT_EQ(elements[4].x, 8);
    EXPECT_EQ(elements[4].y, 90);
    // The second column begins at 82: the first column's 8, plus 50 for its widest text, plus a
    // gap of 24.
    EXPECT_EQ(elements[5].x, 8 + 50 + 24);
    EXPECT_EQ(elements[5].y, 6);
    EXPECT_EQ(elements[0].width, 70);
    // Tab indexes run on across columns: the first box has 5, so the sixth has 10.
    EXPECT_EQ(elements[5].tabIndex, 10);
    EXPECT_EQ(elements[1].toolTip, "Option -1");
}

TEST(OptionPanelLayoutTest, LabelsAndFields)
{
    OptionCategory category;
    OptionEntry& text = category.options.emplace_back();
    text.type = OptionTypeListOfPaths;
    text.display = "Include";
    // emplace_back may move the earlier entries, so text must be completely filled before this
    // line and not touched after it.
    OptionEntry& unknown = category.options.emplace_back();
    unknown.display = "unknown type, no control";
    unknown.type = OptionTypeUnknown;
    OptionEntry& list = category.options.emplace_back();
    list.type = OptionTypeOptionList;
    list.display = "Level";
    list.choices = {{"None", {}}, {"Speed", {"-O2", "-O3"}}, {"Size", {"-Os"}}};
    OptionPanelMetrics metrics;
    metrics.panelWidth = 373;
    metrics.panelHeight = 212;
    metrics.textHeight = 19;
    metrics.comboBoxHeight = 21;
    metrics.textWidth = [](const std::string&) { return 40; };
    const auto elements = LayoutOptionPanel(category, metrics);
    // The text option and the drop-down give a label and a field each; the unknown type gives
    // nothing.
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0].kind, OptionPanelElement::Kind::Label);
    EXPECT_EQ(elements[0].x, 10);
    EXPECT_EQ(elements[0].y, 8);
    EXPECT_EQ(elements[1].kind, OptionPanelElement::Kind::Text);
    EXPECT_EQ(elements[1].x, 56);
    // The width is 307, so the field that starts at 56 ends at 363, ten short of the panel's right
    // edge.
    EXPECT_EQ(elements[1].width, 373 - 44 - 22);
    EXPECT_EQ(elements[1].toolTip, "");
    EXPECT_EQ(elements[2].y, 26);
    EXPECT_EQ(elements[3].kind, OptionPanelElement::Kind::ComboBox);
    // The number still counts the unknown option that has no control, so it remains the option's
    // place in the category.
    EXPECT_EQ(elements[3].optionNumber, 3);
    // The tip names the first switch of each choice: None has none, Speed gives -O2 but not -O3,
    // and Size gives -Os.
    EXPECT_EQ(elements[3].toolTip, "Options -O2 -Os");
    EXPECT_EQ(elements[3].items, (std::vector<std::string>{"None", "Speed", "Size"}));
}

} // namespace
} // namespace cbuilder::testing
