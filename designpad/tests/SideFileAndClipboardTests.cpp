// The store image of the side file (damaged ones included) and the
// clipboard block with its 16-bit lengths.
#include "TestSupport.h"

#include "BlobStore.h"
#include "ClipboardBlock.h"
#include "FormDocument.h"
#include "QPropertyBag.h"
#include "ShapeSite.h"

namespace designpad::test {
namespace {

// Joins the words without padding, four bytes each, which is how the headers and size tables below
// are built.
Bytes U32s(std::initializer_list<std::uint32_t> words)
{
    Bytes bytes;
    for (std::uint32_t word : words)
        AppendU32(bytes, word);
    return bytes;
}

// An empty optional means that no side file is given at all, which is a different input from a
// file of zero bytes.
struct DamagedCase {
    const char* title;
    std::optional<Bytes> sideFile;
};

class DamagedSideFile : public ::testing::TestWithParam<DamagedCase> { };

// The text still loads; every blob reference fails quietly.
TEST_P(DamagedSideFile, TextLoadsAndBlobReferencesFail)
{
    const DamagedCase& c = GetParam();
    RecordingSurface surface;
    FormDocument form(surface);
    // Stays empty for the row without a side file, so ReadForm sees that nothing was given and not
    // an empty view.
    std::optional<ByteView> image;
    if (c.sideFile)
        image = ByteView(*c.sideFile);
    ASSERT_TRUE(form.ReadForm(ReadText(DataPath("canonical.form")), image)) << c.title;
    EXPECT_EQ(form.Sites().Count(), 16) << c.title;
    EXPECT_FALSE(surface.BackgroundPicture()) << c.title;
    auto& poly = dynamic_cast<ShapeSite&>(form.Sites().Item("Poly1")->Object());
    EXPECT_EQ(poly.Nodes(), DefaultNodes(70, 30)) << c.title;
    EXPECT_EQ(form.FormProperties().GetName(), "frmSample") << c.title;
}

// Overwrites only the first four bytes, the blob count. Sizes and data stay as they were, so the
// count is the only thing that is wrong.
Bytes CanonicalSideFileWithCount(std::uint32_t count)
{
    Bytes bytes = ReadBytes(DataPath("canonical.dtx"));
    Bytes header = U32s({count});
    std::copy(header.begin(), header.end(), bytes.begin());
    return bytes;
}

// The size table starts behind the four-byte count, and the index counts from 0. Index 1 is thus
// bytes 8 to 11, the size of blob 2. The copy does not check that the file is long enough to hold
// that entry.
Bytes CanonicalSideFileWithSize(std::uint32_t index, std::uint32_t size)
{
    Bytes bytes = ReadBytes(DataPath("canonical.dtx"));
    Bytes word = U32s({size});
    std::copy(word.begin(), word.end(), bytes.begin() + 4 + 4 * index);
    return bytes;
}

// Each row breaks a different rule. Two bytes cannot hold the count, 256 is one more than a store
// takes, and the cut table promises four sizes but holds one.
INSTANTIATE_TEST_SUITE_P(Table, DamagedSideFile,
    ::testing::Values(DamagedCase {"no side file", std::nullopt}, DamagedCase {"zero bytes", Bytes {}},
        DamagedCase {"short header", Bytes {4, 0}}, DamagedCase {"count of 256", CanonicalSideFileWithCount(256)},
        DamagedCase {"size table cut short", U32s({4, 34})},
        DamagedCase {"a size past the end", CanonicalSideFileWithSize(1, 100000)}));

TEST(SideFile, BlobsThatRunPastTheImageAreNotServed)
{
    // Each size is within the file, but together they run past its end.
    const Bytes image = U32s({2, 12, 12, 1, 2, 3});
    BlobStore store = BlobStore::ForReading(image);
    ASSERT_TRUE(store.HeaderAccepted());
    // The image is 24 bytes long: 12 for the count and two sizes, 12 for data. Blob 1 fills bytes
    // 12 to 23, so blob 2 would need bytes 24 to 35. Blob 3 is beyond the count. GetBlobSize still
    // reports the 12 from the table for blob 2, so a size does not prove that the blob can be
    // opened.
    EXPECT_TRUE(store.OpenBlob(1));
    EXPECT_FALSE(store.OpenBlob(2));
    EXPECT_FALSE(store.OpenBlob(3));
    EXPECT_EQ(store.GetBlobSize(2), 12u);
}

// All sizes come first and then all data, so adding a blob moves the data of the earlier ones.
// Numbers start at 1, which leaves 0 to report a refused blob.
TEST(SideFile, StoreImageLayout)
{
    BlobStore store;
    EXPECT_EQ(store.Image(), (Bytes {0, 0, 0, 0}));
    EXPECT_EQ(store.AddBlob(Bytes {7}), 1u);
    EXPECT_EQ(store.AddBlob(Bytes {8, 9}), 2u);
    EXPECT_EQ(store.Image(), (Bytes {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 7, 8, 9}));
    // Adds 253 empty blobs to the two above, which reaches the limit of 255. Empty blobs take a
    // number too, and the refused one afterwards leaves the count unchanged.
    for (int i = 2; i < 255; ++i)
        ASSERT_GT(store.AddBlob(Bytes {}), 0u);
    EXPECT_EQ(store.AddBlob(Bytes {1}), 0u);
    EXPECT_EQ(store.Count(), 255u);
}

struct BlockCase {
    const char* title;
    Bytes block;
    bool accepted;
};

class ClipboardBlockCheck : public ::testing::TestWithParam<BlockCase> { };

TEST_P(ClipboardBlockCheck, AcceptsOnlyConsistentBlocks)
{
    EXPECT_EQ(UnpackClipboardBlock(GetParam().block).has_value(), GetParam().accepted) << GetParam().title;
}

// The second word holds the text length in its low 16 bits and the image length in its high 16
// bits, so neither may exceed 0xFFFF here. dataSize is the real number of bytes after the 8-byte
// header and is independent of the total, which lets a row contradict itself.
Bytes Block(std::uint32_t total, std::uint32_t textLength, std::uint32_t imageLength, std::size_t dataSize)
{
    Bytes block = U32s({total, textLength | (imageLength << 16)});
    block.resize(8 + dataSize, 'x');
    return block;
}

// The two lengths must add up to the total exactly, as 3 + 4 = 7 does and 5 or 9 does not. The
// data may be longer than the total, as with 20 bytes for 7, but never shorter.
INSTANTIATE_TEST_SUITE_P(Table, ClipboardBlockCheck,
    ::testing::Values(BlockCase {"consistent", Block(7, 3, 4, 7), true},
        BlockCase {"larger block than needed", Block(7, 3, 4, 20), true},
        BlockCase {"empty copy", Block(4, 0, 4, 4), true},
        BlockCase {"shorter than its header", Bytes {1, 0, 0}, false},
        BlockCase {"total larger than the block", Block(7, 3, 4, 6), false},
        BlockCase {"lengths exceed the total", Block(5, 3, 4, 7), false},
        BlockCase {"lengths below the total", Block(9, 3, 4, 9), false},
        BlockCase {"lengths past the block", Block(0xFFFF, 0xFFFF, 0, 10), false}));

TEST(ClipboardBlock, PackedLengthsAndTheirLimit)
{
    const Bytes image {0, 0, 0, 0};
    std::optional<Bytes> block = PackClipboardBlock("abc", image);
    ASSERT_TRUE(block);
    EXPECT_EQ(ReadU32(*block, 0), 7u);
    EXPECT_EQ(ReadU32(*block, 4), 3u | (4u << 16));
    std::optional<ClipboardParts> parts = UnpackClipboardBlock(*block);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->text, "abc");
    EXPECT_EQ(Bytes(parts->image.begin(), parts->image.end()), image);

