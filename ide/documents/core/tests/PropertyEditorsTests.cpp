// The property window's value editors: the editor for each type code, the
// values the list editor writes, colour texts, the add-in's answers, the
// messages, and the grid's keys.
#include "PropertyEditorChoice.h"
#include "PropertyGridKeys.h"
#include "PropertyValueTexts.h"

#include <gtest/gtest.h>

using namespace velkast::documents;

TEST(PropertyEditorChoice, EditorForEachTypeCode)
{
    struct Case {
        long typeCode;
        bool userProperty;
        EditorKind kind;
        EditorListSource list;
        const wchar_t* tag;
    };
    // Code 518 stands here twice because the user property flag decides where its list comes from.
    // The select editors carry their type code as text in the button's tag, and the other kinds
    // leave it empty. A code without a rule of its own falls back to the text editor.
    const Case cases[] = {
        {0, false, kEditorText, EditorListSource::None, L""},
        {8, false, kEditorText, EditorListSource::None, L""},
        {12, false, kEditorText, EditorListSource::None, L""},
        {256, false, kEditorText, EditorListSource::None, L""},
        {261, false, kEditorText, EditorListSource::None, L""},
        {11, false, kEditorList, EditorListSource::Boolean, L""},
        {260, false, kEditorNone, EditorListSource::None, L""},
        {262, true, kEditorText, EditorListSource::None, L""},
        {512, false, kEditorSelect, EditorListSource::None, L"512"},
        {513, false, kEditorSelect, EditorListSource::None, L"513"},
        {516, false, kEditorSelectAndDelete, EditorListSource::None, L"516"},
        {518, true, kEditorList, EditorListSource::AddIn, L""},
        {518, false, kEditorList, EditorListSource::Enumerated, L""},
        {514, false, kEditorText, EditorListSource::None, L""},   // not listed
        {9999, false, kEditorText, EditorListSource::None, L""},
    };
    for (const Case& c : cases) {
        const EditorChoice choice = ChooseEditor(c.typeCode, c.userProperty);
        EXPECT_EQ(choice.kind, c.kind) << c.typeCode;
        EXPECT_EQ(choice.list, c.list) << c.typeCode;
        EXPECT_EQ(choice.buttonTag, c.tag) << c.typeCode;
    }
    // An event row has the same editor kind as type 516, so the empty tag is what tells the two
    // apart.
    const EditorChoice events = EventEditor();
    EXPECT_EQ(events.kind, kEditorSelectAndDelete);
    EXPECT_EQ(events.buttonTag, L"");
    // Each entry starts with the value to write. ListValueToWrite later cuts "-1 - True" down to
    // "-1" and "0 - False" to "0", so a change to these texts must keep the number in front.
    EXPECT_EQ(BooleanListEntries(), (std::vector<std::wstring>{L"0 - False", L"-1 - True"}));
}

TEST(PropertyEditorChoice, UserPropertyTypeIsTheAddInsWholeNumber)
{
    EXPECT_TRUE(IsUserPropertyType(262));
    EXPECT_FALSE(IsUserPropertyType(518));
    // Blanks around the number are accepted. Text that is not a whole number, or one too large for
    // a long, reads as 0, a code for which the table above expects the plain text editor.
    EXPECT_EQ(UserPropertyTypeCode(L"518"), 518);
    EXPECT_EQ(UserPropertyTypeCode(L" 11 "), 11);
    EXPECT_EQ(UserPropertyTypeCode(L"0"), 0);  // no add-in
    EXPECT_EQ(UserPropertyTypeCode(L""), 0);
    EXPECT_EQ(UserPropertyTypeCode(L"list"), 0);
    EXPECT_EQ(UserPropertyTypeCode(L"5.5"), 0);
    EXPECT_EQ(UserPropertyTypeCode(L"99999999999"), 0);
    EXPECT_EQ(UserPropertyTypeCode(L"5\u00e9"), 0);
    // F4 goes with the codes that have a list editor in the table above. The select type 512 and
    // the user property type 262 are not among them.
    EXPECT_TRUE(OpensListWithF4(11));
    EXPECT_TRUE(OpensListWithF4(518));
    EXPECT_FALSE(OpensListWithF4(512));
    EXPECT_FALSE(OpensListWithF4(262));
}

