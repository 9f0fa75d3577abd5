// A picture property survives a round trip through a property bag and through
// a stream, with the properties after it intact; no picture stays none, and
// resetting to the defaults gives none.
#include "BagExchange.h"
#include "ComApartment.h"
#include "MemoryPropertyBag.h"
#include "StreamExchange.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

using velkast::activex::BagReader;
using velkast::activex::BagWriter;
using velkast::activex::DefaultsExchange;
using velkast::activex::MemoryPropertyBag;
using velkast::activex::PropertyExchange;
using velkast::activex::StreamReader;
using velkast::activex::StreamWriter;
using velkast::com::ComPtr;

namespace {

constexpr DWORD version = 0x00010000;

// The properties a control might list: a picture between two numbers.
struct Properties {
    long before = 0;
    ComPtr<IPictureDisp> picture;
    long after = 0;

    // One list serves for saving, loading and resetting; the exchange passed in decides which. The
    // order is part of the stream's format, since values there are found by position. A picture
    // that reads too much or too little would therefore spoil After.
    void Exchange(PropertyExchange& exchange)
    {
        exchange.Long(L"Before", before, 0);
        exchange.Picture(L"Picture", picture);
        exchange.Long(L"After", after, 0);
    }
};

// Loading creates a new picture object, so pointers cannot be compared. The kind and the size in
// HIMETRIC units stand for the picture instead.
struct PictureShape {
    SHORT type = PICTYPE_NONE;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    bool operator==(const PictureShape&) const = default;
};

PictureShape ShapeOf(IPictureDisp* picture)
{
    ComPtr<IPicture> details;
    PictureShape shape;
    // A null picture, or one without IPicture, gives the empty shape: PICTYPE_NONE, 0 by 0.
    if (!picture || FAILED(ComPtr<IPictureDisp>(picture).As(details)))
        return shape;
    details->get_Type(&shape.type);
    details->get_Width(&shape.width);
    details->get_Height(&shape.height);
    return shape;
}

Properties RoundTripThroughAStream(Properties& saved)
{
    ComPtr<IStream> stream;
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
    StreamWriter writer(*stream.Get(), version);
    saved.Exchange(writer);
    EXPECT_EQ(writer.Result(), S_OK);
    // The reader starts at the current position, which the writer left at the end.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    Properties loaded;
    StreamReader reader(*stream.Get(), 0);
    loaded.Exchange(reader);
    EXPECT_EQ(reader.Result(), S_OK);
    return loaded;
}

Properties RoundTripThroughABag(Properties& saved)
{
    auto bag = MemoryPropertyBag::Create();
    BagWriter writer(*bag.Get(), version);
    saved.Exchange(writer);
    EXPECT_EQ(writer.Result(), S_OK);
    Properties loaded;
    BagReader reader(*bag.Get(), nullptr, 0);
    loaded.Exchange(reader);
    EXPECT_EQ(reader.Result(), S_OK);
    return loaded;
}

// The parameter is the round trip itself, so each test below runs once through a bag and once
// through a stream.
class PictureExchange : public ::testing::TestWithParam<Properties (*)(Properties&)> {
protected:
    // The fixture outlives the locals of the test body, so their COM pointers are released while
    // the apartment still exists.
    velkast::testing::ComApartment apartment_;
};

} // namespace

TEST_P(PictureExchange, APictureRoundTripsWithTheFollowingProperties)
{
    // Width and height differ, so a mix-up of the two would show in the shape.
    Properties saved{7, velkast::testing::MakeBitmapPicture(16, 8), -9};
    ASSERT_TRUE(saved.picture);
    const Properties loaded = GetParam()(saved);
    EXPECT_EQ(loaded.before, 7);
    EXPECT_EQ(loaded.after, -9);
    ASSERT_TRUE(loaded.picture);
    EXPECT_EQ(ShapeOf(loaded.picture.Get()), ShapeOf(saved.picture.Get()));
    // Equal shapes alone would also hold for two empty ones, so the kind is checked by itself.
    EXPECT_EQ(ShapeOf(loaded.picture.Get()).type, PICTYPE_BITMAP);
}

TEST_P(PictureExchange, NoPictureStaysNone)
{
    Properties saved{3, {}, 4};
    const Properties loaded = GetParam()(saved);
    EXPECT_FALSE(loaded.picture);
    EXPECT_EQ(loaded.before, 3);
    // The stream must hold something that tells the reader there is no picture, and the reader
    // must consume exactly that for After to come out as 4.
    EXPECT_EQ(loaded.after, 4);
}

INSTANTIATE_TEST_SUITE_P(BagAndStream, PictureExchange,
                         ::testing::Values(&RoundTripThroughABag, &RoundTripThroughAStream));

TEST(PictureDefaults, ResettingGivesNoPicture)
{
    // The apartment is declared first and so destroyed last, after the pictures have been
    // released.
    velkast::testing::ComApartment apartment;
    Properties properties{1, velkast::testing::MakeBitmapPicture(16, 8), 2};
    DefaultsExchange defaults(version);
    properties.Exchange(defaults);
    EXPECT_FALSE(properties.picture);
}

TEST(PictureStream, ATruncatedPictureIsRefusedAndLeavesNone)
{
    velkast::testing::ComApartment apartment;
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
    // The stream stops after these five values, 20 bytes in all, so the read of Picture runs out
    // of data.
    const DWORD truncated[] = {version, 5, 1, 0x0000746C, 4000};
    stream->Write(truncated, sizeof(truncated), nullptr);
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    Properties loaded;
    StreamReader reader(*stream.Get(), 0);
    loaded.Exchange(reader);
    // Exchange returns nothing; a failure is kept in the reader and asked for at the end.
    EXPECT_TRUE(FAILED(reader.Result()));
    EXPECT_FALSE(loaded.picture);
}
