// How tolerant the form reader is: blanks, empty values, "=" inside values,
// comments, unknown lines, missing end lines and LF-only files.
#include "TestSupport.h"

#include "FormDocument.h"
#include "QPropertyBag.h"

namespace designpad::test {
namespace {

// One row of the table. The text goes to ReadForm exactly as given, so each row chooses its own
// line ends. When loads is false, the last three fields are not compared, because the test returns
// right after checking the result.
struct ToleranceCase {
    const char* title;
    std::string text;
    bool loads;
    std::string formName;
    std::string caption;
    int controls;
};

// Puts a "\r" before each "\n" and copies the rest, a "\r" included. Texts passed in must use bare
// "\n", since "\r\n" would come out as "\r\r\n".
std::string Crlf(std::string text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Leaves out EndControl on purpose, so that each row decides whether the control is closed. The
// first line with its "\n" is 27 characters long; the row "missing EndControl" cuts it off with
// substr(0, 27), so a change to that line must change the number too.
const std::string kLabel = "BeginControl Control!Label\n(Name) = L\n(Top) = 1\n(Left) = 2\n(Height) = 3\n(Width) = 4\n";

class ReaderTolerance : public ::testing::TestWithParam<ToleranceCase> { };

TEST_P(ReaderTolerance, ReadsAsTheWrittenForm)
{
    const ToleranceCase& c = GetParam();
    RecordingSurface surface;
    FormDocument form(surface);
    // An ASSERT, because the name, caption and control count below say nothing once the result
    // itself is wrong.
    ASSERT_EQ(form.ReadForm(c.text, std::nullopt), c.loads) << c.title;
    if (!c.loads)
        return;
    EXPECT_EQ(form.FormProperties().GetName(), c.formName) << c.title;
    EXPECT_EQ(form.Attributes().caption, c.caption) << c.title;
    EXPECT_EQ(form.Sites().Count(), c.controls) << c.title;
}

// Only the first "=" splits a line, so "Caption = a = b = c" gives "a = b = c". The bytes FE FD
// inside a value come back as "\r\n"; the "t" after them also ends the hex escape, which a letter
// from a to f would extend. A lone "\r" ends a line but a lone "\n" does not. A missing EndForm is
// accepted when a control was read and refused when there was none. In "missing EndControl" the
// second BeginControl starts a new control although the first is still open, which makes two.
INSTANTIATE_TEST_SUITE_P(Table, ReaderTolerance,
    ::testing::Values(ToleranceCase {"no blanks round =", Crlf("BeginForm Form\n(Name)=frm\nCaption=c\nEndForm\n"),
                          true, "frm", "c", 0},
        ToleranceCase {"tabs and trailing blanks",
            Crlf("BeginForm Form\n\t\t(Name) =   frm   \n\tCaption  =  c \t\nEndForm\n"), true, "frm", "c", 0},
        ToleranceCase {"empty value", Crlf("BeginForm Form\n(Name) = frm\nCaption =\nEndForm\n"), true, "frm", "", 0},
        ToleranceCase {"' = ' inside a value", Crlf("BeginForm Form\n(Name) = frm\nCaption = a = b = c\nEndForm\n"),
            true, "frm", "a = b = c", 0},
        ToleranceCase {"two-line caption", Crlf("BeginForm Form\n(Name) = f\nCaption = one\xFE\xFDtwo\nEndForm\n"),
            true, "f", "one\r\ntwo", 0},
        ToleranceCase {"comments and unknown lines",
            Crlf("; head\nBeginForm Form\n  ; indented comment\n(Name) = frm\nSomeKeyword\nTwo words\n"
                 "Caption = c\n"
                + kLabel + "; inside = a control\nEndControl\nEndForm\n"),
            true, "frm", "c", 1},
        ToleranceCase {"missing EndControl",
            Crlf("BeginForm Form\n(Name) = frm\n" + kLabel + kLabel.substr(0, 27) + "(Name) = M\nEndForm\n"), true,
            "frm", "", 2},
        ToleranceCase {"controls without EndForm", Crlf("BeginForm Form\n(Name) = frm\n" + kLabel + "EndControl\n"),
            true, "frm", "", 1},
        ToleranceCase {
            "CR-only line ends", "BeginForm Form\r(Name) = frm\r\rCaption = c\rEndForm\r", true, "frm", "c", 0},
        ToleranceCase {"no controls and no EndForm", Crlf("BeginForm Form\n(Name) = frm\n"), false, "", "", 0},
        ToleranceCase {"LF-only line ends", "BeginForm Form\n(Name) = frm\nEndForm\n", false, "", "", 0},
        ToleranceCase {"BeginForm without a class", Crlf("BeginForm\n(Name) = frm\nEndForm\n"), false, "", "", 0},
        ToleranceCase {
            "keywords are case-sensitive", Crlf("beginform Form\n(Name) = frm\nEndForm\n"), false, "", "", 0},
        ToleranceCase {"an empty text", "", false, "", "", 0}));

// Reading uses an entry up. The second Read of the same name reports invalidArgument, and
// FindEntry answers -1 as it would for a name that is not there, so callers must keep the value
// from the first Read.
TEST(ReaderTolerance, AnEntryIsReadOnce)
{
    QPropertyBag bag(BagMode::readFile, Crlf("BeginForm Form\nCaption = c\nEndForm\n"), std::nullopt);
    ASSERT_TRUE(bag.Parse());
    std::string className;
    ASSERT_TRUE(bag.BeginFormRange(className));
    EXPECT_EQ(className, "Form");
    Value value;
    EXPECT_EQ(bag.Read("Caption", ReadAs::text, value), Result::ok);
    EXPECT_EQ(bag.Read("Caption", ReadAs::text, value), Result::invalidArgument);
    EXPECT_EQ(bag.FindEntry("Caption"), -1);
}

// Each of the 17 lines gives one entry, in file order, so the expected codes can be matched to the
// text line by line. The word that starts the line decides: "Font = BeginFont" gets 12 like an
// ordinary property, while "BeginFont Arial" gets 4100. "(Class)" also gets 12, although the other
// names in parentheses here have codes of their own.
TEST(ReaderTolerance, LineCodesOfTheEntryTable)
{
    QPropertyBag bag(BagMode::readFile,
        Crlf("BeginForm Form\n(Width) = 1\n(Height) = 2\n(Left) = 3\n(Top) = 4\n(Class) = x\n(Name) = n\n"
             "Font = BeginFont\nBeginFont Arial\nEndFont\nBeginEvents\nEndEvents\nBeginUserProp\nEndUserProp\n"
             "BeginControl C\nEndControl\nEndForm\n"),
        std::nullopt);
    ASSERT_TRUE(bag.Parse());
    std::vector<std::int32_t> codes;
    for (const FormEntry& entry : bag.Entries())
        codes.push_back(entry.code);
    EXPECT_EQ(codes,
        (std::vector<std::int32_t> {
            4096, 256, 257, 258, 259, 12, 261, 12, 4100, 4101, 4103, 4104, 4105, 4106, 4098, 4099, 4097}));
}

// Two bags check two limits. In the first, the control stands after EndForm and is not found. In
// the second, IDispatchStart has no closing line, so the nested object takes in the lines that
// follow it in the control, here Count and Other.
TEST(ReaderTolerance, NestedObjectWithoutEndReadsTheRestOfTheBlock)
{
    QPropertyBag bag(BagMode::readFile,
        Crlf("BeginForm Form\nEndForm\nBeginControl X.Y\nItems = IDispatchStart\nCount = 2\nOther = 3\n"),
        std::nullopt);
    ASSERT_TRUE(bag.Parse());
    bag.ResetCursor(true);
    std::string className;
    ASSERT_TRUE(bag.BeginFormRange(className));
    bag.ResetCursor(false);
    // The form ends at EndForm; the control after it is outside the form.
    EXPECT_FALSE(bag.NextControl(className));

    QPropertyBag control(BagMode::readFile,
        Crlf("BeginForm Form\nBeginControl X.Y\nItems = IDispatchStart\nCount = 2\nOther = 3\nEndControl\nEndForm\n"),
        std::nullopt);
    ASSERT_TRUE(control.Parse());
    ASSERT_TRUE(control.BeginFormRange(className));
    control.ResetCursor(false);
    ASSERT_TRUE(control.NextControl(className));
    std::vector<std::string> seen;
    // Count holds a plain 2, so it is no nested object and the callback's ok must not come back.
    // The refusal must also leave the entry unread, because the nested read further down still
    // takes 2 from it.
    EXPECT_FALSE(control.IsNestedObject("Count"));
    EXPECT_EQ(control.ReadNestedObject("Count", [](QPropertyBag&) { return Result::ok; }), Result::invalidArgument);
    EXPECT_TRUE(control.IsNestedObject("Items"));
    EXPECT_EQ(control.ReadNestedObject("Items",
                  [&](QPropertyBag& nested) {
                      std::int32_t count = 0, other = 0;
                      // Something is recorded only if both reads succeed. Comparing the whole list
                      // with one "2,3" afterwards therefore also proves that the callback ran
                      // exactly once.
                      if (nested.ReadLong("Count", count) && nested.ReadLong("Other", other))
                          seen.push_back(std::to_string(count) + "," + std::to_string(other));
                      return Result::ok;
                  }),
        Result::ok);
    EXPECT_EQ(seen, std::vector<std::string> {"2,3"});
}

// A font is applied only when its block is complete. The first text lacks Height: the form still
// loads, but the surface keeps the font it had. The second text adds "Height = -13" and is
// otherwise the same, so that line alone makes the difference.
TEST(ReaderTolerance, AFontBlockMissingALineGivesNoFont)
{
    RecordingSurface surface;
    FormDocument form(surface);
    // Taken as a copy before the read, since the same surface is asked again afterwards.
    const FontDescription before = surface.Font();
    ASSERT_TRUE(form.ReadForm(Crlf("BeginForm Form\nFont = BeginFont\nFaceName = Arial\nItalic = 1\nUnderline = 0\n"
                                   "StrikeOut = 0\nWeight = 700\nEndFont\nEndForm\n"),
        std::nullopt));
    EXPECT_EQ(surface.Font(), before);

    FormDocument whole(surface);
    ASSERT_TRUE(whole.ReadForm(Crlf("BeginForm Form\nFont = BeginFont\nFaceName = Arial\nItalic = 1\nUnderline = 0\n"
                                    "StrikeOut = 0\nHeight = -13\nWeight = 700\nEndFont\nEndForm\n"),
        std::nullopt));
    EXPECT_EQ(surface.Font(), (FontDescription {"Arial", true, false, false, -13, 700}));
}

} // namespace
} // namespace designpad::test
