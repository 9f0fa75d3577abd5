// Tables of the search's limit and messages, the project file kinds, the
// Where proposal and the find text taken from a selection.
#include "SearchRules.h"

#include <gtest/gtest.h>

using namespace velkast::workspace;

// Checks the small rules around a search: its messages and limit, the project file kinds it reads,
// the folder it proposes and the find text it takes from a selection. Each is a function called
// with plain values, so the checks do not depend on one another.
TEST(SearchRules, LimitAndMessages)
{
    EXPECT_EQ(SearchStartMessage(L"foo"), L"Search for 'foo'");
    EXPECT_EQ(SearchEndMessage(0), L"Search finished");
    EXPECT_EQ(SearchEndMessage(100), L"Search finished");
    // Exactly 100 hits still count as a finished search; the 101st makes it an aborted one.
    EXPECT_EQ(SearchEndMessage(101), L"More than 100 instances found; search aborted");
    EXPECT_FALSE(LimitPassed(100));
    EXPECT_TRUE(LimitPassed(150));
}

TEST(SearchRules, ProjectKinds)
{
    EXPECT_TRUE(IsSearchedProjectFile(1));
    EXPECT_TRUE(IsSearchedProjectFile(2));
    for (long kind : {0L, 3L, 4L, 5L, 6L})
        EXPECT_FALSE(IsSearchedProjectFile(kind)) << kind;
}

TEST(SearchRules, ProposedWhere)
{
    EXPECT_EQ(ProposedWhere(L"C:\\p\\", L"C:\\cur"), L"C:\\p\\");
    EXPECT_EQ(ProposedWhere(L"C:\\p", L"C:\\cur"), L"C:\\p\\");
    // The project folder comes first, then the current folder, then the root of C:. A missing
    // final backslash is added.
    EXPECT_EQ(ProposedWhere(L"", L"C:\\cur"), L"C:\\cur\\");
    EXPECT_EQ(ProposedWhere(L"", L""), L"C:\\");
}

TEST(SearchRules, FindTextFromSelection)
{
    EXPECT_EQ(FindTextFromSelection(L"int main(void)\r\n{\r\n\tx = 1;"), L"int main(void){x = 1;");
    EXPECT_EQ(FindTextFromSelection(L"\r\n\t"), L"");
    EXPECT_EQ(FindTextFromSelection(L"a  b"), L"a  b");
}
