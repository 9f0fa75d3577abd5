// The wizard engine's portable text rules: placeholders in defaults and in
// targets (with the replacement limit), loop bounds, XML2T against its
// pass-by-pass rule, made-up names, legal C++ names, input checks and the
// arithmetic of a step's rows.
#include "LegalCppName.h"
#include "WizardBounds.h"
#include "WizardInputCheck.h"
#include "WizardLayout.h"
#include "WizardNames.h"
#include "WizardPlaceholders.h"
#include "XML2T.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

using namespace velkast::codegen;

namespace {

// The returned function owns the map it was given, so it may outlive the caller's copy. An unknown
// path gives an empty string, and a path with a slash is just one more key.
VariableLookup LookupIn(std::map<std::wstring, std::wstring> variables)
{
    return [variables = std::move(variables)](std::wstring_view path) {
        auto found = variables.find(std::wstring(path));
        return found == variables.end() ? std::wstring() : found->second;
    };
}

// A plain reading of numbers for the tests: the whole text must be one.
std::optional<double> ReadWholeNumber(std::wstring_view text)
{
    // wcstod needs a terminated string, which a view does not promise.
    std::wstring copy(text);
    // Without this test an empty text would pass as 0, since the end pointer would then stand on
    // the terminator.
    if (copy.empty())
        return std::nullopt;
    wchar_t* end = nullptr;
    double value = std::wcstod(copy.c_str(), &end);
    // The reading must have used up the whole text: "12a" stops at the "a" and is refused.
    if (*end != L'\0')
        return std::nullopt;
    return value;
}

// The un-escaping rule read literally: five passes, each replacing the first
// occurrence and searching again from the start until none is left.
std::wstring XML2TByTheRule(std::wstring text)
{
    // The ampersand comes last, so "&amp;lt;" ends as "&lt;" and is not turned into "<" by an
    // earlier pass.
    const std::pair<std::wstring, std::wstring> passes[] = {
        {L"&gt;", L">"}, {L"&lt;", L"<"}, {L"&quot;", L"\""}, {L"&apos;", L"'"}, {L"&amp;", L"&"}};
    // Searching from the start again catches an entity that a replacement has just formed:
    // "&amp;amp;" becomes "&amp;" and then "&". Each replacement shortens the text, so the loop
    // ends.
    for (const auto& [entity, plain] : passes)
        for (std::size_t at; (at = text.find(entity)) != std::wstring::npos;)
            text.replace(at, entity.size(), plain);
    return text;
}

} // namespace

