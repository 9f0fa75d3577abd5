// The fixture forms of data/ parsed from their files, as Formport reads them,
// against the intermediate XML expected of each, byte for byte. Their side
// files are found in data/ under the folder C:\Forms\ that the XML names.
#include "SideFile.h"
#include "VbFormParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace formport {
namespace {

constexpr std::string_view kFolder = "C:\\Forms\\";

std::string DataPath(const std::string& name)
{
    const char* folder = std::getenv("VELKAST_TEST_DATA");
    return std::string(folder ? folder : "data") + "/" + name;
}

// The side files of C:\Forms\ are those of the data folder.
class DataFolderSideFiles : public SideFileSource {
public:
    std::optional<std::string_view> Open(const std::string& path) override
    {
        if (!path.starts_with(kFolder))
            return std::nullopt;
        return disk_.Open(DataPath(path.substr(kFolder.size())));
    }

private:
    SideFilesOnDisk disk_;
};

TEST(Fixtures, EachFormGivesItsExpectedXml)
{
    for (const char* name : {"Controls", "Classic", "Carte"}) {
        const std::optional<std::string> form = ReadWholeFile(DataPath(std::string(name) + ".frm"));
        const std::optional<std::string> expected = ReadWholeFile(DataPath(std::string(name) + ".xml"));
        ASSERT_TRUE(form && expected) << name;
        DataFolderSideFiles sideFiles;
        const ParseResult result = ParseVbForm(*form, kFolder, sideFiles);
        EXPECT_TRUE(result.ok) << name << ": " << result.errorReport;
        EXPECT_EQ(result.xml, *expected) << name;
    }
}

TEST(Fixtures, ALowerCaseBeginIsASyntaxError)
{
    const std::optional<std::string> form = ReadWholeFile(DataPath("LowerCase.frm"));
    ASSERT_TRUE(form);
    DataFolderSideFiles sideFiles;
    const ParseResult result = ParseVbForm(*form, kFolder, sideFiles);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorReport, "Error while parsing input file\r\nError on line 2\r\n");
}

} // namespace
} // namespace formport
