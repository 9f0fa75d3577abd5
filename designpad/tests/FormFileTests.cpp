// A hand-written form with every kind of line reads and writes back byte for
// byte, through real files, with its side file and backups.
#include "TestSupport.h"

#include "BuiltinControlSite.h"
#include "FormDocument.h"
#include "FormFiles.h"
#include "ShapeSite.h"
#include "ValueText.h"

#include <filesystem>

namespace designpad::test {
namespace {

// Comparing whole files, not model values, also catches a change in order or layout that would
// load back the same.
TEST(FormFile, CanonicalFormWritesBackByteIdentical)
{
    ScratchFolder folder;
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.Load(DataPath("canonical.form")));
    // A load that returns true but loses objects stops here, with a count that is easier to read
    // than two differing files.
    ASSERT_EQ(form.Sites().Count(), 16);

    // Save gets only the form's path. The side file's path is derived from it, so copy.dtx must
    // appear beside copy.form.
    ASSERT_TRUE(form.Save(folder.File("copy.form")));
    EXPECT_EQ(ReadText(folder.File("copy.form")), ReadText(DataPath("canonical.form")));
    EXPECT_EQ(ReadBytes(folder.File("copy.dtx")), ReadBytes(DataPath("canonical.dtx")));

    // A second save of the saved form changes nothing.
    RecordingSurface again;
    // The second document has a surface of its own, so nothing the first one holds in memory can
    // stand in for a value the files lack.
    FormDocument reloaded(again);
    ASSERT_TRUE(reloaded.Load(folder.File("copy.form")));
    ASSERT_TRUE(reloaded.Save(folder.File("second.form")));
    EXPECT_EQ(ReadText(folder.File("second.form")), ReadText(DataPath("canonical.form")));
    EXPECT_EQ(ReadBytes(folder.File("second.dtx")), ReadBytes(DataPath("canonical.dtx")));
}

// The round trip alone could pass with lines carried through unread, so this test checks that they
// reach the set, the object and the surface. The expected values repeat the content of
// canonical.form and must change with it.
TEST(FormFile, CanonicalFormReadsIntoTheModel)
{
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.Load(DataPath("canonical.form")));
    EXPECT_EQ(form.FormProperties().GetName(), "frmSample");
    EXPECT_EQ(form.FormProperties().GetPropertyValue("(Width)"), "480");
    EXPECT_EQ(form.FormProperties().GetPropertyValue("___CClass"), "CSampleForm");
    EXPECT_EQ(form.Attributes().caption, "Sample form");
    ASSERT_TRUE(surface.BackgroundPicture());
    EXPECT_EQ(PictureTypeText(surface.BackgroundPicture()->stream), "(bitmap)");
    EXPECT_EQ(surface.Font().height, -11);
    // 12632256 is 0xC0C0C0, which is 192 for each of red, green and blue.
    EXPECT_EQ(surface.BackColor(), 12632256);
    EXPECT_EQ(surface.ScrollBars(), 3);

    Properties* label = form.Sites().Item("Label1");
    ASSERT_TRUE(label);
    Value caption;
    // The caption is read from the object by its dispid, not from the set's text. Its line break
    // must come back as a real CR LF pair, although the form gives each property a line of its
    // own.
    ASSERT_EQ(label->Object().GetPropertyValue(kDispCaption, caption), Result::ok);
    EXPECT_EQ(caption, Value::Text("Line one\r\nLine two"));
    EXPECT_EQ(label->GetEventText("DblClick"), "Label1_DblClick");
    // The value itself holds " = ", the separator the form writes between name and value, so a
    // line may be split only at the first one. The tree's Note below tests the same for "a = b".
    EXPECT_EQ(form.Sites().Item("Text1")->GetPropertyValue("Text"), "Hello = world");

    // The cast is to a reference, so an object of another type throws std::bad_cast and fails the
    // test instead of giving a null pointer.
    auto& poly = dynamic_cast<ShapeSite&>(form.Sites().Item("Poly1")->Object());
    ASSERT_EQ(poly.Nodes().size(), 5u);
    EXPECT_EQ(poly.Nodes()[2], (ShapeNode {20, 50, 0}));
    // Five nodes give six groups: the text closes with {{-1, -1}, 0}, which is not a node. Node 2,
    // {20, 50, 0}, shows as the third group, {{20, 50}, 0}.
    EXPECT_EQ(poly.ReadPropertyDirect("Nodes"),
        "{ {{40, 0}, 1}, {{0, 25}, 1}, {{20, 50}, 0}, {{60, 50}, 1}, {{80, 25}, 1}, {{-1, -1}, 0} }");

    Properties* tree = form.Sites().Item("TreeView1");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->ClassText(), "MSComctlLib.TreeCtrl.2");
    EXPECT_EQ(tree->GetEventText("NodeClick"), "TreeView1_NodeClick");
    EXPECT_EQ(tree->GetPropertyValue("Note"), "a = b");
}

// The result is compared with canonical.form, so commented.form must describe the same form. A
// change to one data file needs the same change in the other.
TEST(FormFile, CommentsAreDroppedAndTheRestWritesCanonically)
{
    ScratchFolder folder;
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.Load(DataPath("commented.form")));
    ASSERT_TRUE(form.Save(folder.File("clean.form")));
    EXPECT_EQ(ReadText(folder.File("clean.form")), ReadText(DataPath("canonical.form")));
}

