// The help-file list in CBUILDER.INI, the folder lists of the builder
// options, and the configuration names of the configuration dialogs.
#include "CCompiler.h"
#include "ConfigurationNames.h"
#include "DirectoryOption.h"
#include "clsHelpFiles.h"
#include "mdlBuild.h"
#include "mdlINIFile.h"

#include "NativeLibrary.h"

namespace cbuilder::testing {
namespace {

using HelpFilesTest = NativeLibraryTest;

TEST_F(HelpFilesTest, FreshInstallationHasTheTwoBuiltInEntries)
{
    clsHelpFiles help(library_);
    help.LoadHelpFiles();
    // Entries are numbered from 1, so the count is also the last valid number.
    ASSERT_EQ(help.HelpFileCount(), 2);
    EXPECT_EQ(help.HelpFileCategory(1), "Velkast Library Reference");
    EXPECT_EQ(help.HelpFile(1), library_.builderFolder + "\\..\\Help\\Vkl.chm");
    EXPECT_EQ(help.HelpFileCategory(2), "Win32 Help");
    EXPECT_EQ(help.HelpFile(2), "");

    // A class whose name begins with Velk, in upper or lower case, is looked up in the library
    // reference.
    EXPECT_EQ(help.GetHelpFileForClass("VelkWindow"), help.HelpFile(1));
    EXPECT_EQ(help.GetHelpFileForClass("velkApp"), help.HelpFile(1));
    EXPECT_EQ(help.GetHelpFileForClass("CString"), "");
    // Globals and the empty name belong to Win32 Help, which has no file yet, so the answer is
    // empty for another reason than for CString, which belongs to no category.
    EXPECT_EQ(help.GetHelpFileForClass("Globals"), "");
    EXPECT_EQ(help.GetHelpFileForClass(""), "");

    const std::vector<clsHelpFiles::HelpListRow> list = help.GetHelpList();
    ASSERT_EQ(list.size(), 3u);
    // The list opens with an empty row, so here entry n of the help files stands at list[n].
    EXPECT_EQ(list[0], (clsHelpFiles::HelpListRow{"", "", ""}));
    EXPECT_EQ(list[2], (clsHelpFiles::HelpListRow{"", "Win32 Help", ""}));
    EXPECT_FALSE(Exists(BuilderOptionsFile(library_))) << "loading writes nothing";
}

TEST_F(HelpFilesTest, CountOfZeroOrLessGivesTheBuiltInEntries)
{
    // A count that is no number is treated like zero. The entry in the file is then ignored
    // altogether, which is why Mine does not show up as category 1.
    for (const char* count : {"0", "-3", "many"}) {
        WriteFile(BuilderOptionsFile(library_),
                  std::string("[Help Files]\r\nCount=") + count + "\r\nCategory1=Mine\r\nFileName1=C:\\m.chm\r\n");
        clsHelpFiles help(library_);
        help.LoadHelpFiles();
        EXPECT_EQ(help.HelpFileCount(), 2) << count;
        EXPECT_EQ(help.HelpFileCategory(1), "Velkast Library Reference") << count;
    }
}

TEST_F(HelpFilesTest, LookupFollowsTheCategoriesAndFallsBackToEntryOne)
{
    WriteFile(BuilderOptionsFile(library_), "[Help Files]\r\nCount=3\r\n"
                                            "Category1=My Reference\r\nFileName1=C:\\ref.chm\r\n"
                                            "Category2=Win32 Help\r\nFileName2=C:\\win32.hlp\r\n"
                                            "Category3=Velkast Library Reference \r\nFileName3=C:\\other.chm\r\n");
    clsHelpFiles help(library_);
    help.LoadHelpFiles();
    ASSERT_EQ(help.HelpFileCount(), 3);
    EXPECT_EQ(help.GetHelpFileForClass("Globals"), "C:\\win32.hlp");
    // The profile functions drop the blank after the third category, so it
    // matches exactly.
    EXPECT_EQ(help.GetHelpFileForClass("VelkButton"), "C:\\other.chm");

    // Lookup compares categories exactly, so a small l in "library" is enough to miss. The class
    // still gets help, from entry 1.
    help.SetHelpFileCategory(3, "Velkast library reference");
    EXPECT_EQ(help.GetHelpFileForClass("VelkButton"), "C:\\ref.chm") << "no exact match: entry 1";
    help.SetHelpFileCategory(2, "win32 help");
    EXPECT_EQ(help.GetHelpFileForClass(""), "C:\\ref.chm");
    // One letter short of Velk, the name belongs to no category, and entry 1 does not step in for
    // it.
    EXPECT_EQ(help.GetHelpFileForClass("Vel"), "");
}

TEST_F(HelpFilesTest, OutOfRangeNumbersAndCountChanges)
{
    clsHelpFiles help(library_);
    help.LoadHelpFiles();
    // With two entries the valid numbers are 1 and 2. On either side of them setting does nothing
    // and reading gives an empty string.
    for (std::int16_t index : {0, 3, -1}) {
        help.SetHelpFile(index, "x");
        help.SetHelpFileCategory(index, "x");
        EXPECT_EQ(help.HelpFile(index), "") << index;
        EXPECT_EQ(help.HelpFileCategory(index), "") << index;
    }
    // Zero and negative counts are ignored, so the list is never emptied this way.
    help.SetHelpFileCount(0);
    EXPECT_EQ(help.HelpFileCount(), 2);
    help.SetHelpFileCount(-4);
    EXPECT_EQ(help.HelpFileCount(), 2);
    // Growing keeps the entries that are there and adds empty ones behind them.
    help.SetHelpFileCount(4);
    EXPECT_EQ(help.HelpFileCount(), 4);
    EXPECT_EQ(help.HelpFileCategory(1), "Velkast Library Reference") << "entries kept";
    EXPECT_EQ(help.HelpFileCategory(4), "");
    // Shrinking drops the tail: number 2 is now out of range and reads as empty.
    help.SetHelpFileCount(1);
    EXPECT_EQ(help.HelpFileCount(), 1);
    EXPECT_EQ(help.HelpFileCategory(2), "");
}

TEST_F(HelpFilesTest, ShortenedListKeepsTheKeysBeyondCount)
{
    clsHelpFiles help(library_);
    help.SetHelpFileCount(5);
    for (std::int16_t i = 1; i <= 5; ++i) {
        help.SetHelpFileCategory(i, "Cat" + std::to_string(i));
        help.SetHelpFile(i, "C:\\h" + std::to_string(i) + ".chm");
    }
    help.SaveHelpFiles();
    // The second save writes Count=3 and the first three entries. It does not delete keys, so
    // entries 4 and 5 stay in the file from the first save.
    help.SetHelpFileCount(3);
    help.SaveHelpFiles();
    EXPECT_EQ(ReadFile(BuilderOptionsFile(library_)),
              "[Help Files]\r\nCount=3\r\n"
              "Category1=Cat1\r\nFileName1=C:\\h1.chm\r\nCategory2=Cat2\r\nFileName2=C:\\h2.chm\r\n"
              "Category3=Cat3\r\nFileName3=C:\\h3.chm\r\nCategory4=Cat4\r\nFileName4=C:\\h4.chm\r\n"
              "Category5=Cat5\r\nFileName5=C:\\h5.chm\r\n");

    clsHelpFiles reloaded(library_);
    reloaded.LoadHelpFiles();
    // Count alone decides how much is read, so the leftover keys do not bring back entries 4 and
    // 5.
    EXPECT_EQ(reloaded.HelpFileCount(), 3);
    EXPECT_EQ(reloaded.HelpFile(3), "C:\\h3.chm");
    EXPECT_EQ(reloaded.HelpFile(4), "");
}

TEST_F(HelpFilesTest, CountIsCutToWhatTheFileCanHold)
{
    // A damaged count: the file holds two entries and could hold no more
    // than a handful of empty ones.
    const std::string content = "[Help Files]\r\nCount=2000000000\r\n"
                                "Category1=A\r\nFileName1=C:\\a.chm\r\nCategory2=B\r\nFileName2=C:\\b.chm\r\n";
    WriteFile(BuilderOptionsFile(library_), content);
    clsHelpFiles help(library_);
    help.LoadHelpFiles();
    // An empty entry takes at least 24 bytes, 12 for "Category1=" with its line end and 12 for
    // "FileName1=". The content is 98 bytes long, so the count is cut to 4: the two real entries
    // and two empty ones.
    EXPECT_EQ(help.HelpFileCount(), static_cast<std::int16_t>(content.size() / 24));
    EXPECT_EQ(help.HelpFile(2), "C:\\b.chm");

    // A count the file holds in full is taken as it is, missing keys empty.
    WriteFile(BuilderOptionsFile(library_), "[Help Files]\r\nCount=3\r\n"
                                            "Category1=A\r\nFileName1=\r\nCategory2=B\r\nFileName2=\r\n"
                                            "Category3=C\r\nFileName3=\r\n");
    // This content is 98 bytes long too and allows 4, so Count=3 is not cut. Loading into the same
    // object replaces the list from the first file.
    help.LoadHelpFiles();
    EXPECT_EQ(help.HelpFileCount(), 3);
}

TEST_F(HelpFilesTest, FileDialogStartsInTheCurrentFolderForABareName)
{
    // The backslash is added because the function returns a folder with its closing backslash, as
    // the full path below shows.
    const std::string current = library_.os->CurrentFolder() + "\\";
    EXPECT_EQ(HelpFileStartFolder(library_, "vkl.chm"), current);
    EXPECT_EQ(HelpFileStartFolder(library_, ""), current);
    EXPECT_EQ(HelpFileStartFolder(library_, "C:\\help\\vkl.chm"), "C:\\help\\");
}

TEST(DirectoryOption, RowsOfAnOptionValue)
{
    using Rows = std::vector<std::string>;
    // A semicolon ends a row and does not open a new one: the last one in "c:\a;c:\b;" adds
    // nothing, and ";" alone is one empty row.
    EXPECT_EQ(SplitDirectoryOption("c:\\a;c:\\b;"), (Rows{"c:\\a", "c:\\b"}));
    EXPECT_EQ(SplitDirectoryOption("c:\\a;;d:\\x"), (Rows{"c:\\a", "", "d:\\x"}));
    EXPECT_EQ(SplitDirectoryOption(""), Rows{});
    EXPECT_EQ(SplitDirectoryOption(";"), Rows{""});
}

TEST(DirectoryOption, ValueOfRows)
{
    struct Case {
        std::vector<std::string> rows;
        const char* value;
    };
    const Case cases[] = {
        {{"c:\\inc", "C:\\INC\\", "", "d:\\x"}, "c:\\inc\\;d:\\x\\;"},
        {{"c:\\x", "C:\\X\\"}, "c:\\x\\;"},
        {{"\\", "c:\\a", "", "\\", "c:\\a\\"}, "c:\\a\\;"},
        {{""}, ""},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinDirectoryOption(c.rows), c.value) << c.value;
}

using ConfigurationNamesTest = NativeLibraryTest;

TEST_F(ConfigurationNamesTest, BatchListSkipsEmptyNamesAndStopsAtNum)
{
    OpenProject();
    SetCompilerOption("MINGW");
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
    // The section name begins with the prefix of the active compiler, so the option has to be set
    // before the compiler is fetched.
    const std::string section = compiler->CompilerPrefix() + "Configs";
    struct Case {
        const char* keys;
        // No value means that Num is missing or zero. An empty list means that Num was given but
        // the names it covers are empty.
        std::optional<std::vector<std::string>> names;
    };
    // The list keeps the order of the numbers and stops at Num, so Config4 is left out with Num=3.
    // A Num far beyond the keys gives just the names that exist.
    const Case cases[] = {
        {"Num=3\r\nConfig1=A\r\nConfig2=\r\nConfig3=C\r\nConfig4=D\r\n", std::vector<std::string>{"A", "C"}},
        {"Num=1\r\nConfig1=\r\n", std::vector<std::string>{}},
        {"Config1=A\r\n", std::nullopt},
        {"Num=0\r\nConfig1=A\r\n", std::nullopt},
        {"Num=2000000000\r\nConfig1=A\r\nConfig2=B\r\n", std::vector<std::string>{"A", "B"}},
    };
    for (const Case& c : cases) {
        WriteFile(library_.SettingsFileName(), "[" + section + "]\r\n" + c.keys);
        EXPECT_EQ(ListedConfigurationNames(library_, *compiler), c.names) << c.keys;
    }
}

TEST(ConfigurationNames, NamesThatWouldEndTheQuotesOfTheBuildAreRefused)
{
    // An empty answer means no objection, and the empty name draws none here either.
    EXPECT_EQ(NewConfigurationNameProblem("Win32 - Profile"), "");
    EXPECT_EQ(NewConfigurationNameProblem(""), "");
    // The byte AE is 174, the character that stands for a double quote on the Runwrap command
    // line, so a name holding it would come back with a quote and is refused like one.
    for (const char* name : {"My \"fast\" build", "Fast\xAE", "\""})
        EXPECT_NE(NewConfigurationNameProblem(name).find("double quote"), std::string::npos) << name;
}

} // namespace
} // namespace cbuilder::testing
