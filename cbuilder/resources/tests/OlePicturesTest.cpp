// The resource model's pictures as OLE picture objects, loaded from real
// files by the system's picture loader.
#include "OlePictures.h"
#include "clsResBitmap.h"
#include "clsResCursor.h"
#include "clsResIcon.h"

#include "WindowsSystem.h"

#include "ComApartment.h"

#include <olectl.h>

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

// Loads the test project's picture files through the real file system and the system's picture
// loader. The first two tests ask the loader directly, for files it takes and files it refuses;
// the last goes through the icon, bitmap and cursor resources, which find the file from a script's
// file name and a folder.
const std::string project = std::string(RESOURCE_TEST_DATA) + "\\project\\";

// Gives the resources their project folder; the other calls do nothing.
class NoProject : public ResourceProject {
public:
    std::string ProjectFolder() override { return project; }
    bool AddHeaderFile(const std::string&) override { return false; }
    void SaveProject() override {}
    void CreateSTDAFXFile() override {}
};

class OlePicturesTest : public ::testing::Test {
protected:
    // Declared first so that COM is up before the other members are built and goes down after
    // them. The loader and the services refer to members above them, so the order matters there
    // too.
    velkast::testing::ComApartment apartment_;
    win::WindowsSystem os_;
    OlePictureLoader loader_{os_};
    NoProject project_;
    ResourceServices services_{os_, project_, loader_};
};

TEST_F(OlePicturesTest, EachFileGivesThePictureTypeThePanesDraw)
{
    struct Case {
        const char* file;
        PictureKind kind;
        short type;
    };
    // A cursor file the picture loader refuses comes as an icon picture.
    const Case cases[] = {
        {"Res\\main.ico", PictureKind::icon, PICTYPE_ICON},
        {"Res\\tool.bmp", PictureKind::bitmap, PICTYPE_BITMAP},
        {"Res\\hand.cur", PictureKind::cursor, PICTYPE_ICON},
    };
    for (const Case& c : cases) {
        std::shared_ptr<ResourcePicture> picture = loader_.LoadPicture(project + c.file, c.kind);
        ASSERT_TRUE(picture) << c.file;
        ASSERT_TRUE(PictureObject(picture)) << c.file;
        // The cast holds because loader_ is an OlePictureLoader, and the checks above have ruled
        // out null.
        EXPECT_EQ(static_cast<const OlePicture&>(*picture).Type(), c.type) << c.file;
        // Starts at 0, so a get_Width that fails without setting it fails the check below as well.
        OLE_XSIZE_HIMETRIC width = 0;
        PictureObject(picture)->get_Width(&width);
        EXPECT_GT(width, 0) << c.file;
    }
}

TEST_F(OlePicturesTest, FilesThatHoldNoPictureAreRefused)
{
    for (PictureKind kind : {PictureKind::icon, PictureKind::bitmap, PictureKind::cursor}) {
        // The damaged file is tried as each kind, so none of them lets it through.
        EXPECT_FALSE(loader_.LoadPicture(project + "Res\\broken.cur", kind));
        EXPECT_FALSE(loader_.LoadPicture(project + "Res\\missing.ico", kind));
    }
    EXPECT_EQ(PictureObject(nullptr), nullptr);
}

// The statements' files, as a script in the project folder names them.
TEST_F(OlePicturesTest, PictureResourcesLoadTheirFilesThroughTheLoader)
{
    clsResIcon icon(services_);
    ASSERT_TRUE(icon.LoadPictureType("IDI_MAIN", "Res\\main.ico", project));
    // The relative name has been joined to the folder given.
    EXPECT_EQ(icon.FileName, project + "Res\\main.ico");
    EXPECT_TRUE(PictureObject(icon.icon()));
    clsResBitmap bitmap(services_);
    // A forward slash in the script's file name is accepted too.
    ASSERT_TRUE(bitmap.LoadPictureType("IDB_TOOL", "Res/tool.bmp", project));
    EXPECT_TRUE(PictureObject(bitmap.Bitmap()));
    clsResCursor cursor(services_);
    // A full path is used as it stands, so the other folder given here has no effect.
    ASSERT_TRUE(cursor.LoadPictureType("IDC_HAND", project + "Res\\hand.cur", "C:\\elsewhere\\"));
    EXPECT_TRUE(PictureObject(cursor.Cursor()));
    // The file is written relative to the project folder, with its backslash doubled for the
    // script.
    EXPECT_EQ(cursor.MakeText(), "IDC_HAND\tCURSOR DISCARDABLE\t\"Res\\\\hand.cur\"");
    clsResCursor broken(services_);
    EXPECT_FALSE(broken.LoadPictureType("IDC_BROKEN", "Res\\broken.cur", project));
    // A refused picture leaves the resource without the name it was given.
    EXPECT_EQ(broken.Name, "");
}

} // namespace
} // namespace cbuilder::resources