// The side file is written even when no object has data for it, and a reload must accept it. In
// the 255-polygon test below its first byte is 255, so zero here fits a file without blobs.
TEST(FormFile, EmptyFormHasASideFileOfFourZeroBytes)
{
    ScratchFolder folder;
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.Save(folder.File("empty.form")));
    EXPECT_EQ(ReadBytes(folder.File("empty.dtx")), (Bytes {0, 0, 0, 0}));

    RecordingSurface again;
    FormDocument reloaded(again);
    EXPECT_TRUE(reloaded.Load(folder.File("empty.form")));
    EXPECT_EQ(reloaded.Sites().Count(), 0);
}

// These functions work on the path text alone. A dot in a folder name is no extension, so
// "/a.b/main" gets .dtx added. Only the last extension is replaced, so "main.x.form" keeps its
// ".x". The backup name is appended and keeps the extension.
TEST(FormFile, SideFileAndBackupNames)
{
    EXPECT_EQ(DtxPathFor("C:\\forms\\main.form"), "C:\\forms\\main.dtx");
    EXPECT_EQ(DtxPathFor("/a.b/main"), "/a.b/main.dtx");
    EXPECT_EQ(DtxPathFor("main.x.form"), "main.x.dtx");
    EXPECT_EQ(BackupPathFor("main.form"), "main.form.bak");
}

// An empty name means the document's current file. A new document has none, so Save returns false.
TEST(FormFile, SaveWithoutANameNeedsACurrentOne)
{
    RecordingSurface surface;
    FormDocument form(surface);
    EXPECT_FALSE(form.Save(""));
}

TEST(FormFile, BackupsFollowTheSaveKind)
{
    ScratchFolder folder;
    const std::string path = folder.File("f.form");
    RecordingSurface surface;
    FormDocument form(surface);
    // This save creates both files and makes path the current name, which the later Save("")
    // relies on.
    ASSERT_TRUE(form.Save(path));
    const std::string firstText = ReadText(path);

    // Saving under an explicit name backs up only the side file.
    form.Sites().CreateControl("Control!Label", "", {0, 0, 50, 20});
    ASSERT_TRUE(form.Save(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
    // The backup is the side file of the first save, four zero bytes for a form without objects.
    EXPECT_EQ(ReadBytes(folder.File("f.dtx.bak")), (Bytes {0, 0, 0, 0}));

    // Saving under the current name with CreateBackup backs up both.
    const std::string secondText = ReadText(path);
    form.Sites().CreateControl("Shape!Poly", "", {0, 30, 50, 60});
    form.createBackup = true;
    ASSERT_TRUE(form.Save(""));
    EXPECT_EQ(ReadText(path + ".bak"), secondText);
    EXPECT_NE(ReadText(path), secondText);
    // This is now the side file of the second save. It is still four zero bytes, so the label put
    // nothing into it.
    EXPECT_EQ(ReadBytes(folder.File("f.dtx.bak")), (Bytes {0, 0, 0, 0}));
    // The polygon alone makes the side file grow, from 4 bytes to 4 + 4 + 36 = 44.
    EXPECT_EQ(ReadBytes(folder.File("f.dtx")).size(), 4u + 4u + 36u);
    // If the second save had not changed the text, the backup check above could not tell which
    // version was kept.
    EXPECT_NE(firstText, secondText);
}

// The form and its side file belong together, so when one cannot be written neither may be
// replaced.
TEST(FormFile, AFailedSaveLeavesTheOldFilesWhole)
{
    ScratchFolder folder;
    const std::string path = folder.File("keep.form");
    RecordingSurface surface;
    FormDocument form(surface);
    form.Sites().CreateControl("Control!Label", "", {0, 0, 50, 20});
    ASSERT_TRUE(form.Save(path));
    const std::string oldText = ReadText(path);
    const Bytes oldSide = ReadBytes(folder.File("keep.dtx"));

    // The side file cannot be written: a folder stands where its temporary goes.
    std::filesystem::create_directory(folder.File("keep.dtx.tmp"));
    // The added button makes the form differ from the saved one. Without it, a rewritten file
    // could look the same as an untouched one.
    form.Sites().CreateControl("Control!Button", "", {0, 30, 50, 60});
    EXPECT_FALSE(form.Save(path));
    EXPECT_EQ(ReadText(path), oldText);
    EXPECT_EQ(ReadBytes(folder.File("keep.dtx")), oldSide);
    // The form's own temporary must not stay behind either.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(FormFile, The256thBlobFailsTheSaveCleanly)
{
    ScratchFolder folder;
    const std::string path = folder.File("many.form");
    RecordingSurface surface;
    FormDocument form(surface);
    // Each polygon adds one blob. The names run from P0 to P254, so P255 below is the 256th.
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(form.Sites().CreateControl("Shape!Poly", "P" + std::to_string(i), {0, 0, 40, 40}));
    ASSERT_TRUE(form.Save(path));
    const std::string savedText = ReadText(path);
    // The first byte holds the number of blobs, and 255 is the largest value a byte can take.
    EXPECT_EQ(ReadBytes(folder.File("many.dtx"))[0], 255);

    form.Sites().CreateControl("Shape!Poly", "P255", {0, 0, 40, 40});
    // WriteForm builds the image in memory and already returns nothing here, so the limit shows
    // before a file is touched. Save then fails and the form with 255 polygons stays on disk.
    EXPECT_FALSE(form.WriteForm());
    EXPECT_FALSE(form.Save(path));
    EXPECT_EQ(ReadText(path), savedText);
}

} // namespace
} // namespace designpad::test