TEST(PropertyValueTexts, ListValueIsCutAtTheFirstDashAfterTheFirstCharacter)
{
    struct Case {
        const wchar_t* listText;
        bool userProperty;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"-1 - True", false, L"-1"},
        {L"0 - False", false, L"0"},
        {L"3 - Both bars", false, L"3"},
        {L"  12 - Far-away", false, L"12"},
        {L"-1 - True", true, L"-1 - True"},       // a user property writes its whole text
        {L"Both", false, L"Both"},                 // no dash: the whole text
        {L" Both ", false, L"Both"},
        {L"-", false, L"-"},                       // the first character is never the cut
        {L"", false, L""},
        {L"", true, L""},
    };
    // The search for the dash starts at the second character, so the minus of "-1 - True" is
    // passed over and the cut falls at the next dash. That leaves "-1 ", which is trimmed to "-1".
    // Only the first such dash counts, so the one in "Far-away" plays no part.
    for (const Case& c : cases)
        EXPECT_EQ(ListValueToWrite(c.listText, c.userProperty), c.written) << c.listText;
    // Only the exact text "0 - False" turns into true. Any other text, known or not, turns into "0
    // - False", so an unexpected value settles after one toggle.
    EXPECT_EQ(ToggledUserPropertyValue(L"0 - False"), L"-1 - True");
    EXPECT_EQ(ToggledUserPropertyValue(L"-1 - True"), L"0 - False");
    EXPECT_EQ(ToggledUserPropertyValue(L"other"), L"0 - False");
}

TEST(PropertyValueTexts, NameRowTakesOnlyNamesThatComSees)
{
    EXPECT_TRUE(IsLegalObjectName(L"cmdOK"));
    // Letters outside ASCII are legal in a name.
    EXPECT_TRUE(IsLegalObjectName(L"Gr\u00fcn"));
    EXPECT_FALSE(IsLegalObjectName(L"1cmd"));
    EXPECT_FALSE(IsLegalObjectName(L""));
    EXPECT_FALSE(IsLegalObjectName(L"cmd OK"));
    EXPECT_FALSE(IsLegalObjectName(L"cmd-OK"));      // refused only by the COM rule
    // The name is well formed, but it is a method of IUnknown, which every COM object already has.
    EXPECT_FALSE(IsLegalObjectName(L"QueryInterface"));
}

TEST(PropertyValueTexts, MessagesAreSpeltAsTheUserSeesThem)
{
    EXPECT_STREQ(kInvalidNameMessage, L"Inavlid NAME property value!");
    // The code is shown as unsigned 32-bit hexadecimal in capitals without leading zeros, so -1
    // becomes FFFFFFFF. The message for a property that can not be set leaves out the "0x".
    EXPECT_EQ(InvalidPropertyValueMessage(5), L"Invalid property value (0x5)");
    EXPECT_EQ(InvalidPropertyValueMessage(-2147352567), L"Invalid property value (0x80020009)");
    EXPECT_EQ(InvalidPropertyValueMessage(-1), L"Invalid property value (0xFFFFFFFF)");
    EXPECT_EQ(CannotSetPropertyMessage(-2147024809), L"Can not set property (80070057)");
}

TEST(PropertyValueTexts, ColourTextsGiveTheirColourAndOthersNeverFail)
{
    struct Case {
        const wchar_t* text;
        long colour;
    };
    // Red is the lowest byte and blue the highest, as in a Windows COLORREF: 0x12, 0x34 and 0x56
    // give 0x563412. Each part is read and limited on its own, so a bad or oversized one does not
    // disturb its neighbours.
    const Case cases[] = {
        {L"RGB(0xFF,0x0,0x0)", 0x0000FF},
        {L"RGB(0x12,0x34,0x56)", 0x563412},
        {L"RGB(0xa,0xb,0xc)", 0x0C0B0A},
        {L"RGB(0x1,0x2)", 0x000201},               // a missing part is 0
        {L"RGB(0x1)", 0x000001},
        {L"RGB(0xZZ,0x80,0x1)", 0x018000},        // a part that does not read is 0
        {L"RGB(0x1,0x2,0x3,0x4)", 0x030201},      // the rest reads up to its comma
        {L"RGB(0x1FF,0x0,0xFFFFFFFFFFFF)", 0xFF00FF},  // at most FF
        {L"RGB()", 0},
        {L"red", 0},
        {L"", 0},
        {L"&H80000005&", 5},                   // read as the rule reads it: "000005"
    };
    // Text that names no colour gives 0, which is also black, so a caller can not tell the two
    // apart from the result.
    for (const Case& c : cases)
        EXPECT_EQ(GetColorValue(c.text), c.colour) << c.text;
}

TEST(PropertyValueTexts, NewHandlerAnswerIsCutBeforeItsParameters)
{
    struct Case {
        const wchar_t* answer;
        bool failed;
        const wchar_t* handler;
    };
    const Case cases[] = {
        {L"0", true, L""},
        {L"OnClick", false, L"OnClick"},
        {L" OnClick (WPARAM wParam, LPARAM lParam)", false, L"OnClick"},
        {L"OnClick()", false, L"OnClick"},
        {L"", false, L""},
        {L"(x)", false, L""},
        {L" 0 ", false, L"0"},
    };
    // The answer is compared with "0" before it is trimmed, so " 0 " counts as a handler name and
    // not as a failure. Otherwise the text is cut at the first bracket and trimmed. An empty
    // handler can come without the failure mark, so a caller has to look at both fields.
    for (const Case& c : cases) {
        const NewHandlerAnswer answer = ReadNewHandlerAnswer(c.answer);
        EXPECT_EQ(answer.builderFailed, c.failed) << c.answer;
        EXPECT_EQ(answer.handler, c.handler) << c.answer;
    }
}

