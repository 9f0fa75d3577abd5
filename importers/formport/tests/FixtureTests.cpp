// The fixture forms of data/ parsed from their files, as Formport reads them,
// against the intermediate XML expected of each, byte for byte.
#include "FixtureSideFiles.h"
#include "VbFormParser.h"

#include <gtest/gtest.h>

#include <string>

namespace formport {
namespace {

using test::FixturePath;
using test::FixtureSideFiles;
using test::kFixtureFolder;

TEST(Fixtures, EachFormGivesItsExpectedXml)
{
    for (const char* name : {"Controls", "Classic", "Carte"}) {
        const std::optional<std::string> form = ReadWholeFile(FixturePath(std::string(name) + ".frm"));
        const std::optional<std::string> expected = ReadWholeFile(FixturePath(std::string(name) + ".xml"));
        ASSERT_TRUE(form && expected) << name;
        FixtureSideFiles sideFiles;
        const ParseResult result = ParseVbForm(*form, kFixtureFolder, sideFiles);
        EXPECT_TRUE(result.ok) << name << ": " << result.errorReport;
        EXPECT_EQ(result.xml, *expected) << name;
    }
}

TEST(Fixtures, ALowerCaseBeginIsASyntaxError)
{
    const std::optional<std::string> form = ReadWholeFile(FixturePath("LowerCase.frm"));
    ASSERT_TRUE(form);
    FixtureSideFiles sideFiles;
    const ParseResult result = ParseVbForm(*form, kFixtureFolder, sideFiles);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorReport, "Error while parsing input file\r\nError on line 2\r\n");
}

} // namespace
} // namespace formport
