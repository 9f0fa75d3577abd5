// The reader's list of dialogs over the fixture and over files put
// together here, and the walk over files that are cut or lie about their
// sizes: it fails with a text naming the offset, and never reads outside
// the file (the sanitizers watch every read).
#include "FakeDialogPlatform.h"
#include "ResFileReader.h"
#include "ResourceFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velkast::resimport::testing {
namespace {

constexpr std::uint16_t DialogType = 5;

class ResFileReaderTest : public ::testing::Test {
protected:
    ResFileReaderTest() : platform(MakeTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

    FakeDialogPlatform platform;
};

// windres writes the named dialogs sorted and upper-cased, then the
// numbered one; the empty first resource (type 0, 32-byte header) and the
// icons the dialogs name are no dialogs.
TEST_F(ResFileReaderTest, ListsTheFixturesDialogsByNameAndTemplateOffset)
{
    ResFileReader reader(platform);
    ASSERT_TRUE(reader.Load(FixtureResPath())) << reader.ErrorText();
    EXPECT_EQ(reader.ErrorText(), "");
    const std::vector<std::string> expected = {"IDD_ABOUT",  "IDD_CLASSES",  "IDD_EXTENDED",
                                               "IDD_LONGFACE", "IDD_LOWER", "IDD_NOFONT", "DLG_100"};
    ASSERT_EQ(reader.GetCount(), static_cast<int>(expected.size()));
    const Bytes file = ReadBytes(FixtureResPath());
    for (int i = 0; i < reader.GetCount(); ++i) {
        EXPECT_EQ(reader.GetName(i), expected[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(ResourceData(file, reader.GetOffset(i)).empty()) << reader.GetName(i);
    }
    // The first dialog's header follows the empty resource's 32 bytes.
    EXPECT_EQ(reader.GetOffset(0), 32u + 0x30u);
}

TEST_F(ResFileReaderTest, AFileThatCannotBeReadFailsWithTheSpecifiedTexts)
{
    const std::string empty = platform.temporaryFolder + "/empty.res";
    WriteBytes(empty, "");
    const struct {
        std::string path;
        const char* text;
    } cases[] = {
        {platform.temporaryFolder + "/missing.res", "Can not open RES file"},
        {empty, "Invalid file length"},
    };
    for (const auto& test : cases) {
        ResFileReader reader(platform);
        EXPECT_FALSE(reader.Load(test.path));
        EXPECT_EQ(reader.ErrorText(), test.text);
        EXPECT_EQ(reader.GetCount(), 0);
    }
}

// Nothing holds the table to 255 entries.
TEST_F(ResFileReaderTest, TheDialogTableGrowsWithTheFile)
{
    const Bytes file = ReadBytes(FixtureResPath());
    ResFileReader fixture(platform);
    ASSERT_TRUE(fixture.Load(FixtureResPath()));
    const Bytes about = ResourceData(file, fixture.GetOffset(0));
    ResourceFileBuilder builder;
    for (std::uint16_t number = 1; number <= 300; ++number)
        builder.Add(DialogType, number, about);
    ResFileReader reader(platform);
    ASSERT_TRUE(reader.LoadBytes(builder.Build())) << reader.ErrorText();
    ASSERT_EQ(reader.GetCount(), 300);
    EXPECT_EQ(reader.GetName(255), "DLG_256");
    EXPECT_EQ(reader.GetName(299), "DLG_300");
    EXPECT_NE(reader.WriteDialogXml({"a.form", "", "DLG_300", "a.cpp", "a.h", "VelkWindow"}, reader.GetOffset(299), 299),
              "")
        << reader.ErrorText();
}

// Load's new texts for a file that lies about its sizes; the walk as it
// was specified looped for ever on a zero size and read outside the file.
TEST_F(ResFileReaderTest, AWalkThatWouldLeaveTheFileFailsNamingTheOffset)
{
    Bytes zeroSizes;
    AppendDword(zeroSizes, 0);
    AppendDword(zeroSizes, 0);
    Bytes pastTheEnd;
    AppendDword(pastTheEnd, 1000);
    AppendDword(pastTheEnd, 32);
    pastTheEnd.resize(32, 0);
    // A dialog named by a string that the header's end cuts off.
    Bytes unterminated;
    AppendDword(unterminated, 0);
    AppendDword(unterminated, 16);
    for (int word : {0xFFFF, 5, 0x41, 0x42})
        AppendWord(unterminated, static_cast<std::uint16_t>(word));
    const struct {
        const char* what;
        Bytes resource;
        std::string text;
    } cases[] = {
        {"zero sizes", zeroSizes, "Invalid resource header size at offset 32"},
        {"sizes past the end", pastTheEnd, "Resource at offset 32 runs past the end of the file"},
        {"a header cut short", Bytes(4, 0), "Resource header at offset 32 runs past the end of the file"},
        {"a name without terminator", unterminated, "Resource name at offset 44 has no terminator in its header"},
    };
    for (const auto& test : cases) {
        ResourceFileBuilder builder;
        builder.AddRaw(test.resource);
        ResFileReader reader(platform);
        EXPECT_FALSE(reader.LoadBytes(builder.Build())) << test.what;
        EXPECT_EQ(reader.ErrorText(), test.text) << test.what;
        EXPECT_EQ(reader.GetCount(), 0) << test.what;
        EXPECT_EQ(reader.WriteDialogXml({}, 80, 0), "") << test.what;
        EXPECT_EQ(reader.ErrorText(), "RES file not loaded") << test.what;
    }
}

// Cut at a resource's end the file is whole, and every dialog it lists
// writes; cut anywhere else it fails with a text naming an offset.
TEST_F(ResFileReaderTest, ARealFileCutAtEveryOffsetFailsCleanly)
{
    const Bytes file = ReadBytes(FixtureResPath());
    int whole = 0;
    for (std::size_t length = 1; length < file.size(); ++length) {
        ResFileReader reader(platform);
        if (!reader.LoadBytes(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)))) {
            EXPECT_NE(reader.ErrorText().find(" at offset "), std::string::npos) << length << ": " << reader.ErrorText();
            continue;
        }
        ++whole;
        for (int i = 0; i < reader.GetCount(); ++i) {
            const std::string xml =
                reader.WriteDialogXml({"f.form", "", "D", "f.cpp", "f.h", "VelkWindow"}, reader.GetOffset(i), i);
            EXPECT_TRUE(!xml.empty() || reader.ErrorText() == "Can not import 'extended' dialog!")
                << length << " " << reader.GetName(i) << ": " << reader.ErrorText();
            if (!xml.empty())
                std::filesystem::remove(xml);
        }
    }
    // After the empty resource and after each dialog but the last (also
    // before the padding that follows its data).
    EXPECT_GE(whole, 7);
}

TEST_F(ResFileReaderTest, AnOffsetWhereNoDialogStartsIsRefused)
{
    ResFileReader reader(platform);
    ASSERT_TRUE(reader.Load(FixtureResPath()));
    EXPECT_EQ(reader.WriteDialogXml({}, reader.GetOffset(0) + 2, 0), "");
    EXPECT_EQ(reader.ErrorText(), "No dialog resource at offset " + std::to_string(reader.GetOffset(0) + 2));
}

} // namespace
} // namespace velkast::resimport::testing