    // Text and image are limited separately, each to what 16 bits hold: 65535 bytes fit and 65536
    // do not, even when the other part is empty.
    EXPECT_TRUE(PackClipboardBlock(std::string(0xFFFF, 'a'), image));
    EXPECT_FALSE(PackClipboardBlock(std::string(0x10000, 'a'), image));
    EXPECT_FALSE(PackClipboardBlock("", Bytes(0x10000)));
}

// A text of 70000 characters does not fit the 16-bit length. Copy returns nothing instead of a
// shortened block, so callers must check the result.
TEST(ClipboardBlock, ACopyTooLargeForTheBlockIsRefused)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* label = form.Sites().CreateControl("Control!Label", "", {0, 0, 50, 20});
    ASSERT_TRUE(label);
    ASSERT_EQ(label->Object().SetPropertyValue(-517, Value::Text(std::string(70000, 'x'))), Result::ok);
    form.Sites().SelectAllControls(true);
    EXPECT_FALSE(form.Copy());
}

TEST(ClipboardBlock, AnEmptySelectionCopiesNothingThatPastes)
{
    RecordingSurface surface;
    FormDocument form(surface);
    form.Sites().CreateControl("Control!Label", "", {0, 0, 50, 20});
    form.Sites().SelectAllControls(false);
    std::optional<Bytes> block = form.Copy();
    ASSERT_TRUE(block);
    // A total of 4, a text length of 0 and an image length of 4, followed by the image of an empty
    // store, which is just its zero count. Pasting it succeeds and adds no control.
    EXPECT_EQ(*block, (Bytes {4, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(form.Paste(*block));
    EXPECT_EQ(form.Sites().Count(), 1);
}

// The blob number in the copied text refers to the image inside the block, not to the side file of
// the form. User properties are copied along, events are not.
TEST(ClipboardBlock, CopyCarriesBlobsAndNoEvents)
{
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.Load(DataPath("canonical.form")));
    form.Sites().SelectByName("Poly1");
    std::optional<Bytes> block = form.Copy();
    ASSERT_TRUE(block);
    std::optional<ClipboardParts> parts = UnpackClipboardBlock(*block);
    ASSERT_TRUE(parts);
    EXPECT_EQ(std::string(parts->text),
        "BeginControl Shape!Poly\r\n(Name) = Poly1\r\n(Top) = 300\r\n(Left) = 10\r\n(Height) = 50\r\n(Width) = 80\r\n"
        "BorderColor = 0\r\nBorderWidth = 1\r\nNodeCount = 5\r\nNodes = BLOB:1\r\nBeginUserProp\r\nShade = dark\r\n"
        "EndUserProp\r\nEndControl\r\n");
    // The count, one size and the data: five nodes of 12 bytes make 60.
    EXPECT_EQ(parts->image.size(), 4u + 4u + 60u);

    form.Sites().SelectByName("Label1");
    block = form.Copy();
    ASSERT_TRUE(block);
    parts = UnpackClipboardBlock(*block);
    ASSERT_TRUE(parts);
    // This proves something only as long as Label1 has events in the fixture.
    EXPECT_EQ(std::string(parts->text).find("BeginEvents"), std::string::npos);
}

} // namespace
} // namespace designpad::test
