// The form reader's portable part, natively: lines, sections, look-ups and
// the FORMDATA layout.
#include "VelkFormText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A failed parse is recorded by EXPECT_TRUE without ending the test, so the caller still gets a
// form and goes on to its own checks.
VelkFormText Parsed(const std::string& text)
{
    VelkFormText form;
    EXPECT_TRUE(form.Parse(text.data(), text.size())) << text;
    return form;
}

// Holds one form with a label, a shape and an ActiveX control, a nested font block, and a stray
// button after EndForm. The tests below rely on the order of these lines.
const char FormWithControls[] =
    "BeginForm Form\r"
    "(Name) = frmTest\r"
    "(Top) = 10\r"
    "(Left) = 20\r"
    "(Height) = 300\r"
    "(Width) = 400\r"
    "Caption = Hello = world\r"
    "BeginControl Control!Label\r"
    "(Name) = lblOne\r"
    "(Top) = 5\r"
    "(Left) = 6\r"
    "(Height) = 20\r"
    "(Width) = 100\r"
    "Caption = One\r"
    "EndControl\r"
    "BeginControl Shape!Rect\r"
    "(Name) = Rect1\r"
    "EndControl\r"
    "BeginControl HILITOR.HilitorCtrl.1\r"
    "(Name) = Editor\r"
    "Font = BeginFont\r"
    "FaceName = Courier\r"
    "EndFont\r"
    "EndControl\r"
    "EndForm\r"
    "BeginControl Control!Button\r";

TEST(FormText, SectionsFollowTheTextAndSkipShapes)
{
    VelkFormText form = Parsed(FormWithControls);
    // The count leaves out the form itself, which is section 0, as well as the shape and the
    // button after EndForm. The controls therefore sit at indexes 1 and 2.
    ASSERT_EQ(form.ControlSectionCount(), 2);
    const auto& sections = form.Sections();
    EXPECT_EQ(sections[0].kind, "Form");
    EXPECT_EQ(sections[0].name, "frmTest");
    EXPECT_EQ(sections[0].left, 20);
    EXPECT_EQ(sections[0].top, 10);
    // Right and bottom are derived: Left 20 + Width 400 = 420, and Top 10 + Height 300 = 310.
    EXPECT_EQ(sections[0].right, 420);
    EXPECT_EQ(sections[0].bottom, 310);
    EXPECT_EQ(sections[1].kind, "Control!Label");
    EXPECT_EQ(sections[1].name, "lblOne");
    // Again position plus size: 6 + 100 = 106 across and 5 + 20 = 25 down.
    EXPECT_EQ(sections[1].right, 106);
    EXPECT_EQ(sections[1].bottom, 25);
    // The shape's lines count to the label's section.
    EXPECT_EQ(form.FindProperty("(Name)", sections[1].firstLine + 2, sections[1].lastLine, true),
              sections[2].firstLine - 2);
    EXPECT_EQ(sections[2].kind, "HILITOR.HilitorCtrl.1");
    EXPECT_EQ(sections[2].name, "Editor");
    // The last section ends before EndForm; nothing after it is a section.
    EXPECT_EQ(form.Lines()[sections[2].lastLine + 1].kind, VelkLineEndForm);
}

TEST(FormText, PropertiesSplitAtTheFirstEquals)
{
    VelkFormText form = Parsed(FormWithControls);
    const auto& section = form.Sections()[0];
    // The last argument asks for an exact match of case: with false "caption" finds the Caption
    // line, with true the same search gives -1.
    const int line = form.FindProperty("caption", section.firstLine, section.lastLine, false);
    ASSERT_GE(line, 0);
    EXPECT_EQ(form.Lines()[line].value, "Hello = world");
    EXPECT_EQ(form.FindProperty("caption", section.firstLine, section.lastLine, true), -1);
    EXPECT_GE(form.FindProperty("Caption", section.firstLine, section.lastLine, true), 0);
}

