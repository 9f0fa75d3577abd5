// Tables for the file dialogs' texts: filters, start folders, selections.
#include "DialogText.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using namespace std::string_literals;

TEST(ConvertFilter, AFinalBarMakesNoDifference)
{
    // The s suffix keeps the NULs inside the text; a plain literal would end at the first one.
    // Each description and each pattern closes with its own NUL.
    const std::string expected = "All files (*.*)\0*.*\0"s;
    EXPECT_EQ(ConvertFilter("All files (*.*)|*.*"), expected);
    EXPECT_EQ(ConvertFilter("All files (*.*)|*.*|"), expected);
    EXPECT_EQ(ConvertFilter("Form files (*.form)|*.form|All files (*.*)|*.*"),
              "Form files (*.form)\0*.form\0All files (*.*)\0*.*\0"s);
    EXPECT_EQ(ConvertFilter(""), "\0"s);
}

TEST(InitialOpenFolder, TheRememberedFolderWinsOnlyOverAnEmptyOrCurrentFolder)
{
    struct Case { const char* remembered; const char* initDir; const char* expected; };
    // The current folder is D:\Current throughout. E:\Other is neither empty nor that folder, so
    // it is kept as a deliberate choice, while an empty remembered folder never replaces anything.
    const Case cases[] = {
        {"C:\\Work\\", "", "C:\\Work\\"},
        {"C:\\Work\\", "D:\\Current", "C:\\Work\\"},
        {"C:\\Work\\", "E:\\Other", "E:\\Other"},
        {"", "", ""},
        {"", "E:\\Other", "E:\\Other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InitialOpenFolder(c.remembered, c.initDir, "D:\\Current"), c.expected) << c.initDir;
}

TEST(TextBeforeNul, TheBufferUpToItsFirstNulOrTrimmed)
{
    // What follows the NUL is leftover buffer and is dropped. Without a NUL, the blanks at both
    // ends are trimmed and those inside stay.
    EXPECT_EQ(TextBeforeNul("C:\\a.cpp\0   "s), "C:\\a.cpp");
    EXPECT_EQ(TextBeforeNul("  C:\\a b.cpp   "), "C:\\a b.cpp");
    EXPECT_EQ(TextBeforeNul("    "), "");
}

TEST(SelectedFiles, WalksOneOrSeveralFilesOfASelection)
{
    struct Case { std::string list; std::vector<std::string> expected; };
    // One file comes as a full path. Several come as the folder followed by bare names, each ended
    // by a NUL, and the folder must be put before each name. A text without any NUL yields no
    // file.
    const Case cases[] = {
        {"C:\\Src\\a.cpp\0\0"s, {"C:\\Src\\a.cpp"}},
        {"C:\\Src\0a.cpp\0b.h\0\0"s, {"C:\\Src\\a.cpp", "C:\\Src\\b.h"}},
        {"C:\\\0a.cpp\0b.h\0\0"s, {"C:\\a.cpp", "C:\\b.h"}},  // the root: no doubled backslash
        {"no nul at all", {}},
        {""s, {}},
    };
    for (const Case& c : cases) {
        SelectedFiles selection;
        std::vector<std::string> walked;
        // An empty name marks the end, so an empty selection leaves the loop before its first
        // step.
        for (std::string file = selection.GetFirstSelectedFile(c.list); !file.empty();
             file = selection.GetNextSelectedFile())
            walked.push_back(file);
        EXPECT_EQ(walked, c.expected);
        EXPECT_EQ(selection.GetNextSelectedFile(), "") << "the walk stays at its end";
    }
}

TEST(SelectedFiles, ANewFirstCallStartsOver)
{
    SelectedFiles selection;
    const std::string list = "C:\\Src\0a.cpp\0b.h\0\0"s;
    EXPECT_EQ(selection.GetFirstSelectedFile(list), "C:\\Src\\a.cpp");
    // The second first call must reset the position as well as the list; otherwise the next call
    // would not give b.h.
    EXPECT_EQ(selection.GetFirstSelectedFile(list), "C:\\Src\\a.cpp");
    EXPECT_EQ(selection.GetNextSelectedFile(), "C:\\Src\\b.h");
}

TEST(FontDialogHeight, RoundsTheSizeThenTheHeightHalvesToEven)
{
    struct Case { double size; int dpi; long height; };
    // The height is the rounded size times dpi / 72, rounded again and negated. For 11.5 at 96 the
    // size becomes 12 and 12 * 96 / 72 = 16, so -16. Rounding once would give 15.33 and so -15.
    // Windows reads a negative font height as character height, not cell height.
    const Case cases[] = {
        {10, 96, -13},    // 13.33
        {10.5, 96, -13},  // the size rounds to 10
        {11.5, 96, -16},  // the size rounds to 12
        {9, 96, -12},
        {13.5, 72, -14},  // 14 points at 72 pixels per inch
        {12.5, 72, -12},
        {6, 108, -9},     // exactly 9
        {3, 60, -2},      // 2.5 rounds to 2
        {0, 96, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontDialogHeight(c.size, c.dpi), c.height) << c.size << " at " << c.dpi;
}
