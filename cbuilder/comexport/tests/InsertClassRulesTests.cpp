// The text rules of class insertion: the file stem of a control's ProgID,
// the files a class name proposes and the names they are written under, the
// checks of class names and prefixes, the filling of gallery templates, the
// control style sheet's class list, the imported-server marks and the
// ISORT_ORDER tags.
#include "ClassListReader.h"
#include "ImportedServerTag.h"
#include "InsertClassNames.h"
#include "ProgIDStem.h"
#include "SortOrderTag.h"

#include <gtest/gtest.h>

namespace cbuilder::comexport {
namespace {

// Runs free functions on literal strings and compares what they return, so the tests share no
// state and can run in any order. Most go through a table of cases and print the failing input.
// Where "nothing" must differ from an empty text, as with a class's file names, a server mark or a
// sort order update, the function answers an optional; a ProgID or class list with nothing to give
// yields an empty text.
TEST(InsertClassRules, ProgIDStemDropsTheVersionSuffixAndTheLibraryPart)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Lib.Calendar.7", "Calendar"},
        {"HILITOR.HilitorCtrl", "HilitorCtrl"},
        {"HILITOR.HilitorCtrl.1", "HilitorCtrl"},
        {"Calendar", "Calendar"},
        {"Calendar.7", "Calendar"},
        {"Lib. Calendar .12", "Calendar"},
        {"Lib.Calendar.Ctrl", "Calendar.Ctrl"},
        {"A.B.C.2", "B.C"},
        {"", ""},
    };
    for (const auto& [progID, stem] : cases)
        EXPECT_EQ(ProgIDStem(progID), stem) << progID;
}

TEST(InsertClassRules, AClassNameProposesItsFilesUnlessItIsUnderscoresOnly)
{
    // Shown as an ASSERT below because names is dereferenced right after it.
    const std::optional<ClassFileNames> names = FileNamesForClass("MyList");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->Implementation, "MyList.cpp");
    EXPECT_EQ(names->Definition, "MyList.h");
    EXPECT_TRUE(FileNamesForClass("_My_"));
    for (const char* name : {"", "_", "___"})
        EXPECT_FALSE(FileNamesForClass(name)) << name;
}

TEST(InsertClassRules, FilesAreWrittenInTheProjectFolderOrRelativeToIt)
{
    const char* project = "C:\\Work\\App\\";
    // The folder is compared without regard to case, and the result takes the project's own
    // spelling. A file directly in the project folder gets its full path, one in a subfolder or a
    // sibling folder a relative path, and one on another drive stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"MyList.cpp", "C:\\Work\\App\\MyList.cpp"},
        {"c:\\work\\app\\MyList.cpp", "C:\\Work\\App\\MyList.cpp"},
        {"C:\\Work\\common\\MyList.cpp", "..\\common\\MyList.cpp"},
        {"C:\\Work\\App\\sub\\MyList.h", "sub\\MyList.h"},
        {"D:\\Other\\MyList.h", "D:\\Other\\MyList.h"},
        {"..\\common\\MyList.cpp", "..\\common\\MyList.cpp"},
    };
    for (const auto& [name, written] : cases)
        EXPECT_EQ(MakeFileName__(name, project), written) << name;
}

TEST(InsertClassRules, ClassNamesAndPrefixesMustBeLegalCppNames)
{
    for (const char* legal : {"MyList", "_My_", "CList2", "AX"}) {
        EXPECT_TRUE(IsLegalClassName(legal)) << legal;
        EXPECT_TRUE(IsLegalClassPrefix(legal)) << legal;
    }
    // Keywords are refused along with bad characters, and so are letters outside ASCII such as the
    // byte E9.
    for (const char* illegal : {"", "2List", "My List", "My&List", "a=b", "class", "int", "My\xE9List", "My-List"})
        EXPECT_FALSE(IsLegalClassName(illegal)) << illegal;
    // Unlike a class name, a prefix may be empty.
    EXPECT_TRUE(IsLegalClassPrefix(""));
    for (const char* illegal : {"A X", "&", "struct", "\x80"})
        EXPECT_FALSE(IsLegalClassPrefix(illegal)) << illegal;
}

TEST(InsertClassRules, TemplatesGetEveryPlaceholderReplaced)
{
    EXPECT_EQ(FillClassTemplate("#include \"<%def_file%>\"\n<%class%>::<%class%>() {}\n<%class%>::~<%class%>() {}\n",
                  "MyList", "lists.h"),
        "#include \"lists.h\"\nMyList::MyList() {}\nMyList::~MyList() {}\n");
    EXPECT_EQ(FillClassTemplate("no placeholders", "MyList", "MyList.h"), "no placeholders");
    // An empty class name is not refused here; its placeholders simply vanish.
    EXPECT_EQ(FillClassTemplate("<%class%><%class%>", "", "x"), "");
}

