// Tables for the "file, number" bitmap reference.
#include "IconFileName.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

// Checks how a bitmap reference is cut into a trimmed file name and a resource number, where a
// missing, unreadable or too large number gives 0 instead of an error.
TEST(IconFileName, SplitsAtTheFirstCommaAndReadsTheNumberLikeVal)
{
    struct Case { const wchar_t* text; const wchar_t* file; long resource; };
    // Reading stops at the first character that cannot continue the number: "1e" gives 1 while
    // "1e2" gives 100, and "2.5" loses its fraction.
    const Case cases[] = {
        {L"C:\\ctl\\grid.ocx, 1", L"C:\\ctl\\grid.ocx", 1},   {L"  a.dll ,  12abc", L"a.dll", 12},
        {L"a.dll", L"a.dll", 0},                              {L"a.dll,", L"a.dll", 0},
        {L"a.dll,x1", L"a.dll", 0},                           {L"a.dll,2,3", L"a.dll", 2},
        {L"a.dll,-4", L"a.dll", -4},                          {L"a.dll,2.5", L"a.dll", 2},
        {L"a.dll,1e2", L"a.dll", 100},                        {L"a.dll,1e", L"a.dll", 1},
        {L"a.dll,99999999999", L"a.dll", 0},                  {L"", L"", 0},
        {L",7", L"", 7},
    };
    for (const Case& c : cases) {
        const IconFileName name = ParseIconFileName(c.text);
        EXPECT_EQ(name.file, c.file) << c.text;
        EXPECT_EQ(name.resource, c.resource) << c.text;
    }
}