// An unknown name is replaced by nothing, an opening brace without a closing one stays as it is,
// and a closing brace counts only after an opening one.
TEST(WizardPlaceholders, DefaultsUseOnlyTheirFirstPlaceholder)
{
    auto lookup = LookupIn({{L"PROJ_NAME", L"Demo"}, {L"PROJ_DIR", L"C:\\p\\"}});
    struct Case {
        const wchar_t* text;
        const wchar_t* expanded;
    } cases[] = {
        {L"{PROJ_NAME}Dlg", L"DemoDlg"},
        {L"{PROJ_NAME}{PROJ_DIR}", L"Demo{PROJ_DIR}"},
        {L"x{MISSING}y", L"xy"},
        {L"open { only", L"open { only"},
        {L"} before {PROJ_NAME}", L"} before Demo"},
        {L"plain", L"plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandDefaultPlaceholder(c.text, lookup), c.expanded) << c.text;
}

TEST(WizardPlaceholders, TargetsExpandEveryPlaceholderAndTheirReplacements)
{
    // INDIRECT holds a placeholder itself: "{INDIRECT}.h" becomes "{PROJ_NAME}_x.h" and then
    // "Demo_x.h", so the replaced text must be searched again.
    auto lookup = LookupIn({{L"PROJ_NAME", L"Demo"}, {L"PROJ_DIR", L"C:\\p\\"}, {L"INDEX", L"2"},
                            {L"INDIRECT", L"{PROJ_NAME}_x"}, {L"SYSTEM/COMPILER", L"MINGW"}});
    struct Case {
        const wchar_t* text;
        const wchar_t* expanded;
    } cases[] = {
        {L"{PROJ_DIR}{PROJ_NAME}.cpp", L"C:\\p\\Demo.cpp"},
        {L"{INDEX}.cpp", L"2.cpp"},
        {L"{INDIRECT}.h", L"Demo_x.h"},
        {L"{SYSTEM/COMPILER}", L"MINGW"},
        {L"a{PROJ_NAME}{rest", L"aDemo{rest"},
        {L"{unclosed {PROJ_NAME}x", L"x"}, // the first "{" runs to the first "}"
        {L"{}x", L"x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandPlaceholders(c.text, lookup), c.expanded) << c.text;
}

TEST(WizardPlaceholders, AValueHoldingItsOwnPlaceholderStopsWithTheText)
{
    // The three sets are a value naming itself, two values naming each other, and one that doubles
    // with every replacement. The last would also grow without end if the number of replacements
    // had no limit.
    for (auto variables : {std::map<std::wstring, std::wstring>{{L"A", L"{A}"}},
                           std::map<std::wstring, std::wstring>{{L"A", L"x{B}"}, {L"B", L"{A}"}},
                           std::map<std::wstring, std::wstring>{{L"A", L"{A}{A}"}}}) {
        try {
            ExpandPlaceholders(L"{PROJ_DIR}{A}.cpp", LookupIn(variables));
            ADD_FAILURE() << "no loop found";
        } catch (const PlaceholderLoop& loop) {
            // PROJ_DIR is not in any of the maps and expands to nothing, yet the message must
            // still show it, because it quotes the text as passed in.
            EXPECT_EQ(loop.Message(), L"Placeholder loop in {PROJ_DIR}{A}.cpp");
        }
    }
    // Exactly the limit of replacements still expands.
    std::wstring chain;
    std::map<std::wstring, std::wstring> steps;
    // Each value names the next and the last one is "end". With a limit of 3 this would be V0, V1
    // and V2, exactly three replacements, so a limit off by one would throw here.
    for (int i = 0; i < kMaxPlaceholderReplacements; ++i)
        steps[L"V" + std::to_wstring(i)] = i + 1 < kMaxPlaceholderReplacements ? L"{V" + std::to_wstring(i + 1) + L"}" : L"end";
    EXPECT_EQ(ExpandPlaceholders(L"{V0}", LookupIn(steps)), L"end");
}

// Only the start of the text has to be a number, so "4x" gives 4, while a text that starts with
// another character gives 0 even if a digit follows. Fractions are rounded, 2.6 to 3.
TEST(WizardBounds, LeadingNumberRoundedOrZero)
{
    struct Case {
        const wchar_t* text;
        int value;
    } cases[] = {{L"1", 1}, {L"3", 3}, {L" 5", 5}, {L"", 0}, {L"abc", 0}, {L"4x", 4},
                 {L"2.6", 3}, {L"-2", -2}, {L"1e2", 100}, {L"\u00e93", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadWizardBound(c.text), c.value) << c.text;
}

TEST(XML2T, FivePassesInTheirOrder)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* plain;
    } cases[] = {
        {L"a &lt;b&gt; &quot;c&quot; &apos;d&apos;", L"a <b> \"c\" 'd'"},
        {L"&amp;amp;", L"&"},
        {L"&amp;lt;", L"&lt;"},
        {L"&amp;&amp;", L"&&"},
        {L"&&gt;;", L"&>;"},
        {L"no entities", L"no entities"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XML2T(c.text), c.plain) << c.text;
}

TEST(XML2T, AgreesWithThePassByPassRuleOnRandomTexts)
{
    // Whole entities are mixed with their fragments so that joins form new ones: "&amp;" followed
    // by "lt;" gives the nested case, and "&lt" needs a later ";" to count.
    const std::wstring pieces[] = {L"&", L"amp;", L"lt;", L"gt;", L"quot;", L"apos;", L"a", L";", L"&amp;", L"&lt"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(31);
    for (int round = 0; round < 3000; ++round) {
        std::wstring text;
        for (int n = random() % 12; n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        ASSERT_EQ(XML2T(text), XML2TByTheRule(text)) << text;
    }
}

TEST(WizardNames, MadeUpNamesFolderAndStepCount)
{
    EXPECT_EQ(DefaultInputName(4), L"VAR_4");
    EXPECT_EQ(DefaultInputTitle(2), L"INPUT_2");
    // The folder keeps its trailing backslash, so a file name can be appended directly; a bare
    // file name has an empty folder.
    EXPECT_EQ(WizardFolderOf(L"C:\\a b\\#1\\wizdata.xml"), L"C:\\a b\\#1\\");
    EXPECT_EQ(WizardFolderOf(L"wizdata.xml"), L"");
    EXPECT_EQ(StepCountFrom(L"3", ReadWholeNumber), 3);
    EXPECT_EQ(StepCountFrom(L"", ReadWholeNumber), 0);
    EXPECT_EQ(StepCountFrom(L"two", ReadWholeNumber), 0);
    // A number too large for a step count gives 0, just like a text that is no number.
    EXPECT_EQ(StepCountFrom(L"1e30", ReadWholeNumber), 0);
    // The input holds a backslash and "n" as two characters, and each such pair becomes a line
    // break. A doubled backslash is no escape: its first half stays and the second still joins the
    // "n".
    EXPECT_EQ(MultilineInitialText(L"a\\nb\\\\n"), L"a\r\nb\\\r\n");
}

TEST(LegalCppName, LettersDigitsUnderscoreAndNoKeyword)
{
    // "classic" and "int8" begin with keywords, so the comparison must be with the whole word.
    for (const char* name : {"a", "_x", "Main2", "CMyDlg_", "classic", "int8"})
        EXPECT_TRUE(IsLegalCppName(std::string_view(name))) << name;
    for (const char* name : {"", "2a", "a&b", "a.b", "a b", "it's", "a=b", "class", "int", "and", "co_await",
                             "na\xe9ve", "a-b"})
        EXPECT_FALSE(IsLegalCppName(std::string_view(name))) << name;
    // An accented letter is refused in the wide form too; only plain ASCII letters count.
    EXPECT_FALSE(IsLegalCppName(std::wstring_view(L"caf\u00e9")));
    EXPECT_TRUE(IsLegalCppName(std::wstring_view(L"cafe")));
}

// Integer accepts "-1.5e3" because the check asks only whether the number reader it is given
// succeeds. Kinds without a text to enter pass even when empty.
TEST(WizardInputCheck, MessagesByKind)
{
    struct Case {
        WizardInputKind kind;
        const wchar_t* text;
        bool hasSelection;
        const wchar_t* message; // null: passes
    } cases[] = {
        {WizardInputKind::ComboStrict, L"", false, L"You must select a value for variable V"},
        {WizardInputKind::ComboStrict, L"x", true, nullptr},
        {WizardInputKind::Name, L"", false, L"You must enter valid name for variable V"},
        {WizardInputKind::Name, L"a&b", false, L"You must enter valid C++ name for variable V"},
        {WizardInputKind::Name, L"class", false, L"You must enter valid C++ name for variable V"},
        {WizardInputKind::Name, L"MyApp", false, nullptr},
        {WizardInputKind::Integer, L"", false, L"You must enter valid number for variable V"},
        {WizardInputKind::Integer, L"12a", false, L"You must enter valid number for variable V"},
        {WizardInputKind::Integer, L"-1.5e3", false, nullptr},
        {WizardInputKind::Text, L"", false, L"You must enter valid name for variable V"},
        {WizardInputKind::File, L"", false, L"You must enter valid name for variable V"},
        {WizardInputKind::MultiLine, L"", false, L"You must enter valid name for variable V"},
        {WizardInputKind::MultiLine, L"a\r\nb", false, nullptr},
        {WizardInputKind::CheckBox, L"", false, nullptr},
        {WizardInputKind::Radio, L"", false, nullptr},
        {WizardInputKind::ListSel, L"", false, nullptr},
        {WizardInputKind::Unknown, L"", false, nullptr},
    };
    for (const auto& c : cases) {
        auto message = CheckWizardInput({c.kind, L"V", c.text, c.hasSelection}, ReadWholeNumber);
        // The replacement text makes a missing message show up as a readable difference, where
        // reading an empty optional would not.
        if (c.message)
            EXPECT_EQ(message.value_or(L"(passes)"), c.message) << c.text;
        else
            EXPECT_FALSE(message) << c.text;
    }
}

TEST(WizardInputKind, NamesAreCaseSensitive)
{
    EXPECT_EQ(ParseWizardInputKind(L"COMBO_STRICT"), WizardInputKind::ComboStrict);
    EXPECT_EQ(ParseWizardInputKind(L"combo_strict"), WizardInputKind::Unknown);
    EXPECT_EQ(ParseWizardInputKind(L""), WizardInputKind::Unknown);
    EXPECT_FALSE(IsLabelledKind(WizardInputKind::Radio));
    EXPECT_TRUE(IsLabelledKind(WizardInputKind::File));
}

TEST(WizardLayout, RowsAdvanceAndControlsFollowTheWidestLabel)
{
    // The path box template is 315 high; the border lies at 900; the title
    // starts at 1560 in a control 8000 wide and 4000 high.
    WizardLayout layout(315, 900, 1560, 8000, 4000);
    // 315 for the box and a gap of 60 make 375; the first row starts 180 below the border, at
    // 1080.
    EXPECT_EQ(layout.RowHeight(), 375);
    EXPECT_EQ(layout.Top(), 1080);
    layout.Advance(WizardInputKind::Text, 315);
    EXPECT_EQ(layout.Top(), 1455);
    // A taller control advances by its own height and the same gap: 1035 gives 1095 here, and 990
    // gives 1050 for the list below.
    layout.Advance(WizardInputKind::MultiLine, 1035);
    EXPECT_EQ(layout.Top(), 1455 + 1095);
    layout.Advance(WizardInputKind::ListSel, 990);
    EXPECT_EQ(layout.Top(), 1455 + 1095 + 1050);

    // The widths only ever raise the maximum: after 900, 1500 and 700 it is 1500.
    layout.Widen(900);
    layout.Widen(1500);
    layout.Widen(700);
    TwipsRect control = layout.ControlPlace(1080, 315, 1560);
    // The control starts after the widest label and a gap of 120, so at 3180. It keeps 120 free at
    // the right edge, which leaves a width of 4700.
    EXPECT_EQ(control.left, 1560 + 1620);
    EXPECT_EQ(control.width, 8000 - (1560 + 1620) - 120);
    EXPECT_EQ(layout.LabelPlace(1080, 255).width, 1500);
    EXPECT_EQ(layout.BoxPlace(1080, 255).width, 1500 + 330);

    TwipsRect explanation = layout.ExplanationPlace();
    EXPECT_EQ(explanation.left, 1560);
    // The rows end at 3600 and the gap is half a row, so the explanation starts at 3787.5. Its
    // height takes off both halves: 4000 less 3600 less 375 leaves 25.
    EXPECT_EQ(explanation.top, layout.Top() + 187.5);
    EXPECT_EQ(explanation.height, 4000 - layout.Top() - 375);
}
