// The names a design may carry into the import document: those the XML
// component takes and can query again.
#include "DesignName.h"

#include <gtest/gtest.h>

namespace velkast::resimport {
namespace {

TEST(DesignNameTest, AcceptsXmlNamesWithoutColon)
{
    for (const char* name : {"IDD_ABOUT", "DLG_101", "_x", "frmMain", "a.b-c", "Na\xe9ve"})
        EXPECT_TRUE(IsValidDesignName(name)) << name;
}

TEST(DesignNameTest, RefusesWhatTheComponentCannotQuery)
{
    for (const char* name : {"", "1BAD", "C:x", "a b", "x<y", "-a", ".a", "Quoted Name", "a/b", "a'b"})
        EXPECT_FALSE(IsValidDesignName(name)) << name;
}

} // namespace
} // namespace velkast::resimport
