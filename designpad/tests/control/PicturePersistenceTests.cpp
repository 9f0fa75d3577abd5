// The surface's Picture and MouseIcon are kept when its container saves and
// reloads it through a property bag or a stream; a surface without them
// comes back without them.
#include "ControlFixture.h"

#include "MemoryPropertyBag.h"

using velkast::activex::ControlSite;
using velkast::activex::MemoryPropertyBag;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

// A picture property's type and HIMETRIC size as text ("none" without one).
std::wstring Shape(IDispatch* surface, const wchar_t* name)
{
    Variant value;
    if (FAILED(DispatchDriver(surface).Get(name, value)) || value.Type() != VT_DISPATCH ||
        !V_DISPATCH(&value.Get()))
        return L"none";
    ComPtr<IPicture> picture;
    if (FAILED(V_DISPATCH(&value.Get())->QueryInterface(IID_IPicture, picture.ReceiveVoid())))
        return L"not a picture";
    SHORT type = 0;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Type(&type);
    picture->get_Width(&width);
    picture->get_Height(&height);
    return std::to_wstring(type) + L" " + std::to_wstring(width) + L"x" + std::to_wstring(height);
}

struct SavedShapes {
    std::wstring picture, mouseIcon;
    bool operator==(const SavedShapes&) const = default;
};

SavedShapes ShapesOf(IDispatch* surface)
{
    return {Shape(surface, L"Picture"), Shape(surface, L"MouseIcon")};
}

class PicturePersistence : public SurfaceTest, public ::testing::WithParamInterface<bool> {
protected:
    // Saves `saved` through a bag (parameter true) or a stream and answers
    // the shapes of a surface created from that state.
    SavedShapes Reload(ControlSite& saved)
    {
        auto site = ControlSite::Make<RecordingSite>();
        if (GetParam()) {
            auto bag = MemoryPropertyBag::Create();
            EXPECT_EQ(saved.SaveState(*bag.Get()), S_OK);
            EXPECT_EQ(site->CreateControl(kProgId, *bag.Get()), S_OK);
        } else {
            ComPtr<IStream> stream;
            EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
            EXPECT_EQ(saved.SaveState(*stream.Get()), S_OK);
            stream->Seek({}, STREAM_SEEK_SET, nullptr);
            EXPECT_EQ(site->CreateControl(kProgId, *stream.Get()), S_OK);
        }
        const SavedShapes shapes = ShapesOf(site->Dispatch());
        site->Close();
        return shapes;
    }
};

TEST_P(PicturePersistence, PictureAndMouseIconAreKept)
{
    auto site = ControlSite::Make<RecordingSite>();
    ASSERT_EQ(site->CreateControl(kProgId), S_OK);
    ASSERT_EQ(PutReference(site->Dispatch(), L"Picture", MakeBitmapPicture(24, 12).Get()), S_OK);
    ASSERT_EQ(PutReference(site->Dispatch(), L"MouseIcon", MakeBitmapPicture(8, 16).Get()), S_OK);
    const SavedShapes saved = ShapesOf(site->Dispatch());
    EXPECT_NE(saved.picture, L"none");
    EXPECT_NE(saved.picture, saved.mouseIcon);
    EXPECT_EQ(Reload(*site.Get()), saved);
    site->Close();
}

TEST_P(PicturePersistence, NoPicturesStayNone)
{
    auto site = ControlSite::Make<RecordingSite>();
    ASSERT_EQ(site->CreateControl(kProgId), S_OK);
    EXPECT_EQ(Reload(*site.Get()), (SavedShapes{L"none", L"none"}));
    site->Close();
}

INSTANTIATE_TEST_SUITE_P(BagAndStream, PicturePersistence, ::testing::Bool());

} // namespace
} // namespace designpad::test
