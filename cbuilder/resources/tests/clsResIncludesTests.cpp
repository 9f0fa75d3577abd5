// The symbol header: reading, writing back, and where it goes.
#include "clsResIncludes.h"

#include "ResourceTestFolder.h"

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

using testing::ResourceTestFolder;

TEST(clsResIncludes, ReadsThreeWordDefinesOnly)
{
    ResourceTestFolder folder;
    folder.Write("resource.h",
                 "// symbols\r\n#define IDI_MAIN  \t 101\r\n#define ID_C 9 // comment\r\n"
                 "#define MACRO(x) (x + 1)\r\n#define ID_HEX 0x10\n#define\tID_TAB\t7\r#  define ID_NO 8\r\n");
    clsResIncludes header(folder.services);
    ASSERT_TRUE(header.LoadIncludeFile("resource.h", folder.Folder()));
    ASSERT_EQ(header.count(), 3);
    EXPECT_EQ(header.ID(1), "IDI_MAIN");
    EXPECT_EQ(header.value(1), "101");
    EXPECT_EQ(header.ID(2), "ID_HEX");
    EXPECT_EQ(header.ID(3), "ID_TAB");
    // Loaded once: a second file is not read.
    EXPECT_TRUE(header.LoadIncludeFile("other.h", folder.Folder()));
    EXPECT_EQ(header.FileName, "resource.h");

    // Rewritten lines get one blank and a TAB; other lines and ends stay.
    EXPECT_EQ(header.MakeText(),
              "// symbols\r\n#define IDI_MAIN\t101\r\n#define ID_C 9 // comment\r\n"
              "#define MACRO(x) (x + 1)\r\n#define ID_HEX\t0x10\n#define ID_TAB\t7\r#  define ID_NO 8\r\n");
}

TEST(clsResIncludes, CommentedDefinesOnlyGiveNoSymbol)
{
    ResourceTestFolder folder;
    folder.Write("resource.h", "#define A 1 // one\r\n#define B 2 /* two */\r\n");
    clsResIncludes header(folder.services);
    EXPECT_FALSE(header.LoadIncludeFile("resource.h", folder.Folder()));
    EXPECT_EQ(header.count(), 0);
}

TEST(clsResIncludes, SymbolsChangedAddedAndDropped)
{
    ResourceTestFolder folder;
    folder.Write("resource.h", "#define A 1\n#define B 2\n#define C 3");
    clsResIncludes header(folder.services);
    ASSERT_TRUE(header.LoadIncludeFile("resource.h", folder.Folder()));
    // The editor rewrites the table: B becomes a number (never written), C
    // falls off the end, a new symbol joins.
    header.SetCount(3);
    header.SetAt(1, "A", "10");
    header.SetAt(2, "100", "5");
    header.SetAt(3, "C", "3");
    header.SetCount(4);
    header.SetAt(4, "D_NEW", "0x20");
    EXPECT_EQ(header.MakeText(), "#define A\t10\n#define C\t3\n#define D_NEW\t0x20\n");
    header.SetCount(1);
    EXPECT_EQ(header.MakeText(), "#define A\t10\n");
    EXPECT_EQ(header.Save(folder.Folder()), "");
    EXPECT_EQ(folder.Read("resource.h"), "#define A\t10\n");
}

TEST(clsResIncludes, HeaderInAnotherFolderGoesBackThere)
{
    ResourceTestFolder folder;
    folder.Write("inc\\symbols.h", "#define A 1\r\n");
    clsResIncludes header(folder.services);
    ASSERT_TRUE(header.LoadIncludeFile("inc\\symbols.h", folder.Folder()));
    header.SetAt(1, "A", "2");
    EXPECT_EQ(header.TargetPath(folder.Folder()), folder.Path("inc\\symbols.h"));
    EXPECT_EQ(header.Save(folder.Folder()), "");
    EXPECT_EQ(folder.Read("inc\\symbols.h"), "#define A\t2\r\n");
    EXPECT_EQ(folder.Read("symbols.h"), "<missing>");
}

TEST(clsResIncludes, NeverReplacesLinesItDoesNotHold)
{
    ResourceTestFolder folder;
    std::string big;
    for (int i = 0; i < 4100; ++i)
        big += "#define S" + std::to_string(i) + " " + std::to_string(i) + "\r\n";
    folder.Write("big.h", big);
    clsResIncludes header(folder.services);
    EXPECT_FALSE(header.LoadIncludeFile("big.h", folder.Folder()));
    header.SetCount(1);
    header.SetAt(1, "X", "1");
    EXPECT_NE(header.CheckTarget(folder.Folder()), "");
    EXPECT_NE(header.Save(folder.Folder()).find("could not be read whole"), std::string::npos);
    EXPECT_EQ(folder.Read("big.h"), big);

    // A header the script never included, but which exists, is not replaced.
    folder.Write("resource.h", "// someone else's\r\n");
    clsResIncludes fresh(folder.services);
    fresh.FileName = "resource.h";
    fresh.SetCount(1);
    fresh.SetAt(1, "ID_X", "1");
    EXPECT_NE(fresh.Save(folder.Folder()).find("does not include it"), std::string::npos);
    EXPECT_EQ(folder.Read("resource.h"), "// someone else's\r\n");

    // A new header is written with CR LF, and then counts as its own.
    fresh.FileName = "new.h";
    EXPECT_EQ(fresh.Save(folder.Folder()), "");
    EXPECT_EQ(folder.Read("new.h"), "#define ID_X\t1\r\n");
    EXPECT_EQ(fresh.Save(folder.Folder()), "");
}

TEST(clsResIncludes, TakesAtMost1024SymbolsFromAFile)
{
    ResourceTestFolder folder;
    std::string text;
    for (int i = 1; i <= 1030; ++i)
        text += "#define S" + std::to_string(i) + " " + std::to_string(i) + "\n";
    folder.Write("many.h", text);
    clsResIncludes header(folder.services);
    ASSERT_TRUE(header.LoadIncludeFile("many.h", folder.Folder()));
    EXPECT_EQ(header.count(), 1024);
    EXPECT_EQ(header.ID(1024), "S1024");
    // The later definitions stay plain lines, written as they were.
    const std::string written = header.MakeText();
    EXPECT_NE(written.find("#define S1024\t1024\n#define S1025 1025\n"), std::string::npos);
    EXPECT_EQ(written.size(), text.size());
}

} // namespace
} // namespace cbuilder::resources