TEST(PropertyGridKeys, KeyDownTable)
{
    struct Case {
        long keyCode;
        long shift;
        GridKeyAction action;
    };
    // The keys with a meaning of their own come before the rule for codes up to 90: 40 lies below
    // 90 but moves down, and 13 is swallowed. Shift and Ctrl change nothing in these rows, while
    // Alt turns keypad 0 (96) from editing into an accelerator. Codes above 255 are swallowed.
    const Case cases[] = {
        {112, 0, GridKeyAction::Help},
        {112, kCtrlMask, GridKeyAction::Help},
        {40, 0, GridKeyAction::GoDown},
        {40, kShiftMask, GridKeyAction::GoDown},
        {38, 0, GridKeyAction::GoUp},
        {36, 0, GridKeyAction::GoStart},
        {35, 0, GridKeyAction::GoEnd},
        {34, 0, GridKeyAction::PageDown},
        {33, 0, GridKeyAction::PageUp},
        {115, 0, GridKeyAction::ShowList},
        {13, 0, GridKeyAction::Swallow},
        {27, kCtrlMask, GridKeyAction::Swallow},
        {256, 0, GridKeyAction::Swallow},
        {65, 0, GridKeyAction::Accelerator},       // "A" and every code up to 90
        {90, 0, GridKeyAction::Accelerator},
        {32, 0, GridKeyAction::Accelerator},
        {96, kAltMask, GridKeyAction::Accelerator},
        {91, 0, GridKeyAction::Edit},
        {96, 0, GridKeyAction::Edit},
        {113, 0, GridKeyAction::Edit},             // F2
        {255, 0, GridKeyAction::Edit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridKeyDownAction(c.keyCode, c.shift), c.action) << c.keyCode << " shift " << c.shift;
}

TEST(PropertyGridKeys, KeypadKeysPutTheirCharacter)
{
    // The digit is the key code less 96, so 105 gives 9. No value means that the key puts no
    // character, which is not the same as an empty text.
    EXPECT_EQ(KeypadText(96), L"0");
    EXPECT_EQ(KeypadText(105), L"9");
    EXPECT_EQ(KeypadText(106), L"*");
    EXPECT_EQ(KeypadText(107), L"+");
    EXPECT_EQ(KeypadText(108), std::nullopt);   // separator: the text stays
    EXPECT_EQ(KeypadText(109), L"-");
    EXPECT_EQ(KeypadText(110), L".");
    EXPECT_EQ(KeypadText(111), L"/");
    EXPECT_EQ(KeypadText(112), std::nullopt);
    EXPECT_EQ(KeypadText(95), std::nullopt);
}

TEST(PropertyGridKeys, TypedKeyChoosesTheListEntryItNames)
{
    const std::vector<std::wstring> bars{L"0 - No bars", L"1 - Horz. bar", L"2 - Vert. bar", L"3 - Both bars"};
    const std::vector<std::wstring> flags{L"0 - False", L"-1 - True"};
    const std::vector<std::wstring> shapes{L"0 - (None)", L"1 - Fixed Single", L"2 - Sizable", L"3 - Fixed Dialog"};
    struct Case {
        const std::vector<std::wstring>* entries;
        long listIndex;
        wchar_t key;
        long chosen;
    };
    const Case cases[] = {
        {&bars, 0, L'V', 2},
        {&bars, 0, L'v', 2},
        {&bars, -1, L'b', 3},
        {&bars, 0, L'4', 0},      // no match: the choice stays
        {&bars, -1, L'4', -1},
        {&bars, 0, L'2', 2},      // a digit compares the whole entry
        {&flags, 0, L'1', 1},     // "-1 - True" loses its "-"
        {&flags, -1, L'T', 1},
        {&flags, 1, L'F', 0},     // wraps past the end
        {&shapes, 0, L'N', 0},    // "(None)" loses its "("
        {&shapes, 1, L'F', 1},    // from the current entry on
        {&shapes, 2, L'F', 3},
        {&shapes, 3, L'S', 2},
    };
    // The search starts at the current entry, or at the first for -1, and goes once around the
    // list. A letter is compared with the text behind the number and dash. With shapes at 3, S
    // passes entries 0 and 1 and stops at "2 - Sizable". Because the current entry is tried first,
    // pressing the same key again stays on a match.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLBFromTheKey(*c.entries, c.listIndex, c.key), c.chosen) << static_cast<int>(c.key) << " from " << c.listIndex;
    EXPECT_EQ(ChooseLBFromTheKey({}, -1, L'A'), -1);
    // These entries have nothing left to compare once blanks and dashes are gone. They must be
    // passed over without reading beyond their end, and the choice stays.
    EXPECT_EQ(ChooseLBFromTheKey({L"", L"-", L" - "}, 0, L'A'), 0);
}
