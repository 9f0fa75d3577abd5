// The builder's path, name and text helpers at their edges.
#include "UtilsPaths.h"
#include "UtilsText.h"

#include "NativeLibrary.h"

#include <gtest/gtest.h>

namespace cbuilder::testing {
namespace {

// Pins the edge answers of free path, name and text helpers, so a change to one shows up as a
// failed row. The first tests feed literal strings and compare results, touching no disk. The last
// two run on a library fixture: one opens a project and checks names derived from it, the other
// creates real folders. Expectations are non-fatal, so one run reports every mismatch it reaches.
TEST(UtilsPaths, ExtractPathAndFilename)
{
    EXPECT_EQ(ExtractPath("c:\\a\\b.c.cpp"), "c:\\a\\");
    EXPECT_EQ(ExtractPath("c:\\a\\"), "c:\\a\\");
    EXPECT_EQ(ExtractPath("name.cpp"), "n\\");
    EXPECT_EQ(ExtractPath(""), "\\");
    EXPECT_EQ(ExtractFilename("c:\\a\\b.c.cpp", false), "b.c.cpp");
    EXPECT_EQ(ExtractFilename("c:\\a\\b.c.cpp", true), "b.c");
    EXPECT_EQ(ExtractFilename("c:\\x\\name", true), "name");
    EXPECT_EQ(ExtractFilename("a.b.c", true), "a.b");
}

TEST(UtilsPaths, RelativePathTable)
{
    // A row with both paths on one drive expects a lower-case result, while another drive or an
    // already relative input comes back with its case intact. Folders are matched by whole levels:
    // abc against ab shares only c:\proj\, hence ..\abc\x.h. The folder may also be a file name
    // such as demo.vkp, whose own folder then counts.
    struct Case {
        const char* input;
        const char* folder;
        const char* relative;
    };
    const Case cases[] = {
        {"C:\\Proj\\Src\\A.cpp", "c:\\proj\\", "src\\a.cpp"},
        {"c:\\proj\\other\\x.h", "c:\\proj\\sub\\", "..\\other\\x.h"},
        {"c:\\proj\\abc\\x.h", "c:\\proj\\ab\\", "..\\abc\\x.h"},
        {"c:\\proj\\", "c:\\proj\\", ""},
        {"d:\\x\\Y.h", "c:\\proj\\", "d:\\x\\Y.h"},
        {"src\\A.cpp", "c:\\proj\\", "src\\A.cpp"},
        {"c:\\proj\\a.cpp", "c:\\proj\\demo.vkp", "a.cpp"},
        {"c:\\proj\\src\\", "c:\\proj\\", "src\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativePath(c.input, c.folder), c.relative) << c.input << " to " << c.folder;
}

TEST(UtilsPaths, MakeAbsPathTable)
{
    EXPECT_EQ(MakeAbsPath("..\\..\\a.h", "c:\\p\\q\\r\\"), "c:\\p\\a.h");
    EXPECT_EQ(MakeAbsPath("e:\\lib\\x.h", "c:\\p\\"), "e:\\lib\\x.h");
    EXPECT_EQ(MakeAbsPath("a\\b.h", "c:\\p\\"), "c:\\p\\a\\b.h");
    EXPECT_EQ(MakeAbsPath(".\\b.h", "c:\\p\\"), "c:\\p\\.\\b.h");
    EXPECT_EQ(MakeAbsPath("..\\..\\..\\x.h", "c:\\p\\"), "c:\\x.h");
}

TEST(UtilsPaths, IsLegalNameTable)
{
    // The ole column is the stricter rule: it also refuses a leading ~ or *, and the names Release
    // and QueryInterface, which IUnknown already uses. That match is case-sensitive, so release
    // passes.
    struct Case {
        const char* name;
        bool plain;
        bool ole;
    };
    const Case cases[] = {
        {"~CFoo", true, false}, {"a-b", false, false},      {"Release", true, false}, {"release", true, true},
        {"1abc", false, false}, {"a&b", true, true},        {"", false, false},       {"a b", false, false},
        {"a.b", false, false},  {"~a~b", true, false},      {"m_x", true, true},      {"QueryInterface", true, false},
        {"a'b", false, false},  {"*p", true, false},        {"a$", false, false},     {"_1", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLegalName(c.name, false), c.plain) << c.name;
        EXPECT_EQ(IsLegalName(c.name, true), c.ole) << c.name << " as a COM name";
    }
}

TEST(UtilsText, SplitStringTable)
{
    using Parts = std::vector<std::string>;
    // The blank before b is dropped but the one after c stays, and the empty part between the two
    // commas disappears.
    EXPECT_EQ(SplitString("a, b,,c ", ","), (Parts{"a", "b", "c "}));
    EXPECT_EQ(SplitString("whole text", ","), (Parts{"whole text"}));
    EXPECT_EQ(SplitString("", ","), (Parts{""}));
    // When only empty parts are found the list still holds one empty string, so a caller may read
    // the first element.
    EXPECT_EQ(SplitString(",", ","), (Parts{""}));
    EXPECT_EQ(SplitString("C:\\a;;D:\\b", ";"), (Parts{"C:\\a", "D:\\b"}));
    EXPECT_EQ(SplitString("a;b", ""), (Parts{"a;b"}));
}

TEST(UtilsText, ReplaceAndWholeWords)
{
    std::string text = "m_x+m_xy m_x";
    ReplaceWholeWords(text, "m_x", "m_y");
    EXPECT_EQ(text, "m_y+m_xy m_y");
    text = "m_xy";
    ReplaceWholeWords(text, "m_x", "m_y");
    EXPECT_EQ(text, "m_xy");
    text = "aaa";
    // Inserted text is not searched again: three letters become six, where a rescan would never
    // end.
    Replace(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    Replace(text, "", "x");
    EXPECT_EQ(text, "aaaaaa");
    text = "%clsName%::~%clsName%";
    Replace(text, "%clsName%", "CView");
    EXPECT_EQ(text, "CView::~CView");
    EXPECT_TRUE(IsWordDelimiter('\t'));
    EXPECT_TRUE(IsWordDelimiter('~'));
    EXPECT_FALSE(IsWordDelimiter('_'));
    EXPECT_FALSE(IsWordDelimiter('\x80'));
}

using UtilsPathsLibraryTest = NativeLibraryTest;

TEST_F(UtilsPathsLibraryTest, ProjectRelativeNames)
{
    OpenProject("Demo.App.vkp");
    EXPECT_EQ(DefaultProgID(library_), "Demo.App");
    // The source literal stands for dlg\\about: the path is made relative to the project,
    // lower-cased, and its backslash doubled for use inside a C string.
    EXPECT_EQ(MakeCPath(library_, Path("Dlg\\About")), "dlg\\\\about");
    EXPECT_EQ(MakeCPath(library_, "MainForm"), "MainForm");
}

TEST_F(UtilsPathsLibraryTest, MakePathAuxCreatesEveryLevelAndKeepsTheCurrentFolder)
{
    const std::string before = os_->CurrentFolder();
    EXPECT_TRUE(MakePathAux(*os_, Path("one\\two\\three")));
    EXPECT_TRUE(Exists(Path("one\\two\\three")));
    EXPECT_EQ(os_->CurrentFolder(), before);

    // A file where a level should be: that level, and the ones below it,
    // cannot be made.
    WriteFile(Path("blocked"), "a file");
    EXPECT_FALSE(MakePathAux(*os_, Path("blocked\\inner")));
    EXPECT_FALSE(Exists(Path("blocked\\inner")));
    EXPECT_EQ(os_->CurrentFolder(), before);
}

} // namespace
} // namespace cbuilder::testing
