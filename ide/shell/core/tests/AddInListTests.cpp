// Tables for the add-in list file and the add-in manager's entry texts.
#include "AddInList.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using List = std::vector<std::string>;

TEST(AddInList, TheListFileReadsAsItsEntries)
{
    struct Case { const char* what; List lines; List progIds; };
    // A missing entry and an empty one differ: with Count=3, key 2 is absent and reads as the
    // default VelkCBuilder.Builder, while "3addin=" stays empty. A missing Count reads as one
    // entry, but an empty, negative or non-numeric one gives none. 4294967297 is 2^32 + 1, which
    // would wrap to 1 in 32 bits; it must give no entry.
    const Case cases[] = {
        {"absent", {}, {"VelkCBuilder.Builder"}},
        {"Count 0", {"Count=0", "1Addin=Other.AddIn"}, {}},
        {"Count 3, key 2 missing, key 3 empty", {"Count=3", "1AddIn=First.AddIn", "3addin="},
         {"First.AddIn", "VelkCBuilder.Builder", ""}},
        {"keys in any case, blanks around", {" COUNT = 2 ", "1ADDIN = A.B ", "2addIn=C.D"}, {"A.B", "C.D"}},
        {"higher keys beyond Count", {"Count=1", "1AddIn=A.B", "2AddIn=C.D"}, {"A.B"}},
        {"a negative count", {"Count=-1"}, {}},
        {"beyond 16 bits", {"Count=32768"}, {}},
        {"far beyond", {"Count=4294967297"}, {}},
        {"not a number", {"Count=many"}, {}},
        {"digits then text", {"Count=2x", "1Addin=A.B", "2Addin=C.D"}, {"A.B", "C.D"}},
        {"empty count", {"Count="}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAddInList(c.lines), c.progIds) << c.what;
    // Only key 1 is present, yet the list gets its full length, because each missing key still
    // takes a place.
    EXPECT_EQ(ReadAddInList({"Count=32767", "1Addin="}).size(), 32767u) << "the largest count";
    // A value of 300 characters is cut to 254.
    EXPECT_EQ(ReadAddInList({"1Addin=" + std::string(300, 'x')}).front().size(), 254u);
}

TEST(AddInList, OkWritesTheCountAndTheKeysWithAddIn)
{
    using Values = std::vector<std::pair<std::string, std::string>>;
    // An empty list must still write its Count: without that line it would read back as the one
    // default entry.
    EXPECT_EQ(AddInListValues({}), (Values{{"Count", "0"}}));
    EXPECT_EQ(AddInListValues({"A.B", "C.D"}), (Values{{"Count", "2"}, {"1AddIn", "A.B"}, {"2AddIn", "C.D"}}));
    // What is written reads back as the same list.
    std::vector<std::string> lines;
    for (const auto& [key, value] : AddInListValues({"A.B", "C.D"}))
        lines.push_back(key + "=" + value);
    EXPECT_EQ(ReadAddInList(lines), (List{"A.B", "C.D"}));
}

TEST(AddInList, EntryTextsAndTheirProgIds)
{
    EXPECT_EQ(AddInEntryText("C++ Builder", "VelkCBuilder.Builder"), "C++ Builder (VelkCBuilder.Builder)");
    EXPECT_EQ(AddInEntryText("", "A.B"), "(A.B)");
    struct Case { const char* entry; const char* progId; };
    // The last opening parenthesis counts, so "(beta)" stays part of the name. The closing one may
    // be missing, and a text without parentheses gives an empty ProgID.
    const Case cases[] = {
        {"C++ Builder (VelkCBuilder.Builder)", "VelkCBuilder.Builder"},
        {"Wizard (beta) (Tabulo.Wizard)", "Tabulo.Wizard"},
        {"(A.B)", "A.B"},
        {"no parentheses", ""},
        {"Name (A.B", "A.B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgIdOfEntry(c.entry), c.progId) << c.entry;
}