TEST(FormText, LineEndsAndIndentationReadAlike)
{
    // The four texts differ in CR or CRLF, tabs, blanks round the equals sign, "End Form" in two
    // words and the case of keywords. The last one also lacks EndControl and EndForm, and its
    // control must still come out as a section.
    const char* texts[] = {
        "BeginForm Form\r(Name) = a\rBeginControl Control!TextBox\r(Name) = t\rText = x  \rEndControl\rEndForm",
        "BeginForm Form\r\n(Name) = a\r\nBeginControl Control!TextBox\r\n(Name) = t\r\nText = x  \r\nEndControl\r\nEndForm\r\n",
        ("BeginForm Form\r\n\t(Name)=a\r\n\tBeginControl Control!TextBox\r\n\t\t(Name)   =   t\r\n\t\tText =x  \r\n"
         "\tEndControl\r\nEnd Form\r\n"),
        "  beginform Form\r\t(Name) = a\r\tbegincontrol Control!TextBox\r(Name) = t\rText = x  \r",
    };
    for (const char* text : texts) {
        VelkFormText form = Parsed(text);
        // Checked with ASSERT because Sections()[1] below would be out of range without a control
        // section.
        ASSERT_EQ(form.ControlSectionCount(), 1) << text;
        const auto& section = form.Sections()[1];
        EXPECT_EQ(section.name, "t") << text;
        const int line = form.FindProperty("Text", section.firstLine, section.lastLine, true);
        ASSERT_GE(line, 0) << text;
        // Trailing blanks of a value stay.
        EXPECT_EQ(form.Lines()[line].value, "x  ") << text;
    }
}

TEST(FormText, TextsWithoutAFormAreRefused)
{
    // The first two have no BeginForm line at all; a control alone does not make a form.
    const std::vector<std::string> texts = {
        "", "BeginControl Control!Label\r(Name) = x\r",
        // LF alone does not end a line: the whole text is one property line.
        "BeginForm Form\n(Name) = x\n",
    };
    for (const std::string& text : texts) {
        VelkFormText form;
        EXPECT_FALSE(form.Parse(text.data(), text.size())) << text;
    }
}

TEST(FormText, TheTextEndsAtItsFirstNul)
{
    const char text[] = "BeginForm Form\r(Name) = a\r\0BeginControl Control!Label\r";
    // The explicit length carries the embedded NUL into the string; built from the bare pointer,
    // the string would stop there and Parse would never see the control behind it. The 1 taken off
    // is the literal's own terminator.
    VelkFormText form = Parsed(std::string(text, sizeof(text) - 1));
    EXPECT_EQ(form.ControlSectionCount(), 0);
}

TEST(FormText, NestedObjectBlocksEndAtTheirOwnKey)
{
    VelkFormText form = Parsed("BeginForm Form\r"
                               "BeginControl Test.Control\r"
                               "Settings = IDispatchStart\r"
                               "Colour = 255\r"
                               "Other = IDispatchEnd\r"
                               "Settings = IDispatchEnd\r"
                               "Colour = 1\r"
                               "EndControl\r");
    const auto& section = form.Sections()[1];
    const int start = form.FindProperty("Settings", section.firstLine, section.lastLine, true);
    const int end = form.FindNestedEnd(start, section.lastLine);
    // The block opened by Settings closes only at an IDispatchEnd under the same key: start + 1 is
    // Colour, start + 2 ends Other and is passed over, start + 3 ends Settings.
    EXPECT_EQ(end, start + 3);
    // Once the block's lines are forgotten, the search for Colour no longer meets the nested 255
    // and reaches the control's own value, 1.
    form.ForgetLines(start, end);
    const int colour = form.FindProperty("Colour", section.firstLine, section.lastLine, true);
    EXPECT_EQ(form.Lines()[colour].value, "1");
    // Colour opens no block and no later line ends one under that key, so the result is -1.
    EXPECT_EQ(form.FindNestedEnd(colour, section.lastLine), -1);
}

