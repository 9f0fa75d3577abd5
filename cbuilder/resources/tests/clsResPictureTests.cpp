// Picture resources: resolving the file, loading it and the statement line.
#include "clsResBitmap.h"
#include "clsResCursor.h"
#include "clsResIcon.h"

#include "ResourceTestFolder.h"

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

using testing::ResourceTestFolder;

// Checks how icon, cursor and bitmap resources turn a file name and a script folder into a full
// path, load the picture and write their statement line. Both tests copy picture fixtures into a
// ResourceTestFolder and hand its services to the resources. The first follows accepted files
// through to MakeText, the second checks what stays in the object after a refusal.
TEST(clsResPicture, ResolvesAndLoads)
{
    ResourceTestFolder folder;
    folder.CopyFixture("project/Res", "sub/Res");
    const std::string scriptFolder = folder.Path("sub\\");
    clsResIcon icon(folder.services);
    ASSERT_TRUE(icon.LoadPictureType("IDI_A", "Res\\main.ico", scriptFolder));
    EXPECT_EQ(icon.FileName, folder.Path("sub\\Res\\main.ico"));
    EXPECT_NE(icon.icon(), nullptr);
    EXPECT_EQ(icon.Numeric, -1);
    // Relative to the project folder, not to the script's.
    EXPECT_EQ(icon.MakeText(), "IDI_A\tICON DISCARDABLE\t\"sub\\\\Res\\\\main.ico\"");

    clsResCursor cursor(folder.services);
    // The script folder is sub\Res\, so ..\Res\hand.cur goes up to sub and down again; FileName
    // must come out without the dots.
    ASSERT_TRUE(cursor.LoadPictureType("C", "..\\Res\\hand.cur", folder.Path("sub\\Res\\")));
    EXPECT_EQ(cursor.FileName, folder.Path("sub\\Res\\hand.cur"));
    EXPECT_EQ(cursor.MakeText(), "C\tCURSOR DISCARDABLE\t\"sub\\\\Res\\\\hand.cur\"");

    clsResBitmap bitmap(folder.services);
    ASSERT_TRUE(bitmap.LoadPictureType("B", folder.Path("sub\\Res\\tool.bmp"), "Q:\\elsewhere\\"));
    EXPECT_EQ(bitmap.FileName, folder.Path("sub\\Res\\tool.bmp"));
    EXPECT_EQ(bitmap.MakeText(), "B\tBITMAP DISCARDABLE\t\"sub\\\\Res\\\\tool.bmp\"");
}

TEST(clsResPicture, RefusedFiles)
{
    ResourceTestFolder folder;
    folder.CopyFixture("project/Res", "Res");
    struct Case {
        const char* name;
        const char* file;
    };
    // In order: a file that does not exist, an empty name, an empty file name, and two existing
    // pictures of the wrong kind for an icon.
    const Case cases[] = {{"IDI_X", "Res\\missing.ico"}, {"", "Res\\main.ico"}, {"IDI_X", ""},
                          {"IDI_X", "Res\\tool.bmp"},    {"IDI_X", "Res\\hand.cur"}};
    for (const Case& c : cases) {
        clsResIcon icon(folder.services);
        EXPECT_FALSE(icon.LoadPictureType(c.name, c.file, folder.Folder())) << c.file;
        EXPECT_EQ(icon.Name, "");
        EXPECT_EQ(icon.icon(), nullptr);
    }
    clsResIcon missing(folder.services);
    // A refused load still leaves the resolved path in FileName, while Name stays empty.
    missing.LoadPictureType("IDI_X", "Res\\missing.ico", folder.Folder());
    EXPECT_EQ(missing.FileName, folder.Path("Res\\missing.ico"));
}

} // namespace
} // namespace cbuilder::resources