TEST(InsertClassRules, TheClassListNamesTheFirstNonSourceClassOfTheControlsSection)
{
    const char* control = "{11111111-2222-3333-4444-555555555555}";
    // The number after "@@" is a set of bits, and bit 2 marks a source interface. 3 contains it (1
    // + 2), so AXA is passed over; 4096 and 1 do not, so those classes are taken. A missing number
    // counts as no bits set. Either a space or "|" may stand before the number, and lines may end
    // in CRLF or LF.
    const std::pair<const char*, const char*> cases[] = {
        // the right section: the source interface is passed over
        {"{00000000-0000-0000-0000-000000000000}\r\nCOther@@ 0\r\n"
         "{11111111-2222-3333-4444-555555555555}\r\nAXEvents@@ 2\r\nAXHilitorCtrl@@ 0\r\nAXSecond@@ 0\r\n",
            "AXHilitorCtrl"},
        // flags with other bits, and the source bit among them
        {"{11111111-2222-3333-4444-555555555555}\nAXA@@|3\nAXB@@|4096\n", "AXB"},
        // lines without "@@" are ignored; a class before any section does not count
        {"AXLoose@@ 0\n{11111111-2222-3333-4444-555555555555}\nsome text\nAXCtrl@@ 1\n", "AXCtrl"},
        // the next section ends the reading
        {"{11111111-2222-3333-4444-555555555555}\nAXEvents@@ 2\n{99999999-2222-3333-4444-555555555555}\nAXX@@ 0\n",
            ""},
        // the CLSID is compared exactly
        {"{11111111-2222-3333-4444-555555555555} \nAXA@@ 0\n", ""},
        {"{11111111-2222-3333-4444-555555555555}\nAXA@@\n", "AXA"},
        {"", ""},
    };
    for (const auto& [list, wrapper] : cases)
        EXPECT_EQ(WrapperClassOf(list, control), wrapper) << list;
}

TEST(InsertClassRules, ImportedServerMarksAreReadFromDefinitionFilesOnly)
{
    // Slashes in the path are turned into backslashes, which keeps the first "/" of the tag free
    // to separate the file from the library name.
    EXPECT_EQ(MakeImportedServerTag("C:\\Servers\\calc.dll", "CalcLib"), "asvr:C:\\Servers\\calc.dll/CalcLib");
    EXPECT_EQ(MakeImportedServerTag("Z:/servers/calc.dll", "CalcLib"), "asvr:Z:\\servers\\calc.dll/CalcLib");
    struct Case {
        const char* userData;
        std::optional<std::pair<const char*, const char*>> server;
    };
    // The split is at the first "/", so "a/b/c" gives "a" and "b/c". Without one, the library name
    // is empty. The prefix is compared with exact case.
    const Case cases[] = {
        {"asvr:C:\\Servers\\calc.dll/CalcLib", std::pair{"C:\\Servers\\calc.dll", "CalcLib"}},
        {"asvr:C:\\calc.dll", std::pair{"C:\\calc.dll", ""}},
        {"asvr:a/b/c", std::pair{"a", "b/c"}},
        {"asvr:", std::pair{"", ""}},
        {"ASVR:C:\\calc.dll/CalcLib", std::nullopt},
        {"HILITOR.HilitorCtrl", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ImportedServer> server = ReadImportedServerTag(c.userData);
        // Stops the test when only one side has a value, since both are dereferenced below.
        ASSERT_EQ(server.has_value(), c.server.has_value()) << c.userData;
        if (server) {
            EXPECT_EQ(server->ServerFile, c.server->first);
            EXPECT_EQ(server->LibraryName, c.server->second);
        }
    }
    // Only entries of kind 2 with a readable mark count, and their order is kept. Of the five, the
    // one of kind 1 and the one with empty text drop out, which leaves three.
    const std::vector<ImportedServer> servers = ImportedServersOf({
        {2, "asvr:one.dll/One"},
        {1, "asvr:one.dll/One"},
        {2, ""},
        {2, "asvr:two.tlb/Two"},
        {2, "asvr:three.exe/Three"},
    });
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers[0].ServerFile, "one.dll");
    EXPECT_EQ(servers[1].LibraryName, "Two");
    EXPECT_EQ(servers[2].ServerFile, "three.exe");
    EXPECT_TRUE(ImportedServersOf({{1, "asvr:one.dll/One"}, {2, "x"}}).empty());
}

TEST(InsertClassRules, SortOrderTagsKeepTheLowestLevelReached)
{
    // The tag has exactly six digits: shorter numbers are padded with zeros, and longer ones keep
    // their last six, so 1234567 becomes "234567".
    EXPECT_EQ(SortOrderTag(9999), "009999");
    EXPECT_EQ(SortOrderTag(9998), "009998");
    EXPECT_EQ(SortOrderTag(1), "000001");
    EXPECT_EQ(SortOrderTag(1234567), "234567");
    // An empty optional as the result means there is nothing to write. A first tag is always
    // written, a lower level replaces a higher one, and an equal or higher level changes nothing.
    // A tag that exists but is empty is not the same as no tag: it is left alone.
    EXPECT_EQ(SortOrderUpdate(std::nullopt, 9999), "009999");
    EXPECT_EQ(SortOrderUpdate("009999", 9998), "009998");
    EXPECT_EQ(SortOrderUpdate("009998", 9999), std::nullopt);
    EXPECT_EQ(SortOrderUpdate("009999", 9999), std::nullopt);
    EXPECT_EQ(SortOrderUpdate("", 9999), std::nullopt);
}

} // namespace
} // namespace cbuilder::comexport