TEST(FormText, LongsReadAsTheRunTimeReadsThem)
{
    // Leading blanks and a sign are accepted, reading stops at the first character that is no
    // digit, and text without a leading number gives 0. Values beyond 32 bits stop at the nearest
    // limit. The lowest is written as -2147483647L - 1 because 2147483648 itself does not fit a
    // 32-bit long.
    const struct {
        const char* text;
        long value;
    } cases[] = {
        {"-1 - True", -1}, {"0 - False", 0}, {"  42", 42}, {"+7x", 7}, {"x7", 0},
        {"99999999999999999999", 2147483647L}, {"-99999999999999999999", -2147483647L - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelkReadLong(c.text), c.value) << c.text;
}

TEST(FormText, EncodedLineBreaksComeBack)
{
    // The hex escape ends at the t, which is no hex digit, so the literal holds exactly the two
    // bytes FE and FD between the words.
    EXPECT_EQ(VelkDecodeLineBreaks("one\xFE\xFDtwo"), "one\r\ntwo");
    EXPECT_EQ(VelkDecodeLineBreaks("plain"), "plain");
}

// Builds a FORMDATA image: each word becomes four bytes, lowest first, so 3 is stored as 03 00 00
// 00, and the blob bytes follow unchanged.
std::vector<unsigned char> Data(std::initializer_list<unsigned long> words, const std::string& bytes)
{
    std::vector<unsigned char> data;
    for (unsigned long word : words)
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<unsigned char>(word >> shift));
    data.insert(data.end(), bytes.begin(), bytes.end());
    return data;
}

TEST(FormData, BlobsAreNumberedFromOne)
{
    // The words are the count 2 and the sizes 3 and 2; the five bytes after them divide into "abc"
    // and "de".
    const std::vector<unsigned char> data = Data({2, 3, 2}, "abcde");
    VelkFormData blobs;
    ASSERT_TRUE(blobs.Parse(data.data(), data.size()));
    EXPECT_EQ(blobs.Count(), 2u);
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    ASSERT_TRUE(blobs.Blob(2, &bytes, &size));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), "de");
    ASSERT_TRUE(blobs.Blob(1, &bytes, &size));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), "abc");
    // Numbers just outside the range 1 to Count() are refused.
    EXPECT_FALSE(blobs.Blob(0, &bytes, &size));
    EXPECT_FALSE(blobs.Blob(3, &bytes, &size));
}

TEST(FormData, DataThatDoesNotFitItsSizesHoldsNoBlob)
{
    // In order: no data, three bytes where the count needs four, a count without its size, a size
    // of 4 with only 3 bytes, and a count of 2 with one size and too little data for a second.
    const std::vector<std::vector<unsigned char>> damaged = {
        {}, {0, 0, 0}, Data({1}, ""), Data({1, 4}, "abc"), Data({2, 1}, "a"),
        // Sizes whose sum wraps round in 32 bits.
        Data({2, 0xFFFFFFFFul, 2}, "ab"), Data({0xFFFFFFFFul}, ""),
    };
    for (const auto& data : damaged) {
        VelkFormData blobs;
        EXPECT_FALSE(blobs.Parse(data.data(), data.size()));
        const unsigned char* bytes = nullptr;
        size_t size = 0;
        // A failed Parse must leave nothing to fetch, not even a first blob that would have
        // fitted.
        EXPECT_FALSE(blobs.Blob(1, &bytes, &size));
    }
    // A count of 0 is valid data, unlike an empty buffer: Parse succeeds and there are simply no
    // blobs.
    const std::vector<unsigned char> empty = Data({0}, "");
    VelkFormData none;
    EXPECT_TRUE(none.Parse(empty.data(), empty.size()));
    EXPECT_EQ(none.Count(), 0u);
}

} // namespace
